// moneda/include/moneda/seguridad_social.h: the control of a Spanish Social Security number.
//
// Province (2 digits), number (8, or 7 in the older eleven-digit form) and two control digits:
// the remainder by 97 of the province followed by the number, where an eight-digit number that
// begins with 0 counts without that zero. Separators ("-/_,. ") are removed first.
#ifndef MONEDA_SEGURIDAD_SOCIAL_H_
#define MONEDA_SEGURIDAD_SOCIAL_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "moneda/api.h"
#include "moneda/veredicto.h"  // Motivo

namespace moneda::clasico {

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
[[nodiscard]] MONEDA_API int32_t NumeroSeguridadSocialValido(std::string_view numero);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::NumeroSeguridadSocialValido;

// The reason (moneda/veredicto.h), and the two right control digits where the reason is `control`
// ("\0\0" otherwise). The reasons: caracter, a character other than a digit or a separator;
// largo, other than eleven or twelve digits; control, wrong control digits. The number has no
// other form.
struct VeredictoSeguridadSocial {
  Motivo motivo;
  std::array<char, 2> control;

  [[nodiscard]] bool operator==(const VeredictoSeguridadSocial&) const = default;
};

// ExaminarNumeroSeguridadSocial()
//
// The verdict of the same rule, on a text that must hold eleven or twelve digits once its
// separators are removed, and nothing else. NumeroSeguridadSocialValido() gives 1 for every text
// this routine calls valido (and for some with other characters, which it passes over).
//   ExaminarNumeroSeguridadSocial("28/12345678/40") == {valido, {'\0', '\0'}}
//   ExaminarNumeroSeguridadSocial("281234567841") == {control, {'4', '0'}}
//   ExaminarNumeroSeguridadSocial("28a234567818") == {caracter, {'\0', '\0'}}
//   ExaminarNumeroSeguridadSocial("2812345678") == {largo, {'\0', '\0'}}
[[nodiscard]] MONEDA_API VeredictoSeguridadSocial
ExaminarNumeroSeguridadSocial(std::string_view numero);

// The former name of the reasons, kept for one release.
using MotivoSeguridadSocial [[deprecated("use moneda::Motivo (moneda/veredicto.h)")]] = Motivo;

}  // namespace moneda

#endif  // MONEDA_SEGURIDAD_SOCIAL_H_
