// moneda/src/detail/paises_iban.h: the countries of the IBAN registry and the length of their IBAN.
// Internal to the library: a fact table of the IBAN check (moneda/iban.h).
#ifndef MONEDA_DETAIL_PAISES_IBAN_H_
#define MONEDA_DETAIL_PAISES_IBAN_H_

#include <array>
#include <cstddef>
#include <cstdint>

namespace moneda::detail {

struct PaisIBAN {
  char codigo[3];
  uint8_t largo;
};

// The ISO 13616 IBAN Registry published by SWIFT, release 103 (September 2026): its 89 country
// codes in alphabetical order, each with the length of its IBAN ("IBAN length"). Territories
// that use another country's code (AX with FI, GG with GB, ...) have no entry of their own.
inline constexpr PaisIBAN kPaisesIBAN[] = {
    {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20}, {"BE", 16}, {"BG", 22},
    {"BH", 22}, {"BI", 27}, {"BR", 29}, {"BY", 28}, {"CH", 21}, {"CR", 22}, {"CY", 28}, {"CZ", 24},
    {"DE", 22}, {"DJ", 27}, {"DK", 18}, {"DO", 28}, {"EE", 20}, {"EG", 29}, {"ES", 24}, {"FI", 18},
    {"FK", 18}, {"FO", 18}, {"FR", 27}, {"GB", 22}, {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27},
    {"GT", 28}, {"HN", 28}, {"HR", 21}, {"HU", 28}, {"IE", 22}, {"IL", 23}, {"IQ", 23}, {"IS", 26},
    {"IT", 27}, {"JO", 30}, {"KW", 30}, {"KZ", 20}, {"LB", 28}, {"LC", 32}, {"LI", 21}, {"LT", 20},
    {"LU", 20}, {"LV", 21}, {"LY", 25}, {"MC", 27}, {"MD", 24}, {"ME", 22}, {"MK", 19}, {"MN", 20},
    {"MR", 27}, {"MT", 31}, {"MU", 30}, {"NI", 28}, {"NL", 18}, {"NO", 15}, {"OM", 23}, {"PK", 24},
    {"PL", 28}, {"PS", 29}, {"PT", 25}, {"QA", 29}, {"RO", 24}, {"RS", 22}, {"RU", 33}, {"SA", 24},
    {"SC", 31}, {"SD", 18}, {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27}, {"SO", 23}, {"ST", 25},
    {"SV", 28}, {"TL", 23}, {"TN", 24}, {"TR", 26}, {"UA", 29}, {"VA", 22}, {"VG", 24}, {"XK", 20},
    {"YE", 30},
};

// The same table indexed by the two capitals: (first - 'A') * 26 + (second - 'A'). 0 for a pair
// that is not a registry country.
inline constexpr std::array<uint8_t, 26 * 26> kLargoIBAN = [] {
  std::array<uint8_t, 26 * 26> largo{};
  for (const PaisIBAN& pais : kPaisesIBAN) {
    largo[static_cast<std::size_t>((pais.codigo[0] - 'A') * 26 + (pais.codigo[1] - 'A'))] =
        pais.largo;
  }
  return largo;
}();

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_PAISES_IBAN_H_
