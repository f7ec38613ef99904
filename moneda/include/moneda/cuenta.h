// moneda/include/moneda/cuenta.h: the check digits of a Spanish bank account code (CCC).
//
// A CCC is written bank (4 digits), office (4), two check digits and account number (10):
// 1234 5678 06 1234567890. Each check digit is 11 minus the remainder by 11 of a weighted sum
// (10 then becomes 1, 11 becomes 0): the first over bank and office with the weights 4, 8, 5, 10,
// 9, 7, 3, 6, the second over the account number with 1, 2, 4, 8, 5, 10, 9, 7, 3, 6.
//
// Each part is first brought to its width with RellenarCeros(): zeros put in front of a short one,
// a long one keeps its last characters. No character is rejected: each weighs its Windows-1252
// code minus 48, so a non-digit can give a check character that is not a digit.
#ifndef MONEDA_CUENTA_H_
#define MONEDA_CUENTA_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/api.h"
#include "moneda/veredicto.h"  // Motivo

namespace moneda::clasico {

// DigitosControlCuenta()
//
// The two check digits of the account, as a text of two characters.
//   DigitosControlCuenta("1234", "5678", "1234567890") == "06"
//   DigitosControlCuenta("0", "0", "2") == "01"        DigitosControlCuenta("", "", "") == "00"
//   DigitosControlCuenta("01234", "5678", "1234567890") == "06"     (bank cut to "1234")
//   DigitosControlCuenta("0", "0", "         1") == "0C"           (blanks weigh -16 each)
[[nodiscard]] MONEDA_API std::string DigitosControlCuenta(std::string_view entidad,
                                                          std::string_view oficina,
                                                          std::string_view cuenta);

// CuentaValida()
//
// 1 when `dc`, filled with zeros to two characters, equals the account's check digits; else 0.
// The parts come in the order in which the code is written.
//   CuentaValida("1234", "5678", "06", "1234567890") == 1
//   CuentaValida("1234", "5678", "6", "1234567890") == 1     ("6" is filled to "06")
//   CuentaValida("1234", "5678", "60", "1234567890") == 0    (wrong check digits)
//   CuentaValida("0", "0", "0", "0") == 1
[[nodiscard]] MONEDA_API int32_t CuentaValida(std::string_view entidad, std::string_view oficina,
                                              std::string_view dc, std::string_view cuenta);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::CuentaValida;
using clasico::DigitosControlCuenta;

// The reason (moneda/veredicto.h), and the two right check digits where the reason is `control`
// ("\0\0" otherwise). The reasons: caracter, a character other than a digit or a separator;
// largo, other than twenty digits; control, wrong check digits. A CCC has no other form.
struct VeredictoCuenta {
  Motivo motivo;
  std::array<char, 2> control;

  [[nodiscard]] bool operator==(const VeredictoCuenta&) const = default;
};

// ExaminarCuenta()
//
// The verdict on a whole CCC written in one text, as IBANDesdeCuenta() (moneda/iban.h) reads it:
// the separators of kSeparadores (moneda/filtros.h) are passed over, and the rest must be twenty
// digits whose check digits (the ninth and tenth) are right. No part is filled with zeros.
//   ExaminarCuenta("2100 0418 45 0200051332") == {valido, {'\0', '\0'}}
//   ExaminarCuenta("2100.0418.45.0200051332") == {valido, {'\0', '\0'}}
//   ExaminarCuenta("2100-0418-46-0200051332") == {control, {'4', '5'}}
//   ExaminarCuenta("2100 0418 45 020005133") == {largo, {'\0', '\0'}}     (19 digits)
//   ExaminarCuenta("2100*0418*45*0200051332") == {caracter, {'\0', '\0'}}
[[nodiscard]] MONEDA_API VeredictoCuenta ExaminarCuenta(std::string_view ccc);

// The former name of the reasons, kept for one release.
using MotivoCuenta [[deprecated("use moneda::Motivo (moneda/veredicto.h)")]] = Motivo;

}  // namespace moneda

#endif  // MONEDA_CUENTA_H_
