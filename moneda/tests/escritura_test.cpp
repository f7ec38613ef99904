// moneda/tests/escritura_test.cpp: tests of the numbers written as Spanish-style text.
#include "moneda/escritura.h"

#include <gtest/gtest.h>

#include <bit>  // std::bit_cast
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "referencia/escritura_plana.h"

namespace moneda {
namespace {

constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

// A character is not a number: the calls do not compile, while every integer type does, a 32-bit
// one too (it once tied with the deleted character form and was ambiguous).
template <typename Valor>
concept SeFormatea = requires(Valor v) {
  FormatearEntero(v, kSinRelleno, 0);
  FormatearCentesimas(v, kSinRelleno, 0);
};
static_assert(!SeFormatea<char>);
static_assert(SeFormatea<int> && SeFormatea<int32_t> && SeFormatea<int64_t> && SeFormatea<int16_t>);
template <typename Valor>
concept SeEscribeComoTexto = requires(Valor v) {
  EnteroATexto(v);
};
static_assert(!SeEscribeComoTexto<char> && SeEscribeComoTexto<int32_t>);

struct CasoEntero {
  int64_t valor;
  int32_t relleno;
  int32_t ancho;
  std::string esperado;
};

TEST(FormatearEntero, GroupsThousandsAndFillsWithAsterisks) {
  const CasoEntero casos[] = {
      // thousands points
      {0, kSinRelleno, 0, "0"},
      {999, kSinRelleno, 0, "999"},
      {1000, kSinRelleno, 0, "1.000"},
      {1234567, kSinRelleno, 0, "1.234.567"},
      {-1234, kSinRelleno, 0, "-1.234"},
      // only before the 4th, 7th, 10th and 13th digit
      {1234567890123, kSinRelleno, 0, "1.234.567.890.123"},
      {1234567890123456, kSinRelleno, 0, "1234.567.890.123.456"},
      {kMax64, kSinRelleno, 0, "9223372.036.854.775.807"},
      {kMin64, kSinRelleno, 0, "-9223372.036.854.775.808"},
      // the fill counts digits only and goes in front of the sign
      {1234, kConRelleno, 6, "***1.234"},
      {5, kConRelleno, 3, "***5"},
      {-5, kConRelleno, 3, "***-5"},
      {0, kConRelleno, 3, "****0"},
      {123456, kConRelleno, 6, "*123.456"},
      {123456, kConRelleno, 4, "123.456"},
      {5, kConRelleno, 0, "5"},
      {0, kConRelleno, 0, "*0"},
      {5, kConRelleno, -3, "5"},
      // any flag other than 0 writes no fill
      {5, 2, 10, "5"},
      {5, -1, 10, "5"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.esperado);
    EXPECT_EQ(FormatearEntero(caso.valor, caso.relleno, caso.ancho), caso.esperado);
  }
}

TEST(FormatearEntero, ThirtyTwoBitOverloadWidensTheValue) {
  EXPECT_EQ(FormatearEntero(kMin32, kSinRelleno, 0), "-2.147.483.648");
  EXPECT_EQ(FormatearEntero(kMax32, kConRelleno, 12), "***2.147.483.647");
  for (const int32_t valor : {0, 7, -7, 1000, -99999, kMin32, kMax32}) {
    EXPECT_EQ(FormatearEntero(valor, kConRelleno, 8),
              FormatearEntero(int64_t{valor}, kConRelleno, 8));
  }
}

struct CasoImporte {
  double importe;
  int32_t relleno;
  int32_t ancho;
  std::string esperado;
};

TEST(FormatearEntero, EqualsThePlainWriterOnRandomValues) {
  // Every digit count, both signs, with and without a fill that may or may not fit.
  std::mt19937_64 azar(13);
  std::uniform_int_distribution<int> desplazamiento(0, 63);
  std::uniform_int_distribution<int32_t> ancho(-2, 24);
  for (int i = 0; i < 100000; ++i) {
    const auto valor = static_cast<int64_t>(azar() >> desplazamiento(azar));
    const int64_t con_signo = i % 3 == 0 ? -valor : valor;
    const int32_t relleno = i % 2 == 0 ? kConRelleno : kSinRelleno;
    const int32_t a = ancho(azar);
    SCOPED_TRACE(std::to_string(con_signo) + " ancho " + std::to_string(a));
    ASSERT_EQ(FormatearEntero(con_signo, relleno, a),
              referencia::FormatearEnteroPlano(con_signo, relleno, a));
  }
}

TEST(FormatearImporte, WritesTwoDecimalsRoundedHalfAwayFromZero) {
  const CasoImporte casos[] = {
      {1234.5, kConRelleno, 8, "***1.234,50"},
      {0.0, kSinRelleno, 0, "0,00"},
      {0.05, kSinRelleno, 0, "0,05"},
      {0.45, kSinRelleno, 0, "0,45"},
      {0.29, kSinRelleno, 0, "0,29"},
      {10.05, kSinRelleno, 0, "10,05"},
      {1.999, kSinRelleno, 0, "2,00"},
      {0.005, kSinRelleno, 0, "0,01"},
      {-0.005, kSinRelleno, 0, "-0,01"},
      {-1234.567, kSinRelleno, 0, "-1.234,57"},
      {21474836.47, kSinRelleno, 0, "21.474.836,47"},
      {-21474836.48, kSinRelleno, 0, "-21.474.836,48"},
      // a value that rounds to zero has no sign
      {-0.004, kSinRelleno, 0, "0,00"},
      {-0.0, kSinRelleno, 0, "0,00"},
      // the fill counts at least three digits
      {-0.05, kConRelleno, 3, "*-0,05"},
      {0.0, kConRelleno, 5, "***0,00"},
      {12.0, kConRelleno, 3, "12,00"},
      {12.0, kConRelleno, 4, "*12,00"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.esperado);
    EXPECT_EQ(FormatearImporte(caso.importe, caso.relleno, caso.ancho), caso.esperado);
  }
}

TEST(FormatearImporte, GoesOnBeyondThirtyTwoBitsOfHundredths) {
  EXPECT_EQ(FormatearImporte(21474836.48, kSinRelleno, 0), "21.474.836,48");
  EXPECT_EQ(FormatearImporte(123456789.0, kSinRelleno, 0), "123.456.789,00");
  EXPECT_EQ(FormatearImporte(-1e15, kSinRelleno, 0), "-1.000.000.000.000.000,00");
  EXPECT_EQ(FormatearImporte(1e12, kConRelleno, 15), "*1.000.000.000.000,00");
}

TEST(FormatearImporte, WritesTheWholeRangeOfSixtyFourBitHundredths) {
  // -2^63 / 100 as a double times 100 rounds to -2^63 hundredths exactly: the first figure of the
  // range. 2^63 hundredths is just beyond the other end.
  EXPECT_EQ(FormatearImporte(-0x1p63 / 100, kSinRelleno, 0), "-92.233.720.368.547.758,08");
  EXPECT_EQ(FormatearImporte(-0x1p63 / 100, kConRelleno, 19), "*-92.233.720.368.547.758,08");
  EXPECT_EQ(FormatearImporte(0x1p63 / 100, kSinRelleno, 0), "");
}

TEST(FormatearImporte, EqualsThePlainWriterOnRandomAmounts) {
  // Log-uniform magnitudes up to 10^18, where the range ends; halves of a hundredth, which the
  // rounding takes away from zero; and any bit pattern.
  std::mt19937_64 azar(100);
  std::uniform_real_distribution<double> exponente(-4.0, 18.0);
  std::uniform_int_distribution<int64_t> medias(-2'000'000'000, 2'000'000'000);
  std::uniform_int_distribution<int32_t> ancho(-2, 30);
  for (int i = 0; i < 100000; ++i) {
    double importe = 0.0;
    switch (i % 3) {
      case 0: importe = std::pow(10.0, exponente(azar)) * (i % 2 == 0 ? 1 : -1); break;
      case 1: importe = (static_cast<double>(medias(azar)) + 0.5) / 100.0; break;
      default: importe = std::bit_cast<double>(azar()); break;
    }
    const int32_t relleno = i % 2 == 0 ? kConRelleno : kSinRelleno;
    const int32_t a = ancho(azar);
    SCOPED_TRACE(DoubleATexto(importe) + " ancho " + std::to_string(a));
    ASSERT_EQ(FormatearImporte(importe, relleno, a),
              referencia::FormatearImportePlano(importe, relleno, a));
  }
}

TEST(FormatearImporte, GivesTheEmptyTextWhenThereIsNoAmountToWrite) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (const double importe : {kInf, -kInf, std::nan(""), 1e17, -1e300}) {
    SCOPED_TRACE(importe);
    EXPECT_EQ(FormatearImporte(importe, kConRelleno, 10), "");
  }
}

struct CasoCentesimas {
  int64_t centesimas;
  int32_t relleno;
  int32_t ancho;
  std::string esperado;
};

TEST(FormatearCentesimas, WritesEveryHundredthExactly) {
  const CasoCentesimas casos[] = {
      {0, kSinRelleno, 0, "0,00"},
      {5, kSinRelleno, 0, "0,05"},
      {-5, kConRelleno, 3, "*-0,05"},
      {123450, kConRelleno, 8, "***1.234,50"},
      {-100, kSinRelleno, 0, "-1,00"},
      // sixteen whole digits and two decimals, where a double would lose the last cent
      {4174876113259227, kSinRelleno, 0, "41.748.761.132.592,27"},
      {999999999999999999, kSinRelleno, 0, "9.999.999.999.999.999,99"},
      {-9007199254740993, kSinRelleno, 0, "-90.071.992.547.409,93"},
      // both ends of the range
      {kMax64, kSinRelleno, 0, "92.233.720.368.547.758,07"},
      {kMin64, kSinRelleno, 0, "-92.233.720.368.547.758,08"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.centesimas);
    EXPECT_EQ(FormatearCentesimas(caso.centesimas, caso.relleno, caso.ancho), caso.esperado);
  }
}

// An int literal and a 32-bit variable choose the 64-bit routine, as the header's examples call it.
TEST(FormatearCentesimas, TakesA32BitValue) {
  const int32_t centesimas = -5;
  EXPECT_EQ(FormatearCentesimas(123450, kConRelleno, 8), "***1.234,50");
  EXPECT_EQ(FormatearCentesimas(centesimas, kConRelleno, 3), "*-0,05");
  EXPECT_EQ(FormatearEntero(int32_t{1234}, kConRelleno, 6), "***1.234");
}

TEST(FormatearCentesimas, IsWhatFormatearImporteWritesOfTheRoundedAmount) {
  // Hundredths that a double holds exactly, over the digit counts that change the separators.
  for (int64_t h = 1; h < int64_t{1} << 50; h = h * 3 + 1) {
    for (const int64_t centesimas : {h, -h}) {
      SCOPED_TRACE(centesimas);
      const double importe = static_cast<double>(centesimas) / 100;
      EXPECT_EQ(FormatearCentesimas(centesimas, kConRelleno, 12),
                FormatearImporte(importe, kConRelleno, 12));
    }
  }
}

TEST(Relleno, BuildsAWideFillAtItsOwnSize) {
  // The fill written first and the figure appended would take the doubled room of a growing string,
  // and twice the memory on a width of 2^31 - 1.
  constexpr int32_t kAncho = 100000;
  struct Caso {
    const char* nombre;
    std::string resultado;
    std::size_t asteriscos;  // the width less the digits, plus one
  };
  const Caso casos[] = {
      Caso{"FormatearEntero", FormatearEntero(1234, kConRelleno, kAncho), kAncho - 3},
      Caso{"FormatearImporte", FormatearImporte(1234.5, kConRelleno, kAncho), kAncho - 5},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(caso.resultado.find_first_not_of('*'), caso.asteriscos);
    EXPECT_LT(caso.resultado.capacity(), caso.resultado.size() + 16);  // an allocator's rounding
  }
}

TEST(EnteroATexto, WritesPlainDigits) {
  EXPECT_EQ(EnteroATexto(0), "0");
  EXPECT_EQ(EnteroATexto(7), "7");
  EXPECT_EQ(EnteroATexto(2004), "2004");
  EXPECT_EQ(EnteroATexto(kMax32), "2147483647");
}

TEST(EnteroATexto, WritesANegativeValueWithItsSign) {
  EXPECT_EQ(EnteroATexto(-1), "-1");
  EXPECT_EQ(EnteroATexto(kMin32), "-2147483648");
}

struct CasoDouble {
  double valor;
  std::string esperado;
};

TEST(DoubleATexto, WritesEveryDigitOfTheFraction) {
  const CasoDouble casos[] = {
      {3.0, "3,"},
      {12.0, "12,"},
      {0.5, ",5"},
      {-2.25, "-2,25"},
      {0.0, "0"},
      {-0.0, "0"},
      {0.1, ",1"},
      {1.1, "1,100000000000000088817841970012523233890533447265625"},
      {12.34, "12,339999999999999857891452847979962825775146484375"},
      {0.03125, ",03125"},
      {1e22, "10000000000000000000000,"},
      {9007199254740993.0, "9007199254740992,"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.esperado);
    EXPECT_EQ(DoubleATexto(caso.valor), caso.esperado);
  }
}

TEST(DoubleATexto, RoundsEachProductByTenToDouble) {
  // Each product is rounded before its digit is taken: 0.29 * 10 is 2.9 exactly as a double, so
  // the fraction ends. A wider product (the x87 unit) would give ",28" and a digit of ten.
  const CasoDouble casos[] = {
      CasoDouble{0.29, ",29"}, CasoDouble{0.03, ",03"}, CasoDouble{0.06, ",06"},
      CasoDouble{0.09, ",09"}, CasoDouble{0.19, ",19"}, CasoDouble{0.30, ",3"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.esperado);
    EXPECT_EQ(DoubleATexto(caso.valor), caso.esperado);
  }
}

TEST(DoubleATexto, WritesTheExtremesInFull) {
  const std::string mayor = DoubleATexto(std::numeric_limits<double>::max());
  EXPECT_EQ(mayor.size(), 310u);  // 309 whole digits and the comma
  EXPECT_EQ(mayor.substr(0, 6), "179769");
  const std::string menor = DoubleATexto(std::numeric_limits<double>::denorm_min());
  // The products by 10 round once the digits outgrow the double: far fewer than 1074 digits.
  EXPECT_LE(menor.size(), 1075u);
  EXPECT_EQ(menor.substr(0, 325), "," + std::string(323, '0') + "4");
}

TEST(DoubleATexto, WritesTheExactDigitsWhereEveryProductByTenIsExact) {
  // Fifty-three random bits times 2^e, e from -49 to 60: a fraction of at most 49 bits, whose
  // products by 10 the double holds exactly, and whole numbers of up to 34 digits.
  std::mt19937_64 azar(1074);
  std::uniform_int_distribution<int> exponente(-49, 60);
  for (int i = 0; i < 20000; ++i) {
    const double valor = std::ldexp(static_cast<double>(azar() >> 11), exponente(azar));
    const double con_signo = i % 2 == 0 ? valor : -valor;
    SCOPED_TRACE(referencia::DecimalExacto(con_signo));
    ASSERT_EQ(DoubleATexto(con_signo), referencia::DecimalExacto(con_signo));
  }
}

TEST(DoubleATexto, NonFiniteValuesAreNotNumbers) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(DoubleATexto(kInf), "inf");
  EXPECT_EQ(DoubleATexto(-kInf), "-inf");
  EXPECT_EQ(DoubleATexto(std::nan("")), "nan");
}

}  // namespace
}  // namespace moneda
