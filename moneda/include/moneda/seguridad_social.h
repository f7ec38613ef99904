// moneda/include/moneda/seguridad_social.h: the control of a Spanish Social Security number.
//
// Province (2 digits), number (8, or 7 in the older eleven-digit form) and two control digits:
// the remainder by 97 of the province followed by the number, where an eight-digit number that
// begins with 0 counts without that zero. Separators ("-/_,. ") are removed first.
#ifndef MONEDA_SEGURIDAD_SOCIAL_H_
#define MONEDA_SEGURIDAD_SOCIAL_H_

#include <cstdint>
#include <string_view>

namespace moneda {

// NumeroSeguridadSocialValido()
//
// 1 when the control digits are right, 0 otherwise. No position is tested for being a digit: the
// parts are read with NumeroANumeroInt64() and NumeroANumeroDouble(), which pass over the rest.
//   NumeroSeguridadSocialValido("281234567840") == 1       (2812345678 mod 97 == 40)
//   NumeroSeguridadSocialValido("28/12345678/40") == 1
//   NumeroSeguridadSocialValido("280123456742") == 1       (the zero dropped: 281234567 mod 97)
//   NumeroSeguridadSocialValido("28123456742") == 1        (eleven-digit form)
//   NumeroSeguridadSocialValido("281234567841") == 0       (wrong control)
//   NumeroSeguridadSocialValido("2812345678400") == 0      (13 characters)
[[nodiscard]] int32_t NumeroSeguridadSocialValido(std::string_view numero);

}  // namespace moneda

#endif  // MONEDA_SEGURIDAD_SOCIAL_H_
