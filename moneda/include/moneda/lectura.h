// moneda/include/moneda/lectura.h: tolerant readers of numbers written the Spanish way.
//
// A '.' separates thousands, a ',' comes before the decimals and a '-' in the very first
// position makes the number negative. Every character a reader does not understand is passed over,
// an empty text reads as 0, and no reader ever fails. Each reads a text as one left-to-right pass
// would, with no limit on length.
#ifndef MONEDA_LECTURA_H_
#define MONEDA_LECTURA_H_

#include <cstdint>
#include <string_view>

#include "moneda/api.h"

namespace moneda::clasico {

// NumeroANumero()
//
// The whole part of the number in `texto` as a 32-bit integer, truncated at the first ','.
// Digits beyond the 32-bit range wrap around modulo 2^32.
//   NumeroANumero("1.234,56") == 1234       NumeroANumero("a1b2c3") == 123
//   NumeroANumero("-12") == -12             NumeroANumero(" -12") == 12
//   NumeroANumero("2147483648") == INT32_MIN
[[nodiscard]] MONEDA_API int32_t NumeroANumero(std::string_view texto);

// AcumularNumero()
//
// The scanning step of NumeroANumero(): carries `valor` along `texto`, adding each digit
// (valor * 10 + digit, wrapping) and stopping at the first ','. Never negates.
//   AcumularNumero("34,5", 12) == 1234      AcumularNumero("-7", 0) == 7
[[nodiscard]] MONEDA_API int32_t AcumularNumero(std::string_view texto, int32_t valor);

// NumeroANumeroDouble()
//
// The whole part of the number in `texto` as a double (for values beyond 32 bits).
//   NumeroANumeroDouble("1.234.567,89") == 1234567.0      NumeroANumeroDouble("-") == -0.0
[[nodiscard]] MONEDA_API double NumeroANumeroDouble(std::string_view texto);

// NumeroANumeroInt64()
//
// The whole part of the number in `texto` as a 64-bit integer, wrapping modulo 2^64.
//   NumeroANumeroInt64("9.223.372.036.854.775.807") == INT64_MAX
//   NumeroANumeroInt64("-0012") == -12      NumeroANumeroInt64("5-") == 5
[[nodiscard]] MONEDA_API int64_t NumeroANumeroInt64(std::string_view texto);

// NumeroANumeroDoubleEx()
//
// Reads decimals (',' before them) and the operators '+', '-', '*' and '/' between numbers.
// The operators have equal precedence and group from the right; a ',' adds the value of everything
// after it, read as a fraction, to the digits before it; a '.' passes over thousands (and, after a
// ',', starts the fraction's digits afresh). Division by zero gives IEEE infinity or NaN.
// Callers start with acumulado 0.0 and decimales 0; the two exist because the reader is defined
// step by step on the rest of the text. Evaluated without recursion: any length is fine.
//   NumeroANumeroDoubleEx("1.234,56", 0.0, 0) == 1234.56
//   NumeroANumeroDoubleEx("10-5-2", 0.0, 0) == 7.0       (10 - (5 - 2))
//   NumeroANumeroDoubleEx("-5+3", 0.0, 0) == -8.0        (-(5 + 3))
//   NumeroANumeroDoubleEx("1,2,3", 0.0, 0) == 3.3        (1 + (2 + 0.3))
[[nodiscard]] MONEDA_API double NumeroANumeroDoubleEx(std::string_view texto, double acumulado,
                                                      int32_t decimales);

// Potencia()
//
// `base` multiplied by itself `exponente` times, starting from 1.0 and rounding each product;
// an exponent of 0 or less gives 1.0.
//   Potencia(10.0, 3) == 1000.0     Potencia(10.0, -2) == 1.0
[[nodiscard]] MONEDA_API double Potencia(double base, int32_t exponente);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::AcumularNumero;
using clasico::NumeroANumero;
using clasico::NumeroANumeroDouble;
using clasico::NumeroANumeroDoubleEx;
using clasico::NumeroANumeroInt64;
using clasico::Potencia;

}  // namespace moneda

#endif  // MONEDA_LECTURA_H_
