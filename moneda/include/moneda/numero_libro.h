// moneda/include/moneda/numero_libro.h: is a typed text an acceptable book number (ISBN)?
//
// Only the digits of the text count; blanks, separators and letters anywhere are passed over.
//  - Exactly thirteen digits (and no final 'X') are a book number only when they begin with 978
//    or 979, the prefixes of books, and pass the thirteen-digit rule: weights 1, 3, 1, 3, ... from
//    the first digit, sum divisible by 10: 978-0-306-40615-7 is valid. Thirteen digits with
//    another prefix, the bar code of a product that is not a book, are never a book number.
//  - Any other count of digits is judged by the ten-digit ISBN rule: the digits, weighted by their
//    place from the end (the last 1, the one before it 2, ...), must add up to a multiple of 11.
//  - An 'X' or 'x' that is the last character once blanks and the separators "-/_,. " are set
//    aside is a final digit of value 10: 0-8044-2957-X is valid. Thirteen digits and an X count
//    as fourteen, twelve and an X as thirteen: both take the ten-digit rule.
// The check makes no copy of the text. It reads it whole once to sum its digits, 16 bytes at a
// time where the library is built with SSE2 (every x86-64 build, and the 32-bit Windows release),
// a long text 32 at a time on processors with AVX2, and a byte at a time elsewhere, with the same
// answers; and a second time only for thirteen
// digits of a book, beside short looks at its two ends. Any length is fine.
//
// Beside the check, the two conversions between the ten- and thirteen-digit forms of an ISBN, and
// the number hyphenated as it is printed, with the name of its registration group. Each reads the
// text as the check does (its digits and a final X, every other character passed over) and wants
// exactly the characters of its form: a text the check calls a valid ISBN always has its forms.
#ifndef MONEDA_NUMERO_LIBRO_H_
#define MONEDA_NUMERO_LIBRO_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/api.h"
#include "moneda/veredicto.h"  // Motivo

namespace moneda::clasico {

// ValidarNumeroLibro()
//
// The dialog's check, by the rules above: whatever the count of digits.
//   ValidarNumeroLibro("0-306-40615-2") == true      ValidarNumeroLibro("0-306-40615-3") == false
//   ValidarNumeroLibro("") == true (no digits: sum 0)
//   ValidarNumeroLibro("978-0-306-40615-7") == true
//   ValidarNumeroLibro("978-0-306-40615-8") == false
//   ValidarNumeroLibro("4006381333931") == false   (a product's bar code: 13 digits, prefix 400)
//   ValidarNumeroLibro("4006381333939") == false   (right by the ten-digit rule: still no book)
[[nodiscard]] MONEDA_API bool ValidarNumeroLibro(std::string_view texto);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::ValidarNumeroLibro;

// The form of a book number: ten digits (the last may be an X) or thirteen.
enum class ClaseLibro : uint8_t { ninguna, isbn10, isbn13 };

// The form (ninguna where the reason is caracter, largo or forma), the reason
// (moneda/veredicto.h), the right check character where the reason is `control` ('X' for ten,
// '\0' otherwise), and the ten-digit rule over all the digits, whatever their count: their
// weighted sum is a multiple of 11. The reasons:
//  - caracter: a character other than a digit, a separator and a final X;
//  - largo: a count of digits other than ten (an X included) and thirteen;
//  - forma: thirteen digits that begin with neither 978 nor 979;
//  - control: the check digit is not the right one.
struct VeredictoLibro {
  ClaseLibro clase;
  Motivo motivo;
  char control;
  bool suma_once;

