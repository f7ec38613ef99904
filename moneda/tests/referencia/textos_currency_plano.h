// moneda/tests/referencia/textos_currency_plano.h: TextoACurrency() by its three written steps: the
// text read into a double by the expression rules (reglas_lectura.h), the double written by
// DoubleATexto() (held to the exact digits by its own tests), that text parsed by
// COleCurrency::ParseCurrency().
// Recursive, so only for short texts; the tests and the fuzz target hold TextoACurrency() equal to
// it.
#ifndef TESTS_REFERENCIA_TEXTOS_CURRENCY_PLANO_H_
#define TESTS_REFERENCIA_TEXTOS_CURRENCY_PLANO_H_

#include <cmath>  // std::isfinite
#include <string_view>

#include "moneda/escritura.h"
#include "moneda/ole_currency.h"
#include "referencia/reglas_lectura.h"

namespace moneda::referencia {

inline COleCurrency TextoACurrencyPlano(std::string_view texto) {
  COleCurrency importe;
  if (texto.empty()) return importe;
  const double valor = Reglas(texto, 0.0, 0);
  if (!std::isfinite(valor) || !importe.ParseCurrency(DoubleATexto(valor))) {
    return COleCurrency();
  }
  return importe;
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_TEXTOS_CURRENCY_PLANO_H_
