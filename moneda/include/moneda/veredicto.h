// moneda/include/moneda/veredicto.h: why a text is not a valid identifier, said the same way by
// every family (tax numbers, account codes, IBANs, book numbers, Social Security numbers, and every
// identifier added after them).
//
// Each family's Examinar…() routine looks for the reasons in this one order and gives the first
// that holds, once the separators of kSeparadores (moneda/filtros.h) are passed over:
//   1. caracter: a character the family never takes (a '*', an 'ñ', a letter where the family
//      writes only digits);
//   2. largo: a count of characters that no form of the family has;
//   3. forma: the right characters and count, but not in their places, or a part that names
//      nothing: a digit where a letter belongs, an entity letter, a country or a prefix that
//      does not exist;
//   4. control: everything else right but a check character, which the verdict then carries.
// So one malformed text gets the same reason in every family:
//   ExaminarNIF("12*45678Z").motivo == Motivo::caracter, and so for every family's checker
//       (illustrative)
#ifndef MONEDA_VEREDICTO_H_
#define MONEDA_VEREDICTO_H_

#include <cstdint>

namespace moneda {

// The reason of a verdict, in the order the reasons are looked for.
enum class Motivo : uint8_t {
  valido,    // a valid identifier
  caracter,  // a character the family never takes
  largo,     // a count of characters that no form of the family has
  forma,     // characters out of their places, or a part (kind, country, prefix) that names nothing
  control,   // a wrong check character: the verdict carries the right one
};

}  // namespace moneda

#endif  // MONEDA_VEREDICTO_H_
