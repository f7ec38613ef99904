// moneda/tests/ole_currency_test.cpp: tests of COleCurrency: building, arithmetic and the parse
// from text.
#include "moneda/ole_currency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ayuda/importe.h"

namespace moneda {
namespace {

using prueba::Importe;

// A default-built amount holds a count of zero ten-thousandths and is valid, so it can take part
// in arithmetic straight away.
TEST(COleCurrency, DefaultIsAValidZero) {
  const COleCurrency importe;
  EXPECT_EQ(importe.m_cur, 0);
  EXPECT_EQ(importe.GetStatus(), COleCurrency::valid);
}

// Each row checks that count = units * 10000 + ten-thousandths, with each part adding its own
// sign: {1, -1} gives 10000 - 1 = 9999, and {-1, 5000} gives -10000 + 5000 = -5000. The INT32 rows
// show that the sum is taken in 64 bits.
TEST(COleCurrency, BuildsFromUnitsAndTenThousandthsEachWithItsSign) {
  struct Caso {
    int32_t unidades;
    int32_t diezmilesimas;
    int64_t cuenta;
  };
  constexpr Caso kCasos[] = {
      {12, 3456, 123456},
      {-1, -5000, -15000},
      {1, -1, 9999},
      {-1, 5000, -5000},
      {0, 123456, 123456},
      {INT32_MAX, INT32_MAX, int64_t{INT32_MAX} * 10000 + INT32_MAX},
      {INT32_MIN, INT32_MIN, int64_t{INT32_MIN} * 10000 + INT32_MIN},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(testing::Message() << c.unidades << ", " << c.diezmilesimas);
    const COleCurrency importe(c.unidades, c.diezmilesimas);
    EXPECT_EQ(importe.m_cur, c.cuenta);
    EXPECT_EQ(importe.GetStatus(), COleCurrency::valid);
  }
}

// One row of an operation: the starting count in ten-thousandths, a plain 32-bit factor or divisor
// (not an amount), and the count and status the result must have.
struct CasoOperacion {
  int64_t cuenta;
  int32_t operando;
  int64_t resultado;
  COleCurrency::CurrencyStatus status;
};

// The operand multiplies the raw count, so one unit (10000) times 166 gives 1660000. The overflow
// rows saturate to the end the true product points at. For example, INT64_MIN * -1 would be 2^63,
// so the result is INT64_MAX and invalid.
TEST(COleCurrency, MultipliesAndRefusesOverflow) {
  constexpr CasoOperacion kCasos[] = {
      {10000, 166, 1660000, COleCurrency::valid},
      {-60100, 166, -9976600, COleCurrency::valid},
      {123, -2, -246, COleCurrency::valid},
      {INT64_MIN, 1, INT64_MIN, COleCurrency::valid},
      {0, INT32_MIN, 0, COleCurrency::valid},
      // Beyond the 64-bit count: invalid, saturated by the sign of the true product.
      {INT64_MAX / 166 + 1, 166, INT64_MAX, COleCurrency::invalid},
      {INT64_MAX, -2, INT64_MIN, COleCurrency::invalid},
      {INT64_MIN, -1, INT64_MAX, COleCurrency::invalid},
  };
  for (const CasoOperacion& c : kCasos) {
    SCOPED_TRACE(testing::Message() << c.cuenta << " * " << c.operando);
    const COleCurrency producto = Importe(c.cuenta) * c.operando;
    EXPECT_EQ(producto.m_cur, c.resultado);
    EXPECT_EQ(producto.GetStatus(), c.status);
  }
}

// 2^32 * INT32_MIN = -2^63 = INT64_MIN is still valid. 2^32 + 2 overshoots by 2^32 and is refused.
// A negative product may reach -2^63, but a positive one stops at 2^63 - 1.
TEST(COleCurrency, MultipliesUpToBothEndsOfTheCount) {
  // 2^62 is half the magnitude of INT64_MIN (2^63), so doubling it lands exactly on the edge of
  // the range.
  constexpr int64_t k2a62 = int64_t{1} << 62;
  const CasoOperacion casos[] = {
      // INT64_MIN is reached from either sign; one step further is refused.
      CasoOperacion{-k2a62, 2, INT64_MIN, COleCurrency::valid},
      CasoOperacion{k2a62, -2, INT64_MIN, COleCurrency::valid},
      CasoOperacion{INT64_MIN / 2 - 1, 2, INT64_MIN, COleCurrency::invalid},
      // INT64_MAX is not 2^63.
      CasoOperacion{k2a62, 2, INT64_MAX, COleCurrency::invalid},
      CasoOperacion{-k2a62, -2, INT64_MAX, COleCurrency::invalid},
      CasoOperacion{INT64_MAX, -1, -INT64_MAX, COleCurrency::valid},
      CasoOperacion{-INT64_MAX, -1, INT64_MAX, COleCurrency::valid},
      // The widest factors.
      CasoOperacion{INT64_MIN, INT32_MIN, INT64_MAX, COleCurrency::invalid},
      CasoOperacion{-1, INT32_MIN, int64_t{1} << 31, COleCurrency::valid},
      CasoOperacion{4294967298, INT32_MIN, INT64_MIN, COleCurrency::invalid},
      CasoOperacion{4294967296, INT32_MIN, INT64_MIN, COleCurrency::valid},
      CasoOperacion{INT64_MAX, 0, 0, COleCurrency::valid},
  };
  for (const CasoOperacion& c : casos) {
    SCOPED_TRACE(testing::Message() << c.cuenta << " * " << c.operando);
    const COleCurrency producto = Importe(c.cuenta) * c.operando;
    EXPECT_EQ(producto.m_cur, c.resultado);
    EXPECT_EQ(producto.GetStatus(), c.status);
  }
}

// The quotient drops its fraction toward zero: -10000 / 3 = -3333.33 gives -3333, not -3334, and
// ±165 / 166 gives 0. INT64_MIN / -1 would be 2^63, so it saturates to INT64_MAX and is refused.
TEST(COleCurrency, DividesTruncatingTowardZero) {
  constexpr CasoOperacion kCasos[] = {
      {10000000, 166, 60240, COleCurrency::valid},
      {-10000000, 166, -60240, COleCurrency::valid},
      {-10000, 3, -3333, COleCurrency::valid},
      {165, 166, 0, COleCurrency::valid},
      {-165, 166, 0, COleCurrency::valid},
      {INT64_MIN, 2, INT64_MIN / 2, COleCurrency::valid},
      {INT64_MIN, INT32_MIN, INT64_MIN / INT32_MIN, COleCurrency::valid},
      // Division by zero and the one quotient beyond the count are refused.
      {12345, 0, 0, COleCurrency::invalid},
      {INT64_MIN, -1, INT64_MAX, COleCurrency::invalid},
  };
  for (const CasoOperacion& c : kCasos) {
    SCOPED_TRACE(testing::Message() << c.cuenta << " / " << c.operando);
    const COleCurrency cociente = Importe(c.cuenta) / c.operando;
    EXPECT_EQ(cociente.m_cur, c.resultado);
    EXPECT_EQ(cociente.GetStatus(), c.status);
  }
}

// An amount built with count 7 and a status other than valid comes back from *, / and even / 0
// with count 7 and the same status. The operand has no effect on it.
TEST(COleCurrency, OperationsLeaveAnAmountThatIsNotValidUnchanged) {
  for (const auto status : {COleCurrency::invalid, COleCurrency::null}) {
    SCOPED_TRACE(testing::Message() << "status " << status);
    for (const COleCurrency& resultado :
         {Importe(7, status) * 166, Importe(7, status) / 166, Importe(7, status) / 0}) {
      EXPECT_EQ(resultado.m_cur, 7);
      EXPECT_EQ(resultado.GetStatus(), status);
    }
  }
}

// The fifth decimal decides the rounding. 0,03125 is 312.5 ten-thousandths and rounds away from
// zero to 313, or to -313 when negative. 1,99995 carries into the units and gives 20000.
// 922337203685477,5807 is INT64_MAX ten-thousandths.
TEST(COleCurrency, ParsesToTheNearestTenThousandth) {
  struct Caso {
    const char* texto;
    int64_t cuenta;
  };
  constexpr Caso kCasos[] = {
      // Whole digits, fraction, or both; the comma is always the decimal separator.
      {"1234,5678", 12345678},
      {"-1234,5678", -12345678},
      {"0", 0},
      {"-0", 0},
      {"3,", 30000},
      {",5", 5000},
      {"-,5", -5000},
      {"000000000000000000000000000012", 120000},
      // The fifth decimal rounds; an exact half goes away from zero.
      {"0,00004", 0},
      {"0,00005", 1},
      {"0,03125", 313},
      {"-0,03125", -313},
      {"0,0312499999999999999", 312},
      {"1,99995", 20000},
      {"-1,99994999", -19999},
      {"1,100000000000000088817841970012523233890533447265625", 11000},
      // The ends of the range.
      {"922337203685477,5807", INT64_MAX},
      {"922337203685477,58074999", INT64_MAX},
      {"-922337203685477,5807", -INT64_MAX},
      {"-922337203685477,580749", -INT64_MAX},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.texto);
    // Each parse starts from a valid count of 50000, so every row shows that the parse overwrites
    // the earlier value. That is why "-0" must give 0.
    COleCurrency importe(5, 0);
    EXPECT_TRUE(importe.ParseCurrency(c.texto));
    EXPECT_EQ(importe.m_cur, c.cuenta);
    EXPECT_EQ(importe.GetStatus(), COleCurrency::valid);
  }
}

// A refused text leaves the count at 0 and the status invalid, whatever the amount held before.
// The range is symmetric: -922337203685477,5808 would be INT64_MIN, and the parse refuses it even
// though multiplication can reach that value.
TEST(COleCurrency, ParseRefusesWhatIsNotANumberOrOutOfRange) {
  constexpr const char* kTextos[] = {
      // No digit at all.
      "", "-", ",", "-,", "inf", "-inf", "nan", "abc",
      // Anything beside the sign, digits and one comma.
      "+1", " 1", "1 ", "1.5", "1.234,56", "1,2,3", "1-", "--1", "1,5a", "1e5",
      // Beyond +-922 337 203 685 477,5807 once rounded.
      "922337203685477,58075", "922337203685478", "-922337203685477,5808",
      "99999999999999999999999999", "-1000000000000000", "18446744073709551616"};
  for (const char* texto : kTextos) {
    SCOPED_TRACE(texto);
    COleCurrency importe(5, 0);
    EXPECT_FALSE(importe.ParseCurrency(texto));
    EXPECT_EQ(importe.m_cur, 0);
    EXPECT_EQ(importe.GetStatus(), COleCurrency::invalid);
  }
  // A zero byte is a character like any other.
  COleCurrency importe;
  // The two-argument constructor keeps the zero byte, so the text has length 2 and its second
  // character is not a digit. A parse that stopped at the first zero would accept "1".
  EXPECT_FALSE(importe.ParseCurrency(std::string("1\0", 2)));
}

}  // namespace
}  // namespace moneda
