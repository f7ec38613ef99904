// moneda/tests/cmoneda_test.cpp: tests of CMoneda, an amount of money in whole euro cents.
#include "moneda/cmoneda.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdlib>  // std::getenv
#include <string>
#include <type_traits>

#include "moneda/escritura.h"  // kConRelleno, kSinRelleno
#include "moneda/letras.h"     // the case codes

namespace moneda {
namespace {

static_assert(std::has_virtual_destructor_v<CMoneda>);
static_assert(std::is_copy_constructible_v<CMoneda> && std::is_copy_assignable_v<CMoneda>);

struct CasoEntero {
  int32_t entrada;
  int32_t esperado;
};

TEST(CMoneda, HoldsItsCentsAndCopies) {
  EXPECT_EQ(CMoneda().Centimos(), 0);
  CMoneda importe(INT32_MIN);
  const CMoneda copia(importe);
  importe.AsignarCentimos(123456);
  EXPECT_EQ(importe.Centimos(), 123456);
  EXPECT_EQ(copia.Centimos(), INT32_MIN);
  EXPECT_EQ(importe.Euros(), 1234.56);
  EXPECT_EQ(copia.Euros(), -21474836.48);
}

TEST(CMoneda, PesetasRoundsHalvesUpAndTruncatesNegatives) {
  constexpr CasoEntero kCasos[] = {
      {0, 0},
      {100, 166},
      {601, 1000},
      {1, 2},
      {-1, -1},
      {-601, -999},
      // The class covers -1 290 663 667 to 1 290 663 666 cents; beyond, the pesetas saturate.
      {1290663666, INT32_MAX},
      {-1290663667, INT32_MIN},
      {1290663667, INT32_MAX},
      {-1290663668, INT32_MIN},
      {INT32_MAX, INT32_MAX},
      {INT32_MIN, INT32_MIN},
  };
  for (const CasoEntero& c : kCasos) {
    SCOPED_TRACE(testing::Message() << c.entrada << " cents");
    EXPECT_EQ(CMoneda(c.entrada).Pesetas(), c.esperado);
  }
}

TEST(CMoneda, AsignarPesetasRoundsToTheCent) {
  constexpr CasoEntero kCasos[] = {
      {0, 0},
      {1, 1},
      {-1, 0},
      {166, 100},
      {1000, 601},
      {-1000, -601},
      {INT32_MAX, 1290663666},
      {INT32_MIN, -1290663666},
  };
  for (const CasoEntero& c : kCasos) {
    SCOPED_TRACE(testing::Message() << c.entrada << " pesetas");
    CMoneda importe(77);
    importe.AsignarPesetas(c.entrada);
    EXPECT_EQ(importe.Centimos(), c.esperado);
  }
}

TEST(CMoneda, AsignarTextoReadsEurosWithUpToTwoDecimals) {
  struct Caso {
    std::string texto;
    int32_t centimos;
  };
  const Caso kCasos[] = {
      // Whole euros and decimals; '.' and ',' are both the decimal separator.
      {"12", 1200},
      {"12,5", 1250},
      {"12.34", 1234},
      {"12,", 1200},
      {"", 0},
      {"-12", -1200},
      {"-", 0},
      {"1-2", -1200},
      {"  16.00000", 1600},
      // Rounding on the character after the second decimal, halves away from zero.
      {"12,345", 1235},
      {"12,344", 1234},
      {"  -1.97600", -198},
      {"-0,005", -1},
      {"1,23A", 124},  // any byte from 0x35 to 0x7F rounds up
      {"1,23\x7F", 124},
      {"1,23\x80", 123},
      {"1,23/", 123},
      // The first separator is the decimal one; the reader stops two characters later.
      {"1.234,56", 123},
      {"12, 5", 125},   // a blank uses up a decimal place
      {"1,2,3", 1230},  // a second separator starts the count of two again
      {"12,5-", -125},  // a '-' after the separator uses up a decimal place
      // An unknown character with no separator after it leaves the digits unscaled.
      {"12 EUR", 12},
      {"EUR 12,50", 1250},
      {"1/2", 12},
      {"\t12", 12},
      {"\xE9"
       "12",
       12},
      {std::string("12\0", 3), 12},
      // ... unless the text goes on for more than 92 characters after it.
      {"x" + std::string(90, ' ') + "12", 12},
      {"x" + std::string(91, ' ') + "12", 1200},
      // Beyond the 32-bit range of cents the amount saturates.
      {"21474836,47", INT32_MAX},
      {"21474836,48", INT32_MAX},
      {"-21474836,48", INT32_MIN},
      {"-21474836,49", INT32_MIN},
      {"99999999999", INT32_MAX},
      {"-" + std::string(400, '9'), INT32_MIN},
      {"2147483648 EUR", INT32_MAX},
      {"-2147483649 EUR", INT32_MIN},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.texto);
    CMoneda importe(77);
    importe.AsignarTexto(c.texto);
    EXPECT_EQ(importe.Centimos(), c.centimos);
  }
}

struct CasoLetras {
  int32_t centimos;
  int32_t caso;
  const char* esperado;
};

TEST(CMoneda, EurosEnLetras) {
  constexpr CasoLetras kCasos[] = {
      {123456, kCasoTalCual,
       " Mil Doscientos Treinta y Cuatro Euros con Cincuenta y Seis Centimos"},
      {123456, kCasoMayusculas,
       " MIL DOSCIENTOS TREINTA Y CUATRO EUROS CON CINCUENTA Y SEIS CENTIMOS"},
      {123456, kCasoMinusculas,
       " mil doscientos treinta y cuatro euros con cincuenta y seis centimos"},
      {0, kCasoTalCual, " Cero Euros"},
      {29, kCasoTalCual, " Cero Euros con Veintinueve Centimos"},
      {-29, kCasoTalCual, " Menos Cero Euros con Veintinueve Centimos"},
      {-29, kCasoMayusculas, " MENOS CERO EUROS CON VEINTINUEVE CENTIMOS"},
      {100, kCasoTalCual, " Un Euros"},
      {101, kCasoTalCual, " Un Euros con Un Centimos"},
      {2100000, kCasoTalCual, " veintiun Mil Euros"},
      {1600, kCasoMayusculas, " DIECIS\xE9IS EUROS"},
      {INT32_MAX, kCasoTalCual,
       " veintiun Millones cuatrocientos setenta y cuatro Mil Ochocientos Treinta y Seis Euros "
       "con Cuarenta y Siete Centimos"},
      {INT32_MIN, kCasoMinusculas,
       " menos veintiun millones cuatrocientos setenta y cuatro mil ochocientos treinta y seis "
       "euros con cuarenta y ocho centimos"},
  };
  for (const CasoLetras& c : kCasos) {
    SCOPED_TRACE(testing::Message() << c.centimos << " cents, case " << c.caso);
    EXPECT_EQ(CMoneda(c.centimos).EurosEnLetras(c.caso), c.esperado);
  }
}

TEST(CMoneda, PesetasEnLetras) {
  constexpr CasoLetras kCasos[] = {
      {100, kCasoTalCual, " Ciento Sesenta y Seis Pesetas"},
      {601, kCasoTalCual, " Mil Pesetas"},
      {1, kCasoTalCual, " Dos Pesetas"},
      {-1, kCasoTalCual, " Menos Una Pesetas"},
      {-1, kCasoMayusculas, " MENOS UNA PESETAS"},
      {-1, kCasoMinusculas, " menos una pesetas"},
      {0, kCasoTalCual, " Cero Pesetas"},
      {120203, kCasoTalCual, " doscientas Mil Una Pesetas"},
      {12621, kCasoTalCual, " veintiuna Mil Pesetas"},
      // Beyond the 32-bit range of Pesetas() the exact amount is written.
      {INT32_MAX, kCasoMinusculas,
       " tres mil quinientos setenta y tres millones ciento doce mil ciento cuarenta y una "
       "pesetas"},
      {INT32_MIN, kCasoMinusculas,
       " menos tres mil quinientos setenta y tres millones ciento doce mil ciento cuarenta y dos "
       "pesetas"},
  };
  for (const CasoLetras& c : kCasos) {
    SCOPED_TRACE(testing::Message() << c.centimos << " cents, case " << c.caso);
    EXPECT_EQ(CMoneda(c.centimos).PesetasEnLetras(c.caso), c.esperado);
  }
}

TEST(CMoneda, FormatearEurosYPesetas) {
  struct Caso {
    int32_t centimos;
    int32_t relleno;
    int32_t ancho;
    const char* euros;
    const char* pesetas;
  };
  constexpr Caso kCasos[] = {
      {123450, kConRelleno, 8, "***1.234,50", "***205.404"},
      {601, kSinRelleno, 0, "6,01", "1.000"},
      {-601, kConRelleno, 5, "***-6,01", "***-999"},
      {5, kSinRelleno, 10, "0,05", "8"},
      // Beyond the 32-bit range of Pesetas() the exact amount is written.
      {INT32_MAX, kSinRelleno, 0, "21.474.836,47", "3.573.112.141"},
      {INT32_MIN, kSinRelleno, 0, "-21.474.836,48", "-3.573.112.142"},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(testing::Message() << c.centimos << " cents, " << c.relleno << ", " << c.ancho);
    const CMoneda importe(c.centimos);
    EXPECT_EQ(importe.FormatearEuros(c.relleno, c.ancho), c.euros);
    EXPECT_EQ(importe.FormatearPesetas(c.relleno, c.ancho), c.pesetas);
  }
}

TEST(CMoneda, SumSaturatesAtThe32BitRange) {
  struct Caso {
    int32_t a;
    int32_t b;
    int32_t suma;
  };
  constexpr Caso kCasos[] = {
      {150, -200, -50},           {INT32_MAX, INT32_MIN, -1},        {INT32_MAX, 1, INT32_MAX},
      {INT32_MIN, -1, INT32_MIN}, {INT32_MIN, INT32_MIN, INT32_MIN},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(testing::Message() << c.a << " + " << c.b);
    EXPECT_EQ((CMoneda(c.a) + CMoneda(c.b)).Centimos(), c.suma);
  }
}

TEST(CMoneda, PercentagesRoundToTheCentHalvesAway) {
  struct Caso {
    int32_t centimos;
    int32_t dieciseis;
    int32_t menos_quince;
  };
  constexpr Caso kCasos[] = {
      {10000, 1600, -1500},
      {1234, 197, -185},
      {1235, 198, -185},
      {-1235, -198, 185},
      {4, 1, -1},
      {3, 0, 0},
      {-4, -1, 1},
      {0, 0, 0},
      {INT32_MAX, 343597384, -322122547},
      {INT32_MIN, -343597384, 322122547},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(testing::Message() << c.centimos << " cents");
    EXPECT_EQ(CMoneda(c.centimos).DieciseisPorCiento().Centimos(), c.dieciseis);
    EXPECT_EQ(CMoneda(c.centimos).MenosQuincePorCiento().Centimos(), c.menos_quince);
  }
}

// Sets a locale for the life of the object and puts the previous one back.
class LocaleDePrueba {
 public:
  explicit LocaleDePrueba(const char* nombre) : anterior_(std::setlocale(LC_ALL, nullptr)) {
    puesto_ = std::setlocale(LC_ALL, nombre) != nullptr;
  }
  ~LocaleDePrueba() { std::setlocale(LC_ALL, anterior_.c_str()); }
  LocaleDePrueba(const LocaleDePrueba&) = delete;
  LocaleDePrueba& operator=(const LocaleDePrueba&) = delete;

