// moneda/tests/ayuda/importe.h: a Currency value from its raw count, for the tests.
#ifndef TESTS_AYUDA_IMPORTE_H_
#define TESTS_AYUDA_IMPORTE_H_

#include <cstdint>

#include "moneda/ole_currency.h"

namespace moneda::prueba {

// The amount of `cuenta` ten-thousandths with the given status.
inline COleCurrency Importe(int64_t cuenta,
                            COleCurrency::CurrencyStatus status = COleCurrency::valid) {
  COleCurrency importe;
  importe.m_cur = cuenta;
  importe.SetStatus(status);
  return importe;
}

}  // namespace moneda::prueba

#endif  // TESTS_AYUDA_IMPORTE_H_
