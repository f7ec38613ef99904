// moneda/include/moneda/division.h: integer quotients and remainders, and zero fill to a fixed
// width.
//
// None of these routines fails. A divisor of 0 gives a quotient of 0 and leaves the dividend as
// the remainder; the one quotient beyond 32 bits, INT32_MIN / -1, wraps to INT32_MIN.
#ifndef MONEDA_DIVISION_H_
#define MONEDA_DIVISION_H_

#include <concepts>  // std::same_as
#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/api.h"

namespace moneda::clasico {

// DivisionEntera()
//
// The quotient truncated toward zero.
//   DivisionEntera(7, 2) == 3     DivisionEntera(-7, 2) == -3     DivisionEntera(3, 0) == 0
[[nodiscard]] MONEDA_API int32_t DivisionEntera(int32_t dividendo, int32_t divisor);

// RestoDivision()
//
// dividendo - divisor * DivisionEntera(dividendo, divisor): the sign of the dividend, or 0.
//   RestoDivision(7, 3) == 1      RestoDivision(-7, 3) == -1      RestoDivision(3, 0) == 3
[[nodiscard]] MONEDA_API int32_t RestoDivision(int32_t dividendo, int32_t divisor);

// DivisionRedondeada()
//
// The quotient rounded to the nearest whole number, halves up, when it is 0 or more; a negative
// quotient is truncated toward zero.
//   DivisionRedondeada(7, 2) == 4     DivisionRedondeada(2, 3) == 1
//   DivisionRedondeada(-7, 2) == -3
[[nodiscard]] MONEDA_API int32_t DivisionRedondeada(int32_t dividendo, int32_t divisor);

// RellenarCeros()
//
// The last `ancho` characters of the text with up to 46 zeros put in front: a longer text is cut
// from the left, a width of 0 or less gives "", and never more than 46 zeros are added.
//   RellenarCeros("7", 2) == "07"     RellenarCeros("12345", 3) == "345"
//   RellenarCeros("abc", 5) == "00abc"
// The integer overload fills FormatearEntero(valor, kSinRelleno, 0) (escritura.h), points and
// sign included.
//   RellenarCeros(42, 6) == "000042"  RellenarCeros(1234, 6) == "01.234"
//   RellenarCeros(-5, 4) == "00-5"
[[nodiscard]] MONEDA_API std::string RellenarCeros(std::string_view texto, int32_t ancho);
[[nodiscard]] MONEDA_API std::string RellenarCeros(int32_t valor, int32_t ancho);
// A character is not a number: RellenarCeros('5', 3) would fill "53", not "5".
template <std::same_as<char> Caracter>
std::string RellenarCeros(Caracter, int32_t) = delete;

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::DivisionEntera;
using clasico::DivisionRedondeada;
using clasico::RellenarCeros;
using clasico::RestoDivision;

}  // namespace moneda

#endif  // MONEDA_DIVISION_H_
