// moneda/tests/lectura_test.cpp: tests of the readers of numbers written the Spanish way.
#include "moneda/lectura.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "referencia/lectura_plana.h"
#include "referencia/reglas_lectura.h"

namespace moneda {
namespace {

constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

template <typename T>
struct Caso {
  std::string texto;
  T esperado;
};

TEST(NumeroANumero, ReadsTheWholePartOfASpanishNumber) {
  const Caso<int32_t> casos[] = {
      // nothing to read
      {"", 0},
      {"-", 0},
      {",", 0},
      {"abc", 0},
      // thousands points are passed over, the comma ends the reading
      {"1.234.567", 1234567},
      {"1.234,56", 1234},
      {"12,99", 12},
      {",5", 0},
      {"1,2,3", 1},
      // only a '-' in the first position negates
      {"-12", -12},
      {"--12", -12},
      {" -12", 12},
      {"12-", 12},
      {"1-2", 12},
      {"+7", 7},
      {"-1.000,50", -1000},
      // everything else is passed over
      {"1 000", 1000},
      {"a1b2c3", 123},
      {"1/2", 12},
      {"\xB9"
       "7\xFF",
       7},
      {"7", 7},
      // 32-bit wrap-around
      {"2147483647", kMax32},
      {"2147483648", kMin32},
      {"4294967297", 1},
      {"-2147483648", kMin32},
      {"-2147483649", kMax32},
      {"99999999999999999999", 1661992959},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(NumeroANumero(caso.texto), caso.esperado);
  }
}

TEST(NumeroANumero, ReadsEachDigitAlone) {
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(NumeroANumero(std::string(1, c)), c - '0');
}

TEST(AcumularNumero, CarriesTheValueAndNeverNegates) {
  EXPECT_EQ(AcumularNumero("34,5", 12), 1234);
  EXPECT_EQ(AcumularNumero("-7", 0), 7);
  EXPECT_EQ(AcumularNumero("", -5), -5);
  EXPECT_EQ(AcumularNumero("0", kMin32), 0);  // wraps: -2^31 * 10 = 0 mod 2^32
  EXPECT_EQ(AcumularNumero("8", 214748364), kMin32);
}

TEST(NumeroANumeroDouble, ReadsTheWholePartAsADouble) {
  const Caso<double> casos[] = {
      {"", 0.0},
      {",5", 0.0},
      {"1.234.567,89", 1234567.0},
      {"  12 345 ", 12345.0},
      {"-1.234,56", -1234.0},
      {" -5", 5.0},
      {"12-34", 1234.0},
      {"99999999999", 99999999999.0},
      {"18446744073709551616", 18446744073709551616.0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(NumeroANumeroDouble(caso.texto), caso.esperado);
  }
}

TEST(NumeroANumeroDouble, LoneMinusGivesNegativeZero) {
  EXPECT_TRUE(std::signbit(NumeroANumeroDouble("-")));
  EXPECT_FALSE(std::signbit(NumeroANumeroDouble("")));
}

TEST(NumeroANumeroInt64, ReadsTheWholePartWithWrapAround) {
  const Caso<int64_t> casos[] = {
      {"", 0},
      {"abc", 0},
      {"-0012", -12},
      {"5-", 5},
      {"1.234,56", 1234},
      {"-1.234,56", -1234},
      {"2812345678", 2812345678},
      {"9.223.372.036.854.775.807", kMax64},
      {"9223372036854775808", kMin64},
      {"-9223372036854775808", kMin64},
      {"18446744073709551617", 1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(NumeroANumeroInt64(caso.texto), caso.esperado);
  }
}

using referencia::MismoValor;
using referencia::Reglas;

// A random text of up to `largo` bytes from `alfabeto`.
std::string TextoAlAzar(std::mt19937& azar, const std::string& alfabeto, std::size_t largo) {
  std::uniform_int_distribution<std::size_t> letra(0, alfabeto.size() - 1);
  std::string texto(std::uniform_int_distribution<std::size_t>(0, largo)(azar), ' ');
  for (char& c : texto) c = alfabeto[letra(azar)];
  return texto;
}

TEST(NumeroANumero, TheReadersEqualThePlainOnesOnRandomTexts) {
  // Digits among points, commas, signs and bytes on both sides of '0'-'9' ('/' and ':'), up to
  // 40 bytes: past the 19 bytes after which a 64-bit reading may wrap.
  std::mt19937 azar(20261217);
  const std::string alfabeto = "0123456789999..,-/: \xE9\xFF";
  std::uniform_int_distribution<int32_t> inicial(std::numeric_limits<int32_t>::min());
  for (int i = 0; i < 50000; ++i) {
    const std::string texto = TextoAlAzar(azar, alfabeto, 40);
    SCOPED_TRACE(texto);
    ASSERT_EQ(NumeroANumero(texto), referencia::NumeroANumeroPlano(texto));
    ASSERT_EQ(NumeroANumeroInt64(texto), referencia::NumeroANumeroInt64Plano(texto));
    ASSERT_TRUE(
        MismoValor(NumeroANumeroDouble(texto), referencia::NumeroANumeroDoublePlano(texto)));
    const int32_t valor = inicial(azar);
    ASSERT_EQ(AcumularNumero(texto, valor), referencia::AcumularNumeroPlano(texto, valor));
  }
}

TEST(NumeroANumero, LongTextsEqualThePlainReaders) {
  // Past the first bytes only the last 64 digits before the ',' count (10^64 is a multiple of
  // 2^64): around that count, with digits in front of them, points among them, and a ',' after.
  struct Fila {
    std::string delante;
    std::size_t cifras;  // digits after `delante`, "123456789" over and over
    std::string detras;
  };
  const Fila filas[] = {
      {std::string(30, 'x'), 1, ""},
      {std::string(30, 'x'), 63, ""},
      {std::string(30, 'x'), 64, ""},
      {std::string(30, 'x'), 65, ""},
      {"-987654321987654321 abc", 63, ",9"},
      {"-987654321987654321 abc", 64, ",9"},
      {"-987654321987654321 abc", 65, ",9"},
      {"7.654.321.987.654.321.987", 200, ",12.345"},
      {"7.654.321.987.654.321.987", 5, "eur,3"},
      {"7.654.321.987.654.321.987", 0, ".-.-.-"},
      {std::string(24, '1'), 40, std::string(60, '.') + "25"},
  };
  for (const Fila& fila : filas) {
    std::string texto = fila.delante;
    for (std::size_t i = 0; i < fila.cifras; ++i) texto += static_cast<char>('1' + i % 9);
    texto += fila.detras;
    SCOPED_TRACE(texto);
    EXPECT_EQ(NumeroANumero(texto), referencia::NumeroANumeroPlano(texto));
    EXPECT_EQ(NumeroANumeroInt64(texto), referencia::NumeroANumeroInt64Plano(texto));
    EXPECT_EQ(AcumularNumero(texto, -1234567), referencia::AcumularNumeroPlano(texto, -1234567));
    EXPECT_TRUE(
        MismoValor(NumeroANumeroDouble(texto), referencia::NumeroANumeroDoublePlano(texto)));
  }
  // Random long texts, mostly digits, a ',' now and then.
  std::mt19937 azar(20261218);
  for (int i = 0; i < 5000; ++i) {
    const std::string texto =
        TextoAlAzar(azar, "01234567890123456789.-x", 300) + TextoAlAzar(azar, ",,1.", 3);
    SCOPED_TRACE(texto);
    ASSERT_EQ(NumeroANumeroInt64(texto), referencia::NumeroANumeroInt64Plano(texto));
    ASSERT_EQ(AcumularNumero(texto, i), referencia::AcumularNumeroPlano(texto, i));
  }
}

TEST(NumeroANumeroDouble, RoundsEachStepPast2To53AsThePlainReader) {
  // From 2^53 on a step can round: the reading goes on as the plain one does.
  const std::string casos[] = {
      "9007199254740991",      "9007199254740992",       "9007199254740993",
      "9.007.199.254.740.993", "99999999999999999999",   "123456789012345678901234567890",
      "-18014398509481985",    "0000000000000000000001", "1234567890123456789",
  };
  for (const std::string& texto : casos) {
    SCOPED_TRACE(texto);
    EXPECT_TRUE(
        MismoValor(NumeroANumeroDouble(texto), referencia::NumeroANumeroDoublePlano(texto)));
  }
}

TEST(NumeroANumeroDoubleEx, ReadsDecimalsAndRightGroupedOperators) {
  const Caso<double> casos[] = {
      {"", 0.0},
      {"1.234,56", 1234.56},
      {"0,125", 0.125},
      {"12,5", 12.5},
      {"5,", 5.0},
      {"100 EUR", 100.0},
      // equal precedence, grouped from the right
      {"10-5-2", 7.0},
      {"2*3+4", 14.0},
      {"2+3*4", 14.0},
      {"100*3", 300.0},
      // a leading '-' is an operator with 0 on its left
      {"-5", -5.0},
      {"-5+3", -8.0},
      {"5*-2", -10.0},
      {"5--2", 7.0},
      // a comma adds everything after it, read as a fraction
      {"1,5*2", 2.0},
      {"1,2,3", 3.3},
      {"1,5.3", 54.0},
      // IEEE division by zero
      {"1/0", std::numeric_limits<double>::infinity()},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(NumeroANumeroDoubleEx(caso.texto, 0.0, 0), caso.esperado);
    EXPECT_TRUE(MismoValor(NumeroANumeroDoubleEx(caso.texto, 0.0, 0), Reglas(caso.texto, 0.0, 0)));
  }
  EXPECT_TRUE(std::isnan(NumeroANumeroDoubleEx("0/0", 0.0, 0)));
}

TEST(NumeroANumeroDoubleEx, StartsFromTheCallersValues) {
  EXPECT_EQ(NumeroANumeroDoubleEx("5", 12.0, 0), 125.0);
  EXPECT_EQ(NumeroANumeroDoubleEx("5", 12.0, 1), 12.5);  // a fraction: 125 / 10^1
  EXPECT_EQ(NumeroANumeroDoubleEx("", 7.0, 3), 0.07);
  EXPECT_EQ(NumeroANumeroDoubleEx("+1", 3.0, 0), 4.0);
  EXPECT_EQ(NumeroANumeroDoubleEx(",5", 3.0, 2), 3.5);      // the comma adds the raw digits
  EXPECT_EQ(NumeroANumeroDoubleEx("1", 0.0, kMax32), 0.0);  // no overflow of the counter
}

TEST(NumeroANumeroDoubleEx, EqualsTheRulesOnRandomTexts) {
  std::mt19937 azar(20261215);
  const std::string alfabeto = "0123456789.,+-*/ x";
  std::uniform_int_distribution<std::size_t> letra(0, alfabeto.size() - 1);
  std::uniform_int_distribution<std::size_t> largo(0, 24);
  std::uniform_int_distribution<int32_t> decimales(-2, 4);
  for (int i = 0; i < 20000; ++i) {
    std::string texto;
    for (std::size_t n = largo(azar); n > 0; --n) texto += alfabeto[letra(azar)];
    const int32_t k = decimales(azar);
    SCOPED_TRACE(texto + " k=" + std::to_string(k));
    ASSERT_TRUE(MismoValor(NumeroANumeroDoubleEx(texto, 1.5, k), Reglas(texto, 1.5, k)));
  }
}

TEST(NumeroANumeroDoubleEx, ReadsAmountsAsUsuallyWrittenAsTheRulesDo) {
  // "[-]W[,F]" takes a single pass; past its limits (whole digits from 2^53, more than 15
  // decimals, a second ',' or '-', a point among the decimals, any other byte) the rules go step
  // by step. Both give the rules' double.
  const std::string casos[] = {
      "",
      "-",
      ",",
      "-,",
      "0",
      "-0",
      "0,0",
      "5,",
      ",5",
      "-,5",
      "1.234,56",
      "-1.234,56",
      "999.999,99",
      "0,1",
      "0,29",
      "0,00215",
      "1,000000000000001",
      "1,0000000000000001",
      "0,123456789012345",
      "0,1234567890123456",
      "9007199254740991,5",
      "9007199254740992,5",
      "9.007.199.254.740.993",
      "1234567890123456789,1",
      "12345678901234567890,1",
      "1,2,3",
      "1,5.3",
      "--5",
      "1-2",
      "5,-3",
      "1.2.3,4",
      "1 234,5",
      "+5",
      "12,5*2",
      "1.234,56 \x80",
  };
  for (const std::string& texto : casos) {
    SCOPED_TRACE(texto);
    EXPECT_TRUE(MismoValor(NumeroANumeroDoubleEx(texto, 0.0, 0), Reglas(texto, 0.0, 0)));
  }
  // Only from a fresh start: -0.0, or decimals already counted, go step by step.
  EXPECT_TRUE(MismoValor(NumeroANumeroDoubleEx("0", -0.0, 0), Reglas("0", -0.0, 0)));
  EXPECT_TRUE(MismoValor(NumeroANumeroDoubleEx("25", 0.0, 1), Reglas("25", 0.0, 1)));
}

TEST(NumeroANumeroDoubleEx, EqualsTheRulesOnRandomAmounts) {
  // Mostly amounts as usually written, of every length around the single pass's limits.
  std::mt19937 azar(31415);
  for (int i = 0; i < 50000; ++i) {
    std::string texto = std::uniform_int_distribution<int>(0, 3)(azar) == 0 ? "-" : "";
    texto += TextoAlAzar(azar, "0123456789.", 24);
    if (std::uniform_int_distribution<int>(0, 3)(azar) != 0) {
      texto += ',' + TextoAlAzar(azar, "0123456789", 20);
    }
    if (std::uniform_int_distribution<int>(0, 9)(azar) == 0) texto += TextoAlAzar(azar, ",.-x", 2);
    SCOPED_TRACE(texto);
    ASSERT_TRUE(MismoValor(NumeroANumeroDoubleEx(texto, 0.0, 0), Reglas(texto, 0.0, 0)));
  }
}

TEST(NumeroANumeroDoubleEx, ReadsLongTextsWithoutExhaustingTheStack) {
  // A million operators: the rules nest a million calls deep.
  std::string sumas;
  for (int i = 0; i < 1'000'000; ++i) sumas += "1+";
  sumas += "1";
  EXPECT_EQ(NumeroANumeroDoubleEx(sumas, 0.0, 0), 1'000'001.0);
  // 10-(10-(10-...)) alternates: an odd count of tens gives 10.
  std::string restas;
  for (int i = 0; i < 1'000'000; ++i) restas += "10-";
  restas += "10";
  EXPECT_EQ(NumeroANumeroDoubleEx(restas, 0.0, 0), 10.0);
  // A fraction of four million digits: the digits overflow to infinity, inf / inf is NaN.
  EXPECT_TRUE(std::isnan(NumeroANumeroDoubleEx("0," + std::string(4'000'000, '3'), 0.0, 0)));
}

TEST(Potencia, MultipliesTheBaseExponentTimes) {
  EXPECT_EQ(Potencia(10.0, 3), 1000.0);
  EXPECT_EQ(Potencia(10.0, 0), 1.0);
  EXPECT_EQ(Potencia(10.0, -2), 1.0);
  EXPECT_EQ(Potencia(10.0, 22), 1e22);
  EXPECT_EQ(Potencia(2.0, 10), 1024.0);
  EXPECT_EQ(Potencia(10.0, 400), std::numeric_limits<double>::infinity());
}

TEST(Potencia, FinishesAtOnceOnHugeExponents) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Potencia(10.0, kMax32), kInf);
  EXPECT_EQ(Potencia(-10.0, kMax32), -kInf);  // odd exponent
  EXPECT_EQ(Potencia(-10.0, kMax32 - 1), kInf);
  EXPECT_EQ(Potencia(1.0, kMax32), 1.0);
  EXPECT_EQ(Potencia(-1.0, kMax32), -1.0);
  EXPECT_EQ(Potencia(0.1, kMax32), 0.0);
  EXPECT_TRUE(std::signbit(Potencia(-0.1, kMax32)));
  EXPECT_FALSE(std::signbit(Potencia(-0.1, kMax32 - 1)));
  EXPECT_TRUE(std::isnan(Potencia(std::nan(""), kMax32)));
}

}  // namespace
}  // namespace moneda
