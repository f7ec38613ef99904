// moneda/tests/referencia/reglas_lectura.h: the expression reader exactly as its rules are written,
// one step on the first character and a call on the rest. Recursive, so only for short texts; the
// tests and the fuzz target hold NumeroANumeroDoubleEx() equal to it. Each operation is rounded to
// double as written, also where the processor computes in more precision.
#ifndef TESTS_REFERENCIA_REGLAS_LECTURA_H_
#define TESTS_REFERENCIA_REGLAS_LECTURA_H_

#include <bit>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "detail/como_double.h"
#include "moneda/lectura.h"

namespace moneda::referencia {

inline double Reglas(std::string_view texto, double a, int32_t k) {
  using detail::ComoDouble;
  const double l = k >= 1 ? ComoDouble(a / Potencia(10.0, k - 1)) : a;
  if (texto.empty()) return l;
  const char c = texto.front();
  const std::string_view resto = texto.substr(1);
  if (c >= '0' && c <= '9') {
    return Reglas(resto, ComoDouble(ComoDouble(a * 10) + (c - '0')), k == 0 ? 0 : k + 1);
  }
  switch (c) {
    case '.': return Reglas(resto, a, 0);
    case ',': return ComoDouble(a + Reglas(resto, 0.0, 1));
    case '+': return ComoDouble(l + Reglas(resto, 0.0, 0));
    case '-': return ComoDouble(l - Reglas(resto, 0.0, 0));
    case '*': return ComoDouble(l * Reglas(resto, 0.0, 0));
    case '/': return ComoDouble(l / Reglas(resto, 0.0, 0));
    default: return Reglas(resto, a, k);
  }
}

// The same double, bit for bit, or two NaNs.
inline bool MismoValor(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_REGLAS_LECTURA_H_
