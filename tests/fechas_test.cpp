#include "moneda/fechas.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "moneda/ole_date_time.h"

namespace moneda {
namespace {

// A Date value that reads -1 as its year, month and day.
const COleDateTime kInvalida(2001, 2, 29);

TEST(NombreMes, NamesTheMonthInLowerCase) {
  const std::array<std::string, 12> nombres = {"enero",      "febrero", "marzo",     "abril",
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
  const std::array casos = {
      // the table, first, middle and last
      CasoNumeroAMes{1, "ENERO"},
      CasoNumeroAMes{2, "FEBRERO"},
      CasoNumeroAMes{9, "SEPTIEMBRE"},
      CasoNumeroAMes{12, "DICIEMBRE"},
      // every other number
      CasoNumeroAMes{0, "ERROR"},
      CasoNumeroAMes{13, "ERROR"},
      CasoNumeroAMes{-1, "ERROR"},
      CasoNumeroAMes{INT32_MIN, "ERROR"},
      CasoNumeroAMes{INT32_MAX, "ERROR"},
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
  const std::array casos = {
      CasoMesANumero{"DICIEMBRE", 12},
      CasoMesANumero{"MAYO", 5},
      // no case folding
      CasoMesANumero{"Diciembre", 0},
      CasoMesANumero{"diciembre", 0},
      // no trimming, no prefixes, no partial names
      CasoMesANumero{"ENERO ", 0},
      CasoMesANumero{" ENERO", 0},
      CasoMesANumero{"ENER", 0},
      CasoMesANumero{"ENEROS", 0},
      CasoMesANumero{std::string("ENERO\0", 6), 0},
      // nothing to read
      CasoMesANumero{"", 0},
      CasoMesANumero{"ERROR", 0},
      CasoMesANumero{"SETIEMBRE", 0},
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
  const std::array casos = {
      // day and month filled to two digits
      CasoFecha{COleDateTime(2003, 3, 5), "05/03/2003"},
      CasoFecha{COleDateTime(1999, 12, 25), "25/12/1999"},
      CasoFecha{COleDateTime(2000, 10, 1, 23, 59, 59), "01/10/2000"},
      // the year with as many digits as it has
      CasoFecha{COleDateTime(900, 1, 1), "01/01/900"},
      CasoFecha{COleDateTime(850, 7, 9), "09/07/850"},
      CasoFecha{COleDateTime(100, 1, 1), "01/01/100"},
      CasoFecha{COleDateTime(9999, 12, 31), "31/12/9999"},
      // before the epoch the whole part is the day
      CasoFecha{COleDateTime(-1.75), "29/12/1899"},
      // an invalid date writes its -1s
      CasoFecha{kInvalida, "-1/-1/-1"},
      CasoFecha{COleDateTime(2958466.0), "-1/-1/-1"},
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
  const std::array casos = {
      // the two heads switch exactly between 1999 and 2000
      CasoSufijo{1900, " 1900"},
      CasoSufijo{1905, " 1905"},
      CasoSufijo{1998, " 1998"},
      CasoSufijo{1999, " 1999"},
      CasoSufijo{2000, "l 2000"},
      CasoSufijo{2003, "l 2003"},
      CasoSufijo{2099, "l 2099"},
      // from 2100 on the tens stay 9 and the units go past '9'
      CasoSufijo{2100, "l 209:"},
      CasoSufijo{2165, "l 209{"},
      CasoSufijo{2297, "l 209\xFF"},
      // the codes wrap modulo 256
      CasoSufijo{2298, std::string("l 209\0", 6)},
      CasoSufijo{2346, "l 2090"},
      CasoSufijo{9999, "l 209\x15"},
      // before 1900 the tens go below '0'
      CasoSufijo{1899, " 19/9"},
      CasoSufijo{1890, " 19/0"},
      CasoSufijo{1850, " 19+0"},
      CasoSufijo{100, " 19|0"},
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
