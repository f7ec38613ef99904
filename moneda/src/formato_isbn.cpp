// moneda/src/formato_isbn.cpp: an ISBN hyphenated by the International ISBN Agency's ranges, and
// the name of its registration group.
#include <algorithm>  // std::upper_bound, std::lower_bound, std::is_sorted
#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <iterator>  // std::size
#include <span>
#include <string>
#include <string_view>

#include "detail/ascii.h"         // SoloCifras
#include "detail/numero_libro.h"  // CaracteresLibro
#include "detail/rangos_isbn.h"   // kGruposRegistro, kRangosRegistrantes
#include "moneda/numero_libro.h"
#include "moneda/utf8.h"  // Utf8DesdeWindows1252

namespace moneda {
namespace {

constexpr std::size_t kPrefijo = 3;  // "978" or "979"
constexpr std::size_t kDoce = 12;    // the digits before the check digit of an ISBN-13

constexpr uint64_t Potencia10(std::size_t n) {
  uint64_t potencia = 1;
  while (n-- > 0) potencia *= 10;
  return potencia;
}

// The twelve digits of a number as one integer: where each group's numbers begin (its digits
// followed by zeros). The groups are in byte order and none begins another, so these are in order
// too, and each group's numbers run up to where the next could begin.
constexpr auto kInicios = [] {
  std::array<uint64_t, std::size(detail::kGruposRegistro)> inicios{};
  for (std::size_t i = 0; i < inicios.size(); ++i) {
    const std::string_view digitos = detail::kGruposRegistro[i].digitos;
    for (const char c : digitos) inicios[i] = inicios[i] * 10 + static_cast<uint64_t>(c - '0');
    inicios[i] *= Potencia10(kDoce - digitos.size());
  }
  return inicios;
}();
static_assert(std::is_sorted(kInicios.begin(), kInicios.end()));

// A valid ISBN of either form: its characters as the check reads them, and the twelve digits the
// agency's table is read with as one integer (an ISBN-10's nine after 978; the check digit is
// never read).
struct Isbn {
  std::string caracteres;  // empty when the text is no valid ISBN
  uint64_t doce = 0;
};

// The ISBN of the text, read as ISBN13DesdeISBN10() and ISBN10DesdeISBN13() read it: its digits
// and a final X (detail::CaracteresLibro), nine digits and a digit or 'X', or thirteen digits that
// begin with 978 or 979, either passing the book check.
Isbn LeerIsbn(std::string_view texto) {
  Isbn isbn{detail::CaracteresLibro(texto)};
  const std::string_view leido = isbn.caracteres;
  const bool diez = leido.size() == 10 && detail::SoloCifras(leido.substr(0, 9));
  const bool trece = leido.size() == 13 && detail::SoloCifras(leido) &&
                     (leido.starts_with("978") || leido.starts_with("979"));
  if (!(diez || trece) || !ValidarNumeroLibro(leido)) return {};
  isbn.doce = diez ? 978 : 0;
  for (const char c : leido.substr(0, leido.size() - 1)) {
    isbn.doce = isbn.doce * 10 + static_cast<uint64_t>(c - '0');
  }
  return isbn;
}

// The registration group of a valid ISBN, or none: the last group that begins at or below its
// twelve digits, when they are still within it.
const detail::GrupoRegistro* BuscarGrupo(const Isbn& isbn) {
  if (isbn.caracteres.empty()) return nullptr;
  const auto despues = std::upper_bound(kInicios.begin(), kInicios.end(), isbn.doce);
  if (despues == kInicios.begin()) return nullptr;
  const auto i = static_cast<std::size_t>(despues - kInicios.begin() - 1);
  const detail::GrupoRegistro& grupo = detail::kGruposRegistro[i];
  return isbn.doce - kInicios[i] < Potencia10(kDoce - grupo.digitos.size()) ? &grupo : nullptr;
}

// The length of the registrant element after the group, or 0 where the agency has defined none:
// the seven digits after the group (zeros after the twelfth) fall in at most one of the group's
// ranges, which are in order.
std::size_t LargoRegistrante(uint64_t doce, const detail::GrupoRegistro& grupo) {
  const std::size_t despues = kDoce - grupo.digitos.size();  // the digits after the group
  const uint64_t resto = doce % Potencia10(despues);
  const auto siete = static_cast<uint32_t>(despues >= 7 ? resto / Potencia10(despues - 7)
                                                        : resto * Potencia10(7 - despues));
  const std::span rangos(detail::kRangosRegistrantes + grupo.primero, grupo.cuantos);
  const auto rango = std::lower_bound(
      rangos.begin(), rangos.end(), siete,
      [](const detail::RangoRegistrantes& r, uint32_t numero) { return r.hasta < numero; });
  return rango != rangos.end() && rango->desde <= siete ? rango->largo : 0;
}

}  // namespace

std::string FormatearISBN(std::string_view texto) {
  const Isbn isbn = LeerIsbn(texto);
  const detail::GrupoRegistro* grupo = BuscarGrupo(isbn);
  if (grupo == nullptr) return "";
  const std::size_t registrante = LargoRegistrante(isbn.doce, *grupo);
  if (registrante == 0) return "";
  // The elements in the characters, whose last ten follow the prefix.
  const std::string_view caracteres = isbn.caracteres;
  const std::size_t largos[] = {caracteres.size() - 10, grupo->digitos.size() - kPrefijo,
                                registrante};
  std::string resultado;
  resultado.reserve(caracteres.size() + 4);
  std::size_t inicio = 0;
  for (const std::size_t largo : largos) {
    if (largo == 0) continue;
    (resultado += caracteres.substr(inicio, largo)) += '-';
    inicio += largo;
  }
  (resultado += caracteres.substr(inicio, caracteres.size() - 1 - inicio)) += '-';
  resultado += caracteres.back();
  return resultado;
}

std::string GrupoISBN(std::string_view texto) {
  const detail::GrupoRegistro* grupo = BuscarGrupo(LeerIsbn(texto));
  // The table keeps the agency's names in Windows-1252.
  return grupo == nullptr ? "" : Utf8DesdeWindows1252(grupo->nombre);
}

}  // namespace moneda