  [[nodiscard]] bool operator==(const VeredictoLibro&) const = default;
};

// ExaminarNumeroLibro()
//
// The verdict on a text written as an ISBN: digits, separators and a final X. Where the text holds
// nothing else, ValidarNumeroLibro() is this routine's motivo == valido, and for a count of
// digits that is no ISBN (largo), its suma_once.
//   ExaminarNumeroLibro("0-306-40615-2") == {isbn10, valido, '\0', true}
//   ExaminarNumeroLibro("0-306-40615-3") == {isbn10, control, '2', false}
//   ExaminarNumeroLibro("84-376-0494-6") == {isbn10, control, 'X', false}
//   ExaminarNumeroLibro("978-0-306-40615-8") == {isbn13, control, '7', false}
//   ExaminarNumeroLibro("4006381333931") == {ninguna, forma, '\0', false}
//   ExaminarNumeroLibro("ISBN 0-306-40615-2") == {ninguna, caracter, '\0', true}
//   ExaminarNumeroLibro("00000") == {ninguna, largo, '\0', true}
//   ExaminarNumeroLibro("") == {ninguna, largo, '\0', true}
[[nodiscard]] MONEDA_API VeredictoLibro ExaminarNumeroLibro(std::string_view texto);

// The former name of the reasons, kept for one release: prefijo is now forma.
using MotivoLibro [[deprecated("use moneda::Motivo (moneda/veredicto.h)")]] = Motivo;

// ISBN13DesdeISBN10()
//
// The thirteen-digit form of a valid ISBN-10 (nine digits and a check digit or 'X', its weighted
// sum a multiple of 11): "978", the nine digits and the new check digit, with no separators. The
// empty text for anything else.
//   ISBN13DesdeISBN10("0-306-40615-2") == "9780306406157"
//   ISBN13DesdeISBN10("84-376-0494-x") == "9788437604947"
//   ISBN13DesdeISBN10("0-306-40615-3") == ""   (wrong check digit)
//   ISBN13DesdeISBN10("ISBN 0-306-40615-2") == "9780306406157"
//   ISBN13DesdeISBN10("0-306-40615") == ""
[[nodiscard]] MONEDA_API std::string ISBN13DesdeISBN10(std::string_view texto);

// ISBN10DesdeISBN13()
//
// The ten-digit form of a valid ISBN-13 that begins with 978 (thirteen digits, the thirteen-digit
// rule): its nine digits after 978 and their check digit, 'X' for ten. Numbers that begin with
// 979 have no ten-digit form: they, and anything else, give the empty text.
//   ISBN10DesdeISBN13("978-0-306-40615-7") == "0306406152"
//   ISBN10DesdeISBN13("9788437604947") == "843760494X"
//   ISBN10DesdeISBN13("978-0-306-40615-8") == ""   (wrong check digit)
//   ISBN10DesdeISBN13("979-10-90636-07-1") == ""   (a 979 number)
//   ISBN10DesdeISBN13("4006381333931") == ""       (not a book)
[[nodiscard]] MONEDA_API std::string ISBN10DesdeISBN13(std::string_view texto);

// FormatearISBN()
//
// A valid ISBN-10 or ISBN-13 (978 or 979) hyphenated by the International ISBN Agency's ranges:
// the prefix (ISBN-13 only), the registration group, the registrant, the publication and the check
// digit, an 'X' in capitals. The empty text for an invalid number, and for a valid one whose group
// or registrant range the agency has not defined (the table is its range message of November
// 2022, from Debian's python3-stdnum).
//   FormatearISBN("9788437604947") == "978-84-376-0494-7"
//   FormatearISBN("84 376 0494 x") == "84-376-0494-X"
//   FormatearISBN("ISBN 0-306-40615-2") == "0-306-40615-2"
//   FormatearISBN("9790306406156") == ""   (979-0 is no group)
//   FormatearISBN("978-0-306-40615-8") == ""   (wrong check digit)
[[nodiscard]] MONEDA_API std::string FormatearISBN(std::string_view texto);

// GrupoISBN()
//
// The name of the registration group of a valid ISBN-10 or ISBN-13, as the agency writes it (in
// English, UTF-8). The group is enough: a number whose registrant range is not defined yet
// still has its group's name, though FormatearISBN() gives it no hyphens.
//   GrupoISBN("978-84-376-0494-7") == "Spain"
//   GrupoISBN("0-306-40615-2") == "English language"
//   GrupoISBN("9786110000000") == "Thailand"   (FormatearISBN() gives "": no ranges yet)
//   GrupoISBN("9790306406156") == ""
[[nodiscard]] MONEDA_API std::string GrupoISBN(std::string_view texto);

}  // namespace moneda

#endif  // MONEDA_NUMERO_LIBRO_H_
