// moneda/src/detail/cifras_double.h: the decimal digits of a double as DoubleATexto() writes them.
// Internal to the library: DoubleATexto() writes them (escritura.cpp), TextoACurrency() reads its
// count from them without writing the text (textos_currency.cpp).
#ifndef MONEDA_DETAIL_CIFRAS_DOUBLE_H_
#define MONEDA_DETAIL_CIFRAS_DOUBLE_H_

#include <cstdint>
#include <optional>

#include "detail/como_double.h"

namespace moneda::detail {

// The next digit of a fraction in [0, 1): the fraction times 10, rounded to double, gives the
// digit as its whole part and keeps the rest. SiguienteCifra(0.25) is 2 and leaves 0.5.
inline int SiguienteCifra(double& fraccion) {
  fraccion = ComoDouble(fraccion * 10.0);
  const int cifra = static_cast<int>(fraccion);  // the product lies in [0, 10): truncation floors
  fraccion -= cifra;                             // exact
  return cifra;
}

// The count of ten-thousandths that COleCurrency::ParseCurrency() reads from DoubleATexto(valor):
// the number those digits write, rounded on its fifth decimal, halves away from zero; nothing
// where the parse fails (an infinity, a NaN, a count beyond INT64_MAX in magnitude).
//   Diezmilesimas(0.00215) == 21 (",0021499...")      Diezmilesimas(-1.5) == -15000
[[nodiscard]] std::optional<int64_t> Diezmilesimas(double valor);

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_CIFRAS_DOUBLE_H_
