// moneda/include/moneda/nif.h: the Spanish tax number (NIF) of people and entities, as today's
// invoices carry it.
//
// A NIF has nine characters: a DNI (eight digits and a letter), a foreigner's NIE (X, Y or Z,
// seven digits and a letter), a K, L or M number (the letter, seven digits and a letter) or an
// entity's CIF (a letter, seven digits and a control digit or letter). People write it with
// blanks, hyphens, points or slashes, in lower case, and on an intra-EU invoice after the VAT
// prefix "ES"; every routine here first reads the text as NormalizarNIF() leaves it.
//
// These routines stand beside LetraDNI() (moneda/dni.h) and CIFValido() (moneda/cif.h), which keep
// their own older rules: LetraDNI("Y1234567X") reads 1234567 and gives 'L', and CIFValido() knows
// no letter control for Q, R, S, W or N. For a NIF as written today, use the routines below.
#ifndef MONEDA_NIF_H_
#define MONEDA_NIF_H_

#include <string>
#include <string_view>

namespace moneda {

// The kind of a complete, correct tax number; `ninguna` for any other text.
enum class ClaseNIF { ninguna, dni, nie, klm, cif };

// NormalizarNIF()
//
// The text in upper case (ASCII letters only), without blanks (' ') and the separators '-', '.'
// and '/', and without one leading "ES" (the EU VAT prefix). Nothing else is checked or removed.
//   NormalizarNIF("es-b 5837843.1") == "B58378431"   NormalizarNIF("12.345.678-z") == "12345678Z"
//   NormalizarNIF("ESES1") == "ES1"                   NormalizarNIF("a_b\t\xE9") == "A_B\t\xE9"
[[nodiscard]] std::string NormalizarNIF(std::string_view texto);

// ClasificarNIF()
//
// The kind of the tax number that NormalizarNIF(texto) holds, by these rules:
//  - dni: eight digits and the letter LetraDNI() gives for them. Seven digits are read with a
//    leading zero, as people write a DNI below 10,000,000.
//      ClasificarNIF("12345678Z") == ClaseNIF::dni       ClasificarNIF("1234567L") == dni
//      ClasificarNIF("12345678A") == ninguna (the letter of 12345678 is 'Z')
//  - nie: X, Y or Z, seven digits and the letter of LetraNIE().
//      ClasificarNIF("Y1234567X") == ClaseNIF::nie       ClasificarNIF("Y1234567L") == ninguna
//  - klm: K, L or M, seven digits and the DNI letter of those seven digits.
//      ClasificarNIF("K1234567L") == ClaseNIF::klm       ClasificarNIF("M1234567Z") == ninguna
//  - cif: an entity letter among A B C D E F G H J N P Q R S U V W, seven digits and the control.
//    Over the seven digits, those in odd places (first, third, ...) are doubled and the digits
//    of each double added, those in even places added as they are; the control digit is
//    (10 - sum mod 10) mod 10 and the control letter "JABCDEFGHI"[control digit]. The control is
//    the letter for N, P, Q, R, S and W, the digit for A, B, E and H, either for the rest.
//      ClasificarNIF("B58378431") == ClaseNIF::cif       ClasificarNIF("Q2826000H") == cif
//      ClasificarNIF("G12345674") == cif                 ClasificarNIF("G1234567D") == cif
//      ClasificarNIF("Q28260008") == ninguna (a public body's control is a letter)
//      ClasificarNIF("B5837843A") == ninguna (a company's control is a digit)
//      ClasificarNIF("I58378431") == ninguna (I is no entity letter)
//  - anything else is ninguna: a wrong length, a letter where a digit belongs, a wrong control.
//      ClasificarNIF("123456789") == ninguna   ClasificarNIF("12345678ZZ") == ninguna
//      ClasificarNIF("") == ninguna
// The forms a person writes:
//      ClasificarNIF("es 12.345.678-z") == dni  ClasificarNIF("ESB58378431") == cif
//      ClasificarNIF("12345678_Z") == ninguna ('_' is not one of the separators)
[[nodiscard]] ClaseNIF ClasificarNIF(std::string_view texto);

// NIFValido()
//
// true when ClasificarNIF(texto) is not ClaseNIF::ninguna.
//   NIFValido("X1234567L") == true   NIFValido("es-b 5837843.1") == true
//   NIFValido("X1234567Z") == false  NIFValido("B5837843") == false
[[nodiscard]] bool NIFValido(std::string_view texto);

// LetraNIE()
//
// The control letter of a NIE written as X, Y or Z and seven digits, read as NormalizarNIF()
// leaves the text: X stands for 0, Y for 1 and Z for 2 in front of the digits, then the DNI
// letter rule. '\0' for any other text, a NIE that already carries its letter included.
//   LetraNIE("X1234567") == 'L'      LetraNIE("Y1234567") == 'X'     LetraNIE("z-1234567") == 'R'
//   LetraNIE("Y1234567X") == '\0'    LetraNIE("A1234567") == '\0'    LetraNIE("X123456") == '\0'
[[nodiscard]] char LetraNIE(std::string_view texto);

}  // namespace moneda

#endif  // MONEDA_NIF_H_
