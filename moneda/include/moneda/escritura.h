// moneda/include/moneda/escritura.h: numbers written as Spanish-style text.
//
// A '.' between groups of thousands, a ',' before the decimals, a '-' directly before the first
// digit, and on request a run of '*' in front of everything that fills a field.
//
// The fill: `relleno` kConRelleno asks for it, kSinRelleno (or any other value) writes none. With
// n the routine's count of digits, width - n + 1 asterisks are written when n <= width, none
// otherwise; separators and the sign do not count, and zero counts as no digit at all. A filled
// text is built in one allocation of its own size. The library throws nothing of its own, but a
// fill the machine cannot give (a width near INT32_MAX in a 32-bit process) surfaces as the
// standard library's exception for it, std::bad_alloc or std::length_error.
#ifndef MONEDA_ESCRITURA_H_
#define MONEDA_ESCRITURA_H_

#include <concepts>  // std::same_as
#include <cstdint>
#include <string>

#include "moneda/api.h"

namespace moneda::clasico {

// Fill codes.
inline constexpr int32_t kConRelleno = 0;  // the run of '*' in front
inline constexpr int32_t kSinRelleno = 1;  // no fill

// FormatearEntero()
//
// A whole number with a '.' before the 4th, 7th, 10th and 13th digit from the right (and nowhere
// else), and the optional '*' fill. The 32-bit overload gives the same text as the 64-bit one.
//   FormatearEntero(int64_t{1234567}, kSinRelleno, 0) == "1.234.567"
//   FormatearEntero(1234, kConRelleno, 6) == "***1.234"
//   FormatearEntero(-5, kConRelleno, 3) == "***-5"   FormatearEntero(0, kConRelleno, 3) == "****0"
//   FormatearEntero(INT64_MIN, kSinRelleno, 0) == "-9223372.036.854.775.808"
[[nodiscard]] MONEDA_API std::string FormatearEntero(int64_t valor, int32_t relleno, int32_t ancho);
[[nodiscard]] MONEDA_API std::string FormatearEntero(int32_t valor, int32_t relleno, int32_t ancho);
// A character is not a number: FormatearEntero('5', ...) would write 53.
template <std::same_as<char> Caracter>
std::string FormatearEntero(Caracter, int32_t, int32_t) = delete;

// FormatearImporte()
//
// An amount with exactly two decimals, rounded to the hundredth (halves away from zero), thousands
// points and the optional '*' fill; the digit count of the fill is at least 3 ("0,05" counts 3).
//   FormatearImporte(1234.5, kConRelleno, 8) == "***1.234,50"
//   FormatearImporte(0.29, kSinRelleno, 0) == "0,29"
//   FormatearImporte(-0.05, kConRelleno, 3) == "*-0,05"
//   FormatearImporte(-0.004, kSinRelleno, 0) == "0,00"
// Beyond the 32-bit range of hundredths the same rules go on, a '.' every three digits:
//   FormatearImporte(123456789.0, kSinRelleno, 0) == "123.456.789,00".
// Amounts whose hundredths leave the 64-bit range (-2^63 to 2^63 - 1), infinities and NaNs give
// the empty text; -2^63 hundredths is the last amount written:
//   FormatearImporte(-0x1p63 / 100, kSinRelleno, 0) == "-92.233.720.368.547.758,08"
[[nodiscard]] MONEDA_API std::string FormatearImporte(double importe, int32_t relleno,
                                                      int32_t ancho);

// EnteroATexto()
//
// A whole number as plain digits, with no separator and no fill.
//   EnteroATexto(2004) == "2004"     EnteroATexto(0) == "0"
// A negative value is written with its '-' in front: EnteroATexto(-1) == "-1".
[[nodiscard]] MONEDA_API std::string EnteroATexto(int32_t valor);
// A character is not a number: EnteroATexto('5') is "53".
template <std::same_as<char> Caracter>
std::string EnteroATexto(Caracter) = delete;

// DoubleATexto()
//
// A double with its exact whole digits, a ',' (always), and every digit of its fraction as
// repeated products by 10 give them; zero of either sign is "0".
//   DoubleATexto(3.0) == "3,"      DoubleATexto(0.5) == ",5"      DoubleATexto(-2.25) == "-2,25"
//   DoubleATexto(1.1) == "1,100000000000000088817841970012523233890533447265625"
// Infinities and NaNs, which are not numbers, give "inf", "-inf" and "nan".
[[nodiscard]] MONEDA_API std::string DoubleATexto(double valor);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::DoubleATexto;
using clasico::EnteroATexto;
using clasico::FormatearEntero;
using clasico::FormatearImporte;
using clasico::kConRelleno;
using clasico::kSinRelleno;

// FormatearCentesimas()
//
// An amount given as a whole count of hundredths, written as FormatearImporte() writes it (two
// decimals, thousands points, the optional '*' fill), exact at every int64_t value: no double
// stands in between.
//   FormatearCentesimas(4174876113259227, kSinRelleno, 0) == "41.748.761.132.592,27"
//   FormatearCentesimas(123450, kConRelleno, 8) == "***1.234,50"
//   FormatearCentesimas(-5, kConRelleno, 3) == "*-0,05"
//   FormatearCentesimas(0, kSinRelleno, 0) == "0,00"
//   FormatearCentesimas(INT64_MIN, kSinRelleno, 0) == "-92.233.720.368.547.758,08"
[[nodiscard]] MONEDA_API std::string FormatearCentesimas(int64_t centesimas, int32_t relleno,
                                                         int32_t ancho);
// A character is not a number: FormatearCentesimas('5', ...) would write 0,53.
template <std::same_as<char> Caracter>
std::string FormatearCentesimas(Caracter, int32_t, int32_t) = delete;

}  // namespace moneda

#endif  // MONEDA_ESCRITURA_H_
