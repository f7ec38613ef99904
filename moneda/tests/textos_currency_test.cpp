// moneda/tests/textos_currency_test.cpp: tests of the Currency value texts, RedondearCurrency and
// TextoACurrency.
#include "moneda/textos_currency.h"

#include <gtest/gtest.h>

#include <algorithm>  // std::replace
#include <bit>        // std::bit_cast
#include <charconv>   // std::to_chars
#include <cmath>
#include <cstdint>
#include <cstdlib>  // std::getenv, std::atoll
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <string>

#include "ayuda/avisos.h"
#include "ayuda/importe.h"
#include "detail/cifras_double.h"
#include "moneda/escritura.h"  // DoubleATexto
#include "moneda/ole_currency.h"
#include "referencia/textos_currency_plano.h"

namespace moneda {
namespace {

using prueba::ContadorAvisos;
using prueba::Importe;

struct CasoTexto {
  int64_t cuenta;  // ten-thousandths
  COleCurrency::CurrencyStatus status;
  const char* esperado;
};

constexpr COleCurrency::CurrencyStatus kValido = COleCurrency::valid;
constexpr COleCurrency::CurrencyStatus kInvalido = COleCurrency::invalid;
constexpr COleCurrency::CurrencyStatus kNulo = COleCurrency::null;

void Comprobar(std::string (*rutina)(COleCurrency), std::span<const CasoTexto> casos) {
  for (const CasoTexto& c : casos) {
    SCOPED_TRACE(testing::Message() << "count " << c.cuenta << ", status " << c.status);
    EXPECT_EQ(rutina(Importe(c.cuenta, c.status)), c.esperado);
  }
}

TEST(CurrencyATexto, WritesTwoDecimalsRoundedHalvesAway) {
  constexpr CasoTexto kCasos[] = {
      {12345678, kValido, "1.234,57"},
      {19950, kValido, "2,00"},
      {50, kValido, "0,01"},
      {49, kValido, "0,00"},
      {-15000, kValido, "-1,50"},
      {0, kValido, "0,00"},
      {12345670000, kValido, "1.234.567,00"},
      // The sign follows the count, also when the figures round to zero.
      {-1, kValido, "-0,00"},
      {-19950, kValido, "-2,00"},
      // The status is not looked at.
      {12345, kInvalido, "1,23"},
      // The ends of the 64-bit count.
      {INT64_MAX, kValido, "922.337.203.685.477,58"},
      {INT64_MIN, kNulo, "-922.337.203.685.477,58"},
  };
  Comprobar(CurrencyATexto, kCasos);
}

TEST(CurrencyEnteroATexto, WritesTheUnitsCarryingOnlyAHundredHundredths) {
  constexpr CasoTexto kCasos[] = {
      {25000, kValido, "2"},
      {29949, kValido, "2"},
      {29950, kValido, "3"},
      {-12345670000, kValido, "-1.234.567"},
      {-1, kValido, "-0"},
      {-9950, kValido, "-1"},
      {0, kValido, "0"},
      {29950, kInvalido, "3"},
      {INT64_MIN, kValido, "-922.337.203.685.477"},
  };
  Comprobar(CurrencyEnteroATexto, kCasos);
}

TEST(EurosAPesetasTexto, MultipliesBy166AndRoundsOnTheHundredths) {
  constexpr CasoTexto kCasos[] = {
      {10000, kValido, "166"},
      {60100, kValido, "998"},  // 997,66 pesetas
      {30, kValido, "1"},       // 0,4980: the hundredths show 50
      {29, kValido, "0"},       // 0,4814
      {-60100, kValido, "-998"},
      {-30, kValido, "-1"},
      {-1, kValido, "-0"},  // -0,0166: the sign follows the product
      {60240000, kValido, "999.984"},
      // The largest amounts whose product fits the count.
      {INT64_MAX / 166, kValido, "922.337.203.685.478"},
      {INT64_MIN / 166, kValido, "-922.337.203.685.478"},
      // Refused: a product beyond the count, and amounts that are not valid.
      {INT64_MAX / 166 + 1, kValido, ""},
      {INT64_MIN / 166 - 1, kValido, ""},
      {10000, kInvalido, ""},
      {10000, kNulo, ""},
  };
  Comprobar(EurosAPesetasTexto, kCasos);
}

TEST(PesetasAEurosTexto, DividesBy166TruncatingThenWritesTwoDecimals) {
  constexpr CasoTexto kCasos[] = {
      {1660000, kValido, "1,00"},
      {10000000, kValido, "6,02"},  // 6,0240
      {-10000000, kValido, "-6,02"},
      {165, kValido, "0,00"},
      {-165, kValido, "0,00"},   // the quotient is 0: no sign
      {-166, kValido, "-0,00"},  // -0,0001
      {INT64_MIN, kValido, "-5.556.248.214.972,76"},
      {1660000, kInvalido, ""},
      {1660000, kNulo, ""},
  };
  Comprobar(PesetasAEurosTexto, kCasos);
}

TEST(RedondearCurrency, RoundsToTheHundredthAndIsAlwaysValid) {
  struct Caso {
    int64_t cuenta;
    COleCurrency::CurrencyStatus status;
    int64_t redondeado;
  };
  constexpr Caso kCasos[] = {
      {12345, kValido, 12300},
      {12350, kValido, 12400},
      {-12350, kValido, -12400},
      {-12349, kValido, -12300},
      {19950, kValido, 20000},
      {-19950, kValido, -20000},
      {-49, kValido, 0},
      // Whatever the status, rounded from the count and valid.
      {12350, kInvalido, 12400},
      {12350, kNulo, 12400},
      // Whole parts beyond 32 bits round like any other.
      {1125899906842650, kValido, 1125899906842700},
      {-(int64_t{30000000000} * 10000 + 9950), kValido, -(int64_t{30000000001} * 10000)},
      {INT64_MAX, kValido, INT64_MAX - 7},
      {INT64_MIN, kValido, INT64_MIN + 8},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(testing::Message() << "count " << c.cuenta << ", status " << c.status);
    const COleCurrency redondeado = RedondearCurrency(Importe(c.cuenta, c.status));
    EXPECT_EQ(redondeado.m_cur, c.redondeado);
    EXPECT_EQ(redondeado.GetStatus(), kValido);
  }
}

TEST(TextoACurrency, ReadsNumbersAndCalculationsAlwaysValid) {
  struct Caso {
    const char* texto;
    int64_t cuenta;
  };
  constexpr Caso kCasos[] = {
      {"", 0},
      {"1.234,56", 12345600},
      {"12", 120000},
      {"abc", 0},
      {"100*3", 3000000},
      {"-5", -50000},
      {"0,29", 2900},
      {"1/3", 3333},
      {"2/3", 6667},
      // An exact half of a ten-thousandth goes away from zero.
      {"0,03125", 313},
      {"-0,03125", -313},
      // Division by zero, and results beyond the count, give 0.
      {"1/0", 0},
      {"0/0", 0},
      {"922.337.203.685.477", 9223372036854770000},
      {"922.337.203.685.478", 0},
      {"1"
       "000000000000000000000000000000000000000",
       0},
  };
  const ContadorAvisos avisos;
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.texto);
    const COleCurrency importe = TextoACurrency(c.texto);
    EXPECT_EQ(importe.m_cur, c.cuenta);
    EXPECT_EQ(importe.GetStatus(), kValido);
  }
  // Our parser fails only on texts that are not numbers or out of range: never a notice.
  EXPECT_TRUE(ContadorAvisos::Recibidos().empty());
}

