// moneda/tests/referencia/dni_plano.h: the DNI letter written the plain way: the number read one
// digit at a time by the plain reader (NumeroANumero()'s rules), and the table's letter for its
// remainder by 23. The tests, the benchmark and the fuzz target hold LetraDNI() equal to it.
#ifndef TESTS_REFERENCIA_DNI_PLANO_H_
#define TESTS_REFERENCIA_DNI_PLANO_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "detail/letra_dni.h"  // kLetrasDNI
#include "referencia/lectura_plana.h"

namespace moneda::referencia {

inline char LetraDNIPlana(std::string_view texto) {
  const int32_t numero = NumeroANumeroPlano(texto);
  return numero < 0 ? '\0' : detail::kLetrasDNI[static_cast<std::size_t>(numero % 23)];
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_DNI_PLANO_H_
