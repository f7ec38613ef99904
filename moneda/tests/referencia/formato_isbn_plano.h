// moneda/tests/referencia/formato_isbn_plano.h: the hyphenated ISBN written the slow, plain way,
// as the agency's manual reads its table: every group in turn whose digits begin the number, then
// every range of that group with the registrant's digits compared at their own length. The tests
// and the fuzz target hold FormatearISBN() and GrupoISBN() equal to it.
#ifndef TESTS_REFERENCIA_FORMATO_ISBN_PLANO_H_
#define TESTS_REFERENCIA_FORMATO_ISBN_PLANO_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/rangos_isbn.h"

namespace moneda::referencia {

// The hyphenated number in `formateado` and the group's name in `grupo`, each empty where there is
// none.
struct IsbnPlano {
  std::string formateado;
  std::string grupo;
};

inline IsbnPlano PartirISBNPlano(std::string_view texto) {
  std::string limpio;
  for (const char c : texto) {
    if (std::string_view("-/_,. ").find(c) == std::string_view::npos) limpio += c;
  }
  if (!limpio.empty() && limpio.back() == 'x') limpio.back() = 'X';
  const auto cifras = [&limpio](std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      if (limpio[i] < '0' || limpio[i] > '9') return false;
    }
    return true;
  };
  std::string trece;
  if (limpio.size() == 10 && cifras(9) && (limpio[9] == 'X' || cifras(10))) {
    int suma = 0;
    for (std::size_t i = 0; i < 10; ++i) {
      suma += static_cast<int>(10 - i) * (limpio[i] == 'X' ? 10 : limpio[i] - '0');
    }
    if (suma % 11 == 0) trece = "978" + limpio;  // the last digit is never read
  } else if (limpio.size() == 13 && cifras(13) &&
             (limpio.starts_with("978") || limpio.starts_with("979"))) {
    int suma = 0;
    for (std::size_t i = 0; i < 13; ++i) suma += (i % 2 == 0 ? 1 : 3) * (limpio[i] - '0');
    if (suma % 10 == 0) trece = limpio;
  }
  if (trece.empty()) return {};
  for (const detail::GrupoRegistro& grupo : detail::kGruposRegistro) {
    if (!trece.starts_with(grupo.digitos)) continue;
    IsbnPlano isbn{"", std::string(grupo.nombre)};
    for (uint16_t i = grupo.primero; i < grupo.primero + grupo.cuantos; ++i) {
      const detail::RangoRegistrantes& rango = detail::kRangosRegistrantes[i];
      uint32_t escala = 1;
      for (int k = rango.largo; k < 7; ++k) escala *= 10;
      const uint32_t registrante =
          static_cast<uint32_t>(std::stoul(trece.substr(grupo.digitos.size(), rango.largo)));
      if (registrante < rango.desde / escala || registrante > rango.hasta / escala) continue;
      const std::size_t prefijo = limpio.size() == 13 ? 3 : 0;
      const std::size_t grupo_fin = grupo.digitos.size() - 3 + prefijo;
      const std::size_t registrante_fin = grupo_fin + rango.largo;
      if (prefijo != 0) isbn.formateado = limpio.substr(0, 3) + "-";
      isbn.formateado += limpio.substr(prefijo, grupo_fin - prefijo) + "-" +
                         limpio.substr(grupo_fin, rango.largo) + "-" +
                         limpio.substr(registrante_fin, limpio.size() - 1 - registrante_fin) + "-" +
                         limpio.back();
    }
    return isbn;
  }
  return {};
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_FORMATO_ISBN_PLANO_H_