  [[nodiscard]] bool Puesto() const { return puesto_; }

 private:
  std::string anterior_;
  bool puesto_ = false;
};

TEST(CMoneda, PercentagesDoNotDependOnTheLocale) {
  // Pashto (Afghanistan) in glibc: its decimal point is U+066B, neither '.' nor ','. tools/setup
  // generates it; CI must have it, elsewhere the test is skipped without it. Windows names no
  // such locale (Wine's Pashto writes ','); there only a user's own decimal symbol is one.
#ifdef _WIN32
  GTEST_SKIP() << "no locale of Windows has a decimal point other than '.' or ','";
#endif
  const LocaleDePrueba pashto("ps_AF.UTF-8");
  if (!pashto.Puesto()) {
    const char* const ci = std::getenv("CI");
    if (ci != nullptr && std::string(ci) == "true") FAIL() << "the locale ps_AF.UTF-8 is missing";
    GTEST_SKIP() << "the locale ps_AF.UTF-8 is missing (tools/setup generates it)";
  }
  const std::string punto = std::localeconv()->decimal_point;
  ASSERT_NE(punto, ".");
  ASSERT_NE(punto, ",");
  EXPECT_EQ(CMoneda(1234).DieciseisPorCiento().Centimos(), 197);
  EXPECT_EQ(CMoneda(1234).MenosQuincePorCiento().Centimos(), -185);
  EXPECT_EQ(CMoneda(-1235).DieciseisPorCiento().Centimos(), -198);
}

}  // namespace
}  // namespace moneda