TEST(TextoACurrency, TakesTheCountNearestToTheDigitsDoubleATextoWrites) {
  // The double nearest to 0,00215 lies above it, but its rounded products by 10 write
  // ",0021499...": the count is 21, not the 22 nearest to the text.
  EXPECT_EQ(DoubleATexto(0.00215).substr(0, 8), ",0021499");
  EXPECT_EQ(TextoACurrency("0,00215").m_cur, 21);
  EXPECT_EQ(TextoACurrency("-0,00215").m_cur, -21);
}

TEST(TextoACurrency, ReadsEveryAmountWithTwoDecimalsExactly) {
  // "0,00" to "999,99": whatever the processor's precision, the steps give the amount written.
  for (int64_t centimos = 0; centimos < 100000; ++centimos) {
    const std::string texto = std::to_string(centimos / 100) + "," +
                              std::to_string(centimos % 100 / 10) + std::to_string(centimos % 10);
    SCOPED_TRACE(texto);
    ASSERT_EQ(TextoACurrency(texto).m_cur, centimos * 100);
  }
}

// The amount of `centimos` hundredths as the Spanish write it: "-1.234,56".
std::string Escrito(int64_t centimos) {
  const std::string dos = std::to_string(100 + std::abs(centimos) % 100).substr(1);
  return FormatearEntero(centimos / 100, kSinRelleno, 0) + "," + dos;
}

