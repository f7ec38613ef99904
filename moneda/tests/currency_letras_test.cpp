// moneda/tests/currency_letras_test.cpp: tests of CurrencyEnLetras, amounts in words as euros and
// cents.
#include "moneda/currency_letras.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "ayuda/importe.h"
#include "moneda/ole_currency.h"

namespace moneda {
namespace {

TEST(CurrencyEnLetras, WritesEurosAndCentsRoundedInLowerCase) {
  struct Caso {
    int64_t cuenta;  // ten-thousandths of a euro
    COleCurrency::CurrencyStatus status;
    const char* esperado;
  };
  constexpr auto kValido = COleCurrency::valid;
  constexpr Caso kCasos[] = {
      {123456, kValido, " doce Euros con treinta y cinco c\xE9ntimos"},
      {-123456, kValido, "menos  doce Euros con treinta y cinco c\xE9ntimos"},
      {5000, kValido, " cincuenta c\xE9ntimos"},
      {210000, kValido, " veintiun Euros"},
      {210000 + 2100, kValido, " veintiun Euros con veintiun c\xE9ntimos"},
      {1005000, kValido, " cien Euros con cincuenta c\xE9ntimos"},
      {10000000, kValido, " mil Euros"},
      {12345670000, kValido,
       " un milll\xF3n doscientos treinta y cuatro mil quinientos sesenta y siete Euros"},
      {160000, kValido, " diecis\xE9is Euros"},
      // Rounding to the cent, halves away from zero, with a carry into the euros.
      {60, kValido, " un c\xE9ntimos"},
      {-60, kValido, "menos  un c\xE9ntimos"},
      {-50, kValido, "menos  un c\xE9ntimos"},
      {9950, kValido, " un Euros"},
      {10050, kValido, " un Euros con un c\xE9ntimos"},
      // An amount that rounds to zero never reads as negative.
      {0, kValido, "cero Euros"},
      {-40, kValido, "cero Euros"},
      // The status is not looked at.
      {10000, COleCurrency::invalid, " un Euros"},
      // The ends of the count.
      {INT64_MAX, kValido,
       " novecientos veintid\xF3s millones trescientos treinta y siete mil doscientos tres "
       "millones seiscientos ochenta y cinco mil cuatrocientos setenta y siete Euros con "
       "cincuenta y ocho c\xE9ntimos"},
      {INT64_MIN, COleCurrency::null,
       "menos  novecientos veintid\xF3s millones trescientos treinta y siete mil doscientos "
       "tres millones seiscientos ochenta y cinco mil cuatrocientos setenta y siete Euros con "
       "cincuenta y ocho c\xE9ntimos"},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(testing::Message() << "count " << c.cuenta << ", status " << c.status);
    EXPECT_EQ(CurrencyEnLetras(prueba::Importe(c.cuenta, c.status)), c.esperado);
  }
}

}  // namespace
}  // namespace moneda
