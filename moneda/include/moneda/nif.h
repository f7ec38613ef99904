// moneda/include/moneda/nif.h: the Spanish tax number (NIF) of people and entities, as today's
// invoices carry it.
//
// A NIF has nine characters: a DNI (eight digits and a letter), a foreigner's NIE (X, Y or Z,
// seven digits and a letter), a K, L or M number (the letter, seven digits and a letter) or an
// entity's CIF (a letter, seven digits and a control digit or letter). People write it with
// separators (kSeparadores, moneda/filtros.h: blanks, hyphens, points, slashes...), in lower case,
// and on an intra-EU invoice after the VAT prefix "ES"; every routine here first reads the text as
// NormalizarNIF() leaves it.
//
// These routines stand beside LetraDNI() (moneda/dni.h) and CIFValido() (moneda/cif.h), which keep
// their own older rules: LetraDNI("Y1234567X") reads 1234567 and gives 'L', and CIFValido() knows
// no letter control for Q, R, S, W or N. For a NIF as written today, use the routines below.
#ifndef MONEDA_NIF_H_
#define MONEDA_NIF_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/api.h"
#include "moneda/veredicto.h"  // Motivo

namespace moneda {

// The kind of a complete, correct tax number; `ninguna` for any other text.
enum class ClaseNIF { ninguna, dni, nie, klm, cif };

// NormalizarNIF()
//
// The text in upper case (ASCII letters only), without the separators of kSeparadores and
// without one leading "ES" (the EU VAT prefix). Nothing else is checked or removed.
//   NormalizarNIF("es-b 5837843.1") == "B58378431"   NormalizarNIF("12.345.678-z") == "12345678Z"
//   NormalizarNIF("ESES1") == "ES1"                   NormalizarNIF("a_b\t*") == "AB\t*"
[[nodiscard]] MONEDA_API std::string NormalizarNIF(std::string_view texto);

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
//      ClasificarNIF("12345678_Z") == dni        ClasificarNIF("12345678*Z") == ninguna
[[nodiscard]] MONEDA_API ClaseNIF ClasificarNIF(std::string_view texto);

// NIFValido()
//
// true when ClasificarNIF(texto) is not ClaseNIF::ninguna.
//   NIFValido("X1234567L") == true   NIFValido("es-b 5837843.1") == true
//   NIFValido("X1234567Z") == false  NIFValido("B5837843") == false
[[nodiscard]] MONEDA_API bool NIFValido(std::string_view texto);

// The kind the first character names (ninguna where the reason is caracter or largo, or the
// first character names no kind), the reason (moneda/veredicto.h), and the right control where
// the reason is `control` ('\0' otherwise). The reasons, on NormalizarNIF(texto):
//  - caracter: a character other than a letter, a digit or a separator; or a control that is
//    neither a letter nor a digit;
//  - largo: not nine characters, nor eight that begin with a digit (a DNI's seven digits);
//  - forma: a first character that names no kind (I, O, T, a small letter's capital...), a letter
//    among the seven digits, a digit where a DNI, NIE or K, L, M number has its letter;
//  - control: the control is a character of its form but not the right one.
struct VeredictoNIF {
  ClaseNIF clase;
  Motivo motivo;
  char control;

