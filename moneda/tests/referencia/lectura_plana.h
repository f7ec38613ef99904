// moneda/tests/referencia/lectura_plana.h: the whole-number readers written the plain way: one byte
// at a time, a digit folded in as valor * 10 + digit (wrapping, or each step rounded on a double),
// any other byte passed over, the first ',' the end, a '-' in the first position the sign. The
// tests and the fuzz target hold NumeroANumero(), NumeroANumeroInt64(), NumeroANumeroDouble() and
// AcumularNumero() equal to it.
#ifndef TESTS_REFERENCIA_LECTURA_PLANA_H_
#define TESTS_REFERENCIA_LECTURA_PLANA_H_

#include <cstdint>
#include <string_view>
#include <type_traits>  // std::is_floating_point_v

#include "detail/como_double.h"

namespace moneda::referencia {

// The digits up to the first ',' folded into `valor`; T is an unsigned type or double.
template <typename T>
T EscanearPlano(std::string_view texto, T valor) {
  for (const char c : texto) {
    if (c == ',') break;
    if (c < '0' || c > '9') continue;
    if constexpr (std::is_floating_point_v<T>) {
      valor = detail::ComoDouble(detail::ComoDouble(valor * 10.0) + (c - '0'));
    } else {
      valor = static_cast<T>(valor * T{10} + static_cast<T>(c - '0'));
    }
  }
  return valor;
}

template <typename T>
T LeerEnteroPlano(std::string_view texto) {
  const T valor = EscanearPlano(texto, T{0});
  return !texto.empty() && texto.front() == '-' ? static_cast<T>(-valor) : valor;
}

inline int32_t NumeroANumeroPlano(std::string_view texto) {
  return static_cast<int32_t>(LeerEnteroPlano<uint32_t>(texto));
}
inline int64_t NumeroANumeroInt64Plano(std::string_view texto) {
  return static_cast<int64_t>(LeerEnteroPlano<uint64_t>(texto));
}
inline double NumeroANumeroDoublePlano(std::string_view texto) {
  return LeerEnteroPlano<double>(texto);
}
inline int32_t AcumularNumeroPlano(std::string_view texto, int32_t valor) {
  return static_cast<int32_t>(EscanearPlano(texto, static_cast<uint32_t>(valor)));
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_LECTURA_PLANA_H_
