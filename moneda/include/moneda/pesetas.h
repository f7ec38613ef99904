// moneda/include/moneda/pesetas.h: an amount of euros reckoned in pesetas, as today's words take
// it.
//
// A peseta is 1/166,386 of a euro. The amount is reckoned exactly, in integers (cents * 166386 /
// 100000), and its magnitude rounded to the whole peseta, a half away from zero: a negative amount
// gives the opposite of the positive one. CMoneda::Pesetas() and PesetasExactas() keep their
// classic rounding (in double precision, negatives toward zero) for the callers that print it.
#ifndef MONEDA_PESETAS_H_
#define MONEDA_PESETAS_H_

#include <concepts>  // std::same_as
#include <cstdint>

#include "moneda/api.h"

namespace moneda {

// PesetasDesdeCentimos()
//
// The whole pesetas of an amount of euro cents; every 32-bit count of cents has its exact answer.
//   PesetasDesdeCentimos(100) == 166       PesetasDesdeCentimos(-100) == -166
//   PesetasDesdeCentimos(-400) == -666     PesetasDesdeCentimos(-500) == -832
//   PesetasDesdeCentimos(1) == 2           PesetasDesdeCentimos(-1) == -2
//   PesetasDesdeCentimos(601) == 1000
//   PesetasDesdeCentimos(INT32_MAX) == 3573112141
//   PesetasDesdeCentimos(INT32_MIN) == -3573112143
[[nodiscard]] MONEDA_API int64_t PesetasDesdeCentimos(int32_t centimos);
// A character is not an amount: PesetasDesdeCentimos('5') would reckon 53 cents.
template <std::same_as<char> Caracter>
int64_t PesetasDesdeCentimos(Caracter) = delete;

}  // namespace moneda

#endif  // MONEDA_PESETAS_H_