  [[nodiscard]] bool operator==(const VeredictoNIF&) const = default;
};

// ExaminarNIF()
//
// The verdict of ClasificarNIF()'s rules on NormalizarNIF(texto), with the reason it fails them.
// ClasificarNIF() and NIFValido() are this routine's motivo == valido. For a CIF whose entity
// takes either form of control, the right one is given in the form of the one written.
//   ExaminarNIF("12.345.678-z") == {dni, valido, '\0'}
//   ExaminarNIF("12345678A") == {dni, control, 'Z'}
//   ExaminarNIF("X1234567Z") == {nie, control, 'L'}
//   ExaminarNIF("Q28260008") == {cif, control, 'H'}   (a public body's control is a letter)
//   ExaminarNIF("G12345675") == {cif, control, '4'}
//   ExaminarNIF("G1234567E") == {cif, control, 'D'}   (G takes either form: the one written)
//   ExaminarNIF("123456789") == {dni, forma, '\0'}    (a digit where the letter belongs)
//   ExaminarNIF("X123456AB") == {nie, forma, '\0'}
//   ExaminarNIF("I58378431") == {ninguna, forma, '\0'} (I names no kind)
//   ExaminarNIF("*1234567L") == {ninguna, caracter, '\0'}
//   ExaminarNIF("X1234567*") == {ninguna, caracter, '\0'}
//   ExaminarNIF("X123456T") == {ninguna, largo, '\0'}  (a NIE has nine characters)
//   ExaminarNIF("ES ES Y5277343F") == {ninguna, largo, '\0'}  (one "ES" prefix only)
[[nodiscard]] MONEDA_API VeredictoNIF ExaminarNIF(std::string_view texto);

// NIFDesdeDNI()
//
// The NIF of a DNI, in its nine characters: the number (one to eight digits) filled with zeros
// to eight and its letter. The text is read as NormalizarNIF() leaves it; a DNI that carries its
// letter (one that ExaminarNIF() calls a valid DNI) comes back in the same form. The empty text
// for anything else.
//   NIFDesdeDNI("12.345.678") == "12345678Z"     NIFDesdeDNI("23") == "00000023T"
//   NIFDesdeDNI("1234567-l") == "01234567L"      NIFDesdeDNI("12345678Z") == "12345678Z"
//   NIFDesdeDNI("12345678A") == ""  (wrong letter)   NIFDesdeDNI("123456789") == ""
//   NIFDesdeDNI("23T") == ""  (with its letter, a DNI is written with seven or eight digits)
// A '-' in front (blanks aside) is a minus sign, not a separator: a negative number is no DNI.
//   NIFDesdeDNI("-5") == ""     NIFDesdeDNI("-12345678Z") == ""
[[nodiscard]] MONEDA_API std::string NIFDesdeDNI(std::string_view texto);

// EntidadNIF()
//
// The kind of entity that the first character of NormalizarNIF(texto) names as a CIF's letter,
// by today's list (Orden EHA/451/2008), in UTF-8; the empty text when it is none of the
// seventeen entity letters. Only that character is read. TipoEntidadCIF() (moneda/cif.h) keeps the
// older list.
//   EntidadNIF("B58378431") == "Sociedad de responsabilidad limitada"
//   EntidadNIF("q-2826000-h") == "Organismo público"
//   EntidadNIF("W1234567D") == "Establecimiento permanente de una entidad no residente"
//   EntidadNIF("12345678Z") == ""     EntidadNIF("X1234567L") == ""     EntidadNIF("") == ""
[[nodiscard]] MONEDA_API std::string EntidadNIF(std::string_view texto);

// LetraNIE()
//
// The control letter of a NIE written as X, Y or Z and seven digits, read as NormalizarNIF()
// leaves the text: X stands for 0, Y for 1 and Z for 2 in front of the digits, then the DNI
// letter rule. '\0' for any other text, a NIE that already carries its letter included.
//   LetraNIE("X1234567") == 'L'      LetraNIE("Y1234567") == 'X'     LetraNIE("z-1234567") == 'R'
//   LetraNIE("Y1234567X") == '\0'    LetraNIE("A1234567") == '\0'    LetraNIE("X123456") == '\0'
[[nodiscard]] MONEDA_API char LetraNIE(std::string_view texto);

// The former name of the reasons, kept for one release: entidad is now forma, and a character out
// of its place forma too.
using MotivoNIF [[deprecated("use moneda::Motivo (moneda/veredicto.h)")]] = Motivo;

}  // namespace moneda

#endif  // MONEDA_NIF_H_
