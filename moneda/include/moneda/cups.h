// moneda/include/moneda/cups.h: the CUPS (código unificado de punto de suministro), the number of
// an electricity or gas supply point on every Spanish energy bill (UTF-8).
//
// A CUPS is "ES", four digits of the distribution company, twelve of the supply point within it,
// two control letters and, for a border point, a suffix of a digit and its kind (F, P, R, C, X, Y
// or Z): ES 0021 0000 0000 0000 RC, ES 1234 1234 5678 9012 JY 1F. The control letters are the
// sixteen digits mod 529, written in base 23 with the letters "TRWAGMYFPDXBNJZSQVHLCKE" (the
// DNI's). Every routine here passes over the separators of kSeparadores (moneda/filtros.h:
// "-/_,. ") between any two characters and reads letters of either case.
//
// The reasons of a verdict (moneda/veredicto.h), in their order:
//   caracter: a character other than a letter, a digit or a separator;
//   largo:    neither 20 characters nor 22;
//   forma:    no "ES" in front, a letter among the sixteen digits, a digit for a control letter,
//             or a suffix that is not a digit and a kind of border point;
//   control:  wrong control letters; the verdict carries the right ones.
// python-stdnum's es.cups (Debian's python3-stdnum) takes the same numbers, written with the
// separators it takes (blank and hyphen).
#ifndef MONEDA_CUPS_H_
#define MONEDA_CUPS_H_

#include <array>
#include <string>
#include <string_view>

#include "moneda/api.h"
#include "moneda/veredicto.h"

namespace moneda {

// The reason, and the two right control letters where it is `control` ({'\0', '\0'} otherwise).
struct VeredictoCUPS {
  Motivo motivo;
  std::array<char, 2> control;

  [[nodiscard]] bool operator==(const VeredictoCUPS&) const = default;
};

// ExaminarCUPS()
//
// The verdict on a CUPS, its reasons looked for in the order of moneda/veredicto.h.
//   ExaminarCUPS("ES 1234-123456789012-JY") == {valido, {'\0', '\0'}}
//   ExaminarCUPS("es0021000000000000rc") == {valido, {'\0', '\0'}}
//   ExaminarCUPS("ES 1234-123456789012-JY 1F") == {valido, {'\0', '\0'}}   (a border point)
//   ExaminarCUPS("ES 1234-123456789012-XY") == {control, {'J', 'Y'}}
//   ExaminarCUPS("ES 1234-123456789012-JY 1T") == {forma, {'\0', '\0'}}   (T is no kind of point)
//   ExaminarCUPS("FR 1234-123456789012-JY") == {forma, {'\0', '\0'}}
//   ExaminarCUPS("ES 1234-123456789012-J") == {largo, {'\0', '\0'}}
//   ExaminarCUPS("ES 1234:123456789012-JY") == {caracter, {'\0', '\0'}}
[[nodiscard]] MONEDA_API VeredictoCUPS ExaminarCUPS(std::string_view texto);

// CUPSValido()
//
// true where ExaminarCUPS() says valido.
//   CUPSValido("ES0021000000000000RC") == true
//   CUPSValido("ES0021000000000000RB") == false   (the control letters are RC)
[[nodiscard]] MONEDA_API bool CUPSValido(std::string_view texto);

// CompactarCUPS()
//
// A valid CUPS in capitals with no separator; the empty text for a text that is not one.
//   CompactarCUPS("es 1234-123456789012-jy 1f") == "ES1234123456789012JY1F"
//   CompactarCUPS("ES 1234-123456789012-XY") == ""
[[nodiscard]] MONEDA_API std::string CompactarCUPS(std::string_view texto);

// FormatearCUPS()
//
// A valid CUPS in its printed form: "ES", the digits in groups of four, the control letters and
// the suffix, each after one blank; the empty text for a text that is not one.
//   FormatearCUPS("ES1234123456789012JY1F") == "ES 1234 1234 5678 9012 JY 1F"
//   FormatearCUPS("es0021000000000000rc") == "ES 0021 0000 0000 0000 RC"
//   FormatearCUPS("ES0021000000000000RB") == ""
[[nodiscard]] MONEDA_API std::string FormatearCUPS(std::string_view texto);

}  // namespace moneda

#endif  // MONEDA_CUPS_H_