// The hundredths the sweep below goes through: 1 000 000 ("0,00" to "9.999,99") unless
// TAMSEL_BARRIDO_HASTA says otherwise; 100000000 sweeps "0,00" to "999.999,99" in a few minutes.
int64_t CentimosDelBarrido() {
  const char* hasta = std::getenv("TAMSEL_BARRIDO_HASTA");
  return hasta != nullptr ? std::atoll(hasta) : 1'000'000;
}

TEST(TextoACurrency, EqualsItsStepsOnEveryAmountOfTheSweep) {
  // Every amount written with its points, and every seventh negative: the count from the double,
  // not from its text.
  const int64_t hasta = CentimosDelBarrido();
  for (int64_t centimos = 0; centimos < hasta; ++centimos) {
    const std::string texto = Escrito(centimos);
    SCOPED_TRACE(texto);
    ASSERT_EQ(TextoACurrency(texto).m_cur, referencia::TextoACurrencyPlano(texto).m_cur);
    if (centimos % 7 == 0) {
      ASSERT_EQ(TextoACurrency("-" + texto).m_cur,
                referencia::TextoACurrencyPlano("-" + texto).m_cur);
    }
  }
}

TEST(TextoACurrency, EqualsItsStepsOnRandomAmountsAndDoubles) {
  std::mt19937_64 azar(1252);
  // Amounts up to "999.999,99" and beyond, with and without their points.
  std::uniform_int_distribution<int64_t> centimos(-99'999'999'999, 99'999'999'999);
  for (int i = 0; i < 100000; ++i) {
    const int64_t c = i % 2 == 0 ? centimos(azar) % 100'000'000 : centimos(azar);
    std::string texto = Escrito(c);
    if (i % 3 == 0) std::erase(texto, '.');
    SCOPED_TRACE(texto);
    ASSERT_EQ(TextoACurrency(texto).m_cur, referencia::TextoACurrencyPlano(texto).m_cur);
  }
  // The texts of random doubles from 10^-6 to 10^17, with 0 to 20 decimals.
  std::uniform_real_distribution<double> exponente(-6.0, 17.0);
  std::uniform_int_distribution<int> decimales(0, 20);
  for (int i = 0; i < 100000; ++i) {
    const double valor = std::pow(10.0, exponente(azar)) * (i % 2 == 0 ? 1 : -1);
    char buffer[64];
    const auto fin = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed,
                                   decimales(azar))
                         .ptr;
    std::string texto(buffer, fin);
    std::replace(texto.begin(), texto.end(), '.', ',');
    SCOPED_TRACE(texto);
    ASSERT_EQ(TextoACurrency(texto).m_cur, referencia::TextoACurrencyPlano(texto).m_cur);
  }
}

// The count ParseCurrency() reads from DoubleATexto() of `valor`.
std::optional<int64_t> CuentaEscrita(double valor) {
  COleCurrency importe;
  if (!importe.ParseCurrency(DoubleATexto(valor))) return std::nullopt;
  return importe.m_cur;
}

TEST(Diezmilesimas, EqualsTheCountOfTheWrittenDigits) {
  const double kCasos[] = {
      0.0,
      -0.0,
      0.00215,
      -0.00215,
      0.00005,
      0.000049999999999999996,
      0.03125,
      0.99995,
      3.99995,
      3.9999999999999996,
      4.0,
      4.00005,
      1234567.89,
      0x1p49,
      0x1p50,
      0x1.fffffffffffffp49,
      922337203685477.5,
      922337203685477.625,
      922337203685478.0,
      -922337203685477.5,
      std::numeric_limits<double>::denorm_min(),
      std::numeric_limits<double>::max(),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(),
  };
  for (const double valor : kCasos) {
    SCOPED_TRACE(DoubleATexto(valor));
    EXPECT_EQ(detail::Diezmilesimas(valor), CuentaEscrita(valor));
  }
}

TEST(Diezmilesimas, EqualsTheCountOfTheWrittenDigitsOnRandomDoubles) {
  // Every bit pattern below 2^51, where the count can be read, and log-uniform magnitudes from
  // 10^-5 to 10^16, around the 4 from which the digits are the double's own.
  std::mt19937_64 azar(4);
  std::uniform_int_distribution<uint64_t> bits(0, std::bit_cast<uint64_t>(0x1p51));
  std::uniform_real_distribution<double> exponente(-5.0, 16.0);
  for (int i = 0; i < 100000; ++i) {
    const double valor =
        i % 2 == 0 ? std::bit_cast<double>(bits(azar)) : -std::pow(10.0, exponente(azar));
    SCOPED_TRACE(DoubleATexto(valor));
    ASSERT_EQ(detail::Diezmilesimas(valor), CuentaEscrita(valor));
  }
}

}  // namespace
}  // namespace moneda
