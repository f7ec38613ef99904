// moneda/tests/fechas_test.cpp: tests of the month names and of the dates written with digits.
#include "moneda/fechas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "moneda/ole_date_time.h"

namespace moneda {
namespace {

// A Date value that reads -1 as its year, month and day.
const COleDateTime kInvalida(2001, 2, 29);

TEST(NombreMes, NamesTheMonthInLowerCase) {
  const std::string nombres[] = {"enero",      "febrero", "marzo",     "abril",
                                 "mayo",       "junio",   "julio",     "agosto",
                                 "septiembre", "octubre", "noviembre", "diciembre"};
  for (int32_t mes = 1; mes <= 12; ++mes) {
    SCOPED_TRACE(mes);
    const auto& nombre = nombres[static_cast<std::size_t>(mes - 1)];
    EXPECT_EQ(NombreMes(COleDateTime(2003, mes, 1)), nombre);
    EXPECT_EQ(NombreMes(COleDateTime(850, mes, 28, 23, 59, 59)), nombre);
  }
  EXPECT_EQ(NombreMes(COleDateTime(1998, 8, 31)), "agosto");
}

TEST(NombreMes, WritesTheErrorTextForAnInvalidDate) {
  EXPECT_EQ(NombreMes(kInvalida), "--- ERROR EN MES ---");
  EXPECT_EQ(NombreMes(COleDateTime(-657435.0)), "--- ERROR EN MES ---");
}

struct CasoNumeroAMes {
  int32_t mes;
  std::string esperado;
};

// A character is not a number: the call does not compile, while an integer does.
template <typename Valor>
concept NombraMes = requires(Valor v) {
  NumeroAMes(v);
};
static_assert(!NombraMes<char> && NombraMes<int32_t>);

TEST(NumeroAMes, NamesMonthsOneToTwelveInUpperCase) {
  const CasoNumeroAMes casos[] = {
      // the table, first, middle and last
      {1, "ENERO"},
      {2, "FEBRERO"},
      {9, "SEPTIEMBRE"},
      {12, "DICIEMBRE"},
      // every other number
      {0, "ERROR"},
      {13, "ERROR"},
      {-1, "ERROR"},
      {INT32_MIN, "ERROR"},
      {INT32_MAX, "ERROR"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.mes);
    EXPECT_EQ(NumeroAMes(caso.mes), caso.esperado);
  }
}

TEST(MesANumero, ReadsBackEveryName) {
  for (int32_t mes = 1; mes <= 12; ++mes) EXPECT_EQ(MesANumero(NumeroAMes(mes)), mes);
}

struct CasoMesANumero {
  std::string nombre;
  int32_t esperado;
};

TEST(MesANumero, MatchesTheWholeNameExactly) {
  const CasoMesANumero casos[] = {
      {"DICIEMBRE", 12},
      {"MAYO", 5},
      // no case folding
      {"Diciembre", 0},
      {"diciembre", 0},
      // no trimming, no prefixes, no partial names
      {"ENERO ", 0},
      {" ENERO", 0},
      {"ENER", 0},
      {"ENEROS", 0},
      {std::string("ENERO\0", 6), 0},
      // nothing to read
      {"", 0},
      {"ERROR", 0},
      {"SETIEMBRE", 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(MesANumero(caso.nombre), caso.esperado);
  }
}

struct CasoFecha {
  COleDateTime fecha;
  std::string esperado;
};

TEST(FechaATexto, WritesDayMonthAndYearWithSlashes) {
  const CasoFecha casos[] = {
      // day and month filled to two digits
      {COleDateTime(2003, 3, 5), "05/03/2003"},
      {COleDateTime(1999, 12, 25), "25/12/1999"},
      {COleDateTime(2000, 10, 1, 23, 59, 59), "01/10/2000"},
      // the year with as many digits as it has
      {COleDateTime(900, 1, 1), "01/01/900"},
      {COleDateTime(850, 7, 9), "09/07/850"},
      {COleDateTime(100, 1, 1), "01/01/100"},
      {COleDateTime(9999, 12, 31), "31/12/9999"},
      // before the epoch the whole part is the day
      {COleDateTime(-1.75), "29/12/1899"},
      // an invalid date writes its -1s
      {kInvalida, "-1/-1/-1"},
      {COleDateTime(2958466.0), "-1/-1/-1"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.esperado);
    EXPECT_EQ(FechaATexto(caso.fecha), caso.esperado);
  }
}

struct CasoSufijo {
  int32_t anio;
  std::string esperado;
};

TEST(SufijoAnio, WritesTheYearThatFollowsDe) {
  const CasoSufijo casos[] = {
      // the two heads switch exactly between 1999 and 2000
      {1900, " 1900"},
      {1905, " 1905"},
      {1998, " 1998"},
      {1999, " 1999"},
      {2000, "l 2000"},
      {2003, "l 2003"},
      {2099, "l 2099"},
      // from 2100 on the tens stay 9 and the units go past '9'
      {2100, "l 209:"},
      {2165, "l 209{"},
      {2297, "l 209\xFF"},
      // the codes wrap modulo 256
      {2298, std::string("l 209\0", 6)},
      {2346, "l 2090"},
      {9999, "l 209\x15"},
      // before 1900 the tens go below '0'
      {1899, " 19/9"},
      {1890, " 19/0"},
      {1850, " 19+0"},
      {100, " 19|0"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.anio);
    EXPECT_EQ(SufijoAnio(COleDateTime(caso.anio, 6, 15)), caso.esperado);
  }
}

TEST(SufijoAnio, ReadsAnInvalidDateAsTheYearMinusOne) {
  EXPECT_EQ(SufijoAnio(kInvalida), " 19q9");
}

}  // namespace
}  // namespace moneda
