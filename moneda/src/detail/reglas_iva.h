// moneda/src/detail/reglas_iva.h: each EU member state's rule for its VAT number, and Northern
// Ireland's (XI). Internal to the library: the tables and rules behind moneda/iva_europeo.h.
#ifndef MONEDA_DETAIL_REGLAS_IVA_H_
#define MONEDA_DETAIL_REGLAS_IVA_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "moneda/veredicto.h"  // Motivo

namespace moneda::detail {

// A rule's verdict on a number: the reason, and where it is `control` the right check characters
// (one or two; none where no check character makes the number valid).
struct DictamenIVA {
  Motivo motivo;
  std::array<char, 2> control;
  uint8_t cifras_control;
};

// A rule reads the number after the country's two letters, as LeerCompacto() leaves it (digits
// and capitals) and filled with zeros in front as the country's entry says; its length is one
// that the family takes (see kLargoMinimoIVA), not yet the country's.
using ReglaIVA = DictamenIVA (*)(std::string_view numero);

// A country of the VAT Information Exchange System: its prefix, its name in Spanish (UTF-8), its
// rule, and the lengths a number shorter than its own is filled with zeros from: lengths from
// `rellenar_desde` to below `rellenar_hasta` get zeros in front up to `rellenar_hasta`
// (Belgium's nine digits, Greece's eight, the Netherlands' shortened numbers).
struct PaisIVA {
  std::string_view prefijo;
  std::string_view nombre;
  ReglaIVA regla;
  uint8_t rellenar_desde;
  uint8_t rellenar_hasta;
};

// The lengths of a number after its prefix in any country: from Romania's two digits to its
// thirteen (a person's CNP).
inline constexpr std::size_t kLargoMinimoIVA = 2;
inline constexpr std::size_t kLargoMaximoIVA = 13;

// The country of a prefix of two characters as LeerCompacto() leaves them (digits and capitals);
// nullptr for one that is none.
[[nodiscard]] const PaisIVA* BuscarPaisIVA(std::string_view prefijo);

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_REGLAS_IVA_H_
