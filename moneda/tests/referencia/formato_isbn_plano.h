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
#include "referencia/numero_libro_plano.h"

namespace moneda::referencia {

// The hyphenated number in `formateado` and the group's name in `grupo`, each empty where there is
// none.
struct IsbnPlano {
  std::string formateado;
  std::string grupo;
};

inline IsbnPlano PartirISBNPlano(std::string_view texto) {
  // The digits, and an 'X' where the text ends in one (separators aside), as the check reads it.
  std::string limpio;
  for (const char c : texto) {
    if (c >= '0' && c <= '9') limpio += c;
  }
  const std::size_t fin = texto.find_last_not_of("-/_,. ");
  if (fin != std::string_view::npos && (texto[fin] == 'X' || texto[fin] == 'x')) limpio += 'X';
  const auto cifras = [&limpio](std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      if (limpio[i] < '0' || limpio[i] > '9') return false;
    }
    return true;
  };
  // A valid ISBN of either form, by the book check's plain twin; an ISBN-10 read after 978 (its
  // last digit is never read).
  const bool diez = limpio.size() == 10 && cifras(9) && (limpio[9] == 'X' || cifras(10));
  const bool de_trece =
      limpio.size() == 13 && cifras(13) && (limpio.starts_with("978") || limpio.starts_with("979"));
  std::string trece;
  if ((diez || de_trece) && NumeroLibroPlano(limpio)) trece = diez ? "978" + limpio : limpio;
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
