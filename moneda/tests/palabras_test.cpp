// moneda/tests/palabras_test.cpp: tests of NumeroEnPalabras, EurosEnPalabras, PesetasEnPalabras and
// FechaEnPalabras, today's words. ICU's spell-out checks them too, in icu/.
#include "moneda/palabras.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "detail/en_windows1252.h"  // En1252
#include "moneda/cmoneda.h"
#include "moneda/letras.h"
#include "moneda/ole_date_time.h"
#include "referencia/palabras_plano.h"

namespace moneda {
namespace {

// A character is not a number: the call does not compile, while the integer types do.
template <typename Valor>
concept SeEscribeEnPalabras = requires(Valor v) {
  NumeroEnPalabras(v);
};
static_assert(!SeEscribeEnPalabras<char>);
static_assert(SeEscribeEnPalabras<int> && SeEscribeEnPalabras<int64_t>);

// One row of a case table. The expected text is a const char* so that the tables can stay
// constexpr.
struct CasoNumero {
  int64_t valor;
  Genero genero;
  Mayusculas mayusculas;
  const char* esperado;
};

// SCOPED_TRACE labels each failure with the call. The enums are cast to int so they can be
// streamed. EXPECT_EQ goes on after a mismatch, so one run reports every wrong row of a table.
void Comprobar(const CasoNumero& c) {
  SCOPED_TRACE(testing::Message() << "NumeroEnPalabras(" << c.valor << ", "
                                  << static_cast<int>(c.genero) << ", "
                                  << static_cast<int>(c.mayusculas) << ")");
  EXPECT_EQ(NumeroEnPalabras(c.valor, c.genero, c.mayusculas), c.esperado);
}

// Short names that keep each table row on one line.
constexpr Genero kCompleto = Genero::masculino_completo;
constexpr Genero kMasculino = Genero::masculino;
constexpr Genero kFemenino = Genero::femenino;
constexpr Mayusculas kNinguna = Mayusculas::ninguna;
constexpr Mayusculas kPrimera = Mayusculas::primera;
constexpr Mayusculas kTodas = Mayusculas::todas;

// The gender reaches the count of thousands as well: 201000 comes out as "doscientas una mil" in
// the feminine but "doscientos un mil" in the counting form, because "mil" takes the form of a
// noun.
TEST(NumeroEnPalabras, WritesTheAccentsAndTheGender) {
  constexpr CasoNumero kCasos[] = {
      {0, kCompleto, kNinguna, "cero"},
      // One and twenty-one: alone, before a masculine noun, before a feminine one.
      {1, kCompleto, kNinguna, "uno"},
      {1, kMasculino, kNinguna, "un"},
      {1, kFemenino, kNinguna, "una"},
      {21, kCompleto, kNinguna, "veintiuno"},
      {21, kMasculino, kNinguna, "veintiún"},
      {21, kFemenino, kNinguna, "veintiuna"},
      {31, kMasculino, kNinguna, "treinta y un"},
      {101, kCompleto, kNinguna, "ciento uno"},
      // The accents of 16, 22, 23 and 26.
      {16, kCompleto, kNinguna, "dieciséis"},
      {22, kMasculino, kNinguna, "veintidós"},
      {23, kFemenino, kNinguna, "veintitrés"},
      {26, kCompleto, kNinguna, "veintiséis"},
      // Hundreds: cien alone, ciento before more; the feminine hundreds.
      {100, kCompleto, kNinguna, "cien"},
      {999, kCompleto, kNinguna, "novecientos noventa y nueve"},
      {999, kFemenino, kNinguna, "novecientas noventa y nueve"},
      {2345, kCompleto, kNinguna, "dos mil trescientos cuarenta y cinco"},
      // Thousands: no word for one thousand; the count apocopated, or feminine.
      {1000, kCompleto, kNinguna, "mil"},
      {1001, kCompleto, kNinguna, "mil uno"},
      {21000, kCompleto, kNinguna, "veintiún mil"},
      {21000, kFemenino, kNinguna, "veintiuna mil"},
      {200000, kFemenino, kNinguna, "doscientas mil"},
      {200000, kMasculino, kNinguna, "doscientos mil"},
      {201000, kFemenino, kNinguna, "doscientas una mil"},
      {201000, kCompleto, kNinguna, "doscientos un mil"},
  };
  for (const CasoNumero& c : kCasos) Comprobar(c);
}

// Millón, billón and trillón are masculine nouns, so their count is apocopated even in the
// feminine. For example, 201000000 in the feminine still gives "doscientos un millones", while the
// part below a million does turn feminine (1234567). INT64_MIN ends in "ocho" because its
// magnitude is one more than INT64_MAX's.
TEST(NumeroEnPalabras, WritesTheLongScale) {
  constexpr CasoNumero kCasos[] = {
      {1000000, kCompleto, kNinguna, "un millón"},
      {1000000, kFemenino, kNinguna, "un millón"},
      {1000001, kCompleto, kNinguna, "un millón uno"},
      {2000000, kCompleto, kNinguna, "dos millones"},
      {21000000, kFemenino, kNinguna, "veintiún millones"},
      {201000000, kFemenino, kNinguna, "doscientos un millones"},
      {1000000000, kCompleto, kNinguna, "mil millones"},
      {21000000000, kCompleto, kNinguna, "veintiún mil millones"},
      {1234567, kFemenino, kNinguna,
       "un millón doscientas treinta y cuatro mil quinientas sesenta y siete"},
      {1000000000000, kCompleto, kNinguna, "un billón"},
      {1000001000000, kCompleto, kNinguna, "un billón un millón"},
      {2000000000021, kFemenino, kNinguna, "dos billones veintiuna"},
      {21000000000000, kCompleto, kNinguna, "veintiún billones"},
      {1000000000000000, kCompleto, kNinguna, "mil billones"},
      {999999999999999999, kCompleto, kNinguna,
       "novecientos noventa y nueve mil novecientos noventa y nueve billones novecientos noventa "
       "y nueve mil novecientos noventa y nueve millones novecientos noventa y nueve mil "
       "novecientos noventa y nueve"},
      // From 10^18 on, trillones, where ICU writes the digits.
      {1000000000000000000, kCompleto, kNinguna, "un trillón"},
      {INT64_MAX, kCompleto, kNinguna,
       "nueve trillones doscientos veintitrés mil trescientos setenta y dos billones treinta y "
       "seis mil ochocientos cincuenta y cuatro millones setecientos setenta y cinco mil "
       "ochocientos siete"},
      {INT64_MIN, kCompleto, kNinguna,
       "menos nueve trillones doscientos veintitrés mil trescientos setenta y dos billones "
       "treinta y seis mil ochocientos cincuenta y cuatro millones setecientos setenta y cinco "
       "mil ochocientos ocho"},
  };
  for (const CasoNumero& c : kCasos) Comprobar(c);
}

// Upper case reaches the accented letters too (é, ú and ó become É, Ú and Ó). The first-letter
// form capitalises "Menos" when the value is negative, and "Cero" when it is zero.
TEST(NumeroEnPalabras, CapitalsKeepTheAccents) {
  constexpr CasoNumero kCasos[] = {
      {16, kCompleto, kTodas, "DIECISÉIS"},
      {21, kMasculino, kTodas, "VEINTIÚN"},
      {-1000000, kCompleto, kTodas, "MENOS UN MILLÓN"},
      {2345, kCompleto, kPrimera, "Dos mil trescientos cuarenta y cinco"},
      {-5, kCompleto, kPrimera, "Menos cinco"},
      {0, kFemenino, kPrimera, "Cero"},
      {0, kFemenino, kTodas, "CERO"},
      {-16, kMasculino, kTodas, "MENOS DIECISÉIS"},
  };
  for (const CasoNumero& c : kCasos) Comprobar(c);
}

TEST(NumeroEnPalabras, DefaultsToTheCountingFormInLowerCase) {
  // With no gender and no capitals given, the result is the counting form in lower case:
  // "veintiuno", not "veintiún".
  EXPECT_EQ(NumeroEnPalabras(21), "veintiuno");
  EXPECT_EQ(NumeroEnPalabras(-21), "menos veintiuno");
  // Values outside the named ones read as the first of each type.
  EXPECT_EQ(NumeroEnPalabras(201021, static_cast<Genero>(7), static_cast<Mayusculas>(9)),
            "doscientos un mil veintiuno");
  // The amount writers treat an unnamed capitals value the same way, as lower case.
  EXPECT_EQ(EurosEnPalabras(2100, static_cast<Mayusculas>(255)), "veintiún euros");
}

// For euros the amount is in cents, so 2100 means 21 euros; for pesetas it is whole pesetas.
struct CasoImporte {
  int64_t cantidad;
  Mayusculas mayusculas;
  const char* esperado;
};

// The amount is split into euros and cents: 123456 gives 1234 euros with 56 cents. With no cents
// the "con ..." part is left out. A negative amount under one euro still writes "menos cero
// euros". "de" comes in only when the euros are a whole number of millions, so 100000100 (1000001
// euros) has none. INT64_MAX cents is 92233720368547758 euros and 07 cents.
TEST(EurosEnPalabras, WritesEurosAndCents) {
  constexpr CasoImporte kCasos[] = {
      {0, kNinguna, "cero euros"},
      {1, kNinguna, "cero euros con un céntimo"},
      {-50, kNinguna, "menos cero euros con cincuenta céntimos"},
      {100, kNinguna, "un euro"},
      {101, kNinguna, "un euro con un céntimo"},
      {2100, kNinguna, "veintiún euros"},
      {2121, kNinguna, "veintiún euros con veintiún céntimos"},
      {123456, kNinguna, "mil doscientos treinta y cuatro euros con cincuenta y seis céntimos"},
      {-123456, kNinguna,
       "menos mil doscientos treinta y cuatro euros con cincuenta y seis céntimos"},
      {20000000, kNinguna, "doscientos mil euros"},
      // "de" after a round million, cents or not.
      {100000000, kNinguna, "un millón de euros"},
      {100000050, kNinguna, "un millón de euros con cincuenta céntimos"},
      {200000000000, kNinguna, "dos mil millones de euros"},
      {100000000000000, kNinguna, "un billón de euros"},
      {100000100, kNinguna, "un millón un euros"},
      // Capitals.
      {2100, kPrimera, "Veintiún euros"},
      {123456, kTodas, "MIL DOSCIENTOS TREINTA Y CUATRO EUROS CON CINCUENTA Y SEIS CÉNTIMOS"},
      {-1, kPrimera, "Menos cero euros con un céntimo"},
      // Every cent of the 64-bit range, exactly.
      {INT64_MAX, kNinguna,
       "noventa y dos mil doscientos treinta y tres billones setecientos veinte mil trescientos "
       "sesenta y ocho millones quinientos cuarenta y siete mil setecientos cincuenta y ocho euros "
       "con siete céntimos"},
      {INT64_MIN, kNinguna,
       "menos noventa y dos mil doscientos treinta y tres billones setecientos veinte mil "
       "trescientos sesenta y ocho millones quinientos cuarenta y siete mil setecientos "
       "cincuenta y ocho euros con ocho céntimos"},
  };
  for (const CasoImporte& c : kCasos) {
    SCOPED_TRACE(testing::Message() << "EurosEnPalabras(" << c.cantidad << ")");
    EXPECT_EQ(EurosEnPalabras(c.cantidad, c.mayusculas), c.esperado);
  }
}

// The count takes the feminine for "pesetas" (veintiuna, doscientas, una). Before "millones",
// though, it stays masculine: 21000000 gives "Veintiún millones de pesetas".
TEST(PesetasEnPalabras, WritesFeminineWords) {
  constexpr CasoImporte kCasos[] = {
      {0, kNinguna, "cero pesetas"},
      {1, kNinguna, "una peseta"},
      {-1, kTodas, "MENOS UNA PESETA"},
      {21, kNinguna, "veintiuna pesetas"},
      {166, kNinguna, "ciento sesenta y seis pesetas"},
      {21000, kNinguna, "veintiuna mil pesetas"},
      {200000, kNinguna, "doscientas mil pesetas"},
      {1000000, kNinguna, "un millón de pesetas"},
      {21000000, kPrimera, "Veintiún millones de pesetas"},
      {1200201, kNinguna, "un millón doscientas mil doscientas una pesetas"},
  };
  for (const CasoImporte& c : kCasos) {
    SCOPED_TRACE(testing::Message() << "PesetasEnPalabras(" << c.cantidad << ")");
    EXPECT_EQ(PesetasEnPalabras(c.cantidad, c.mayusculas), c.esperado);
  }
}

TEST(PesetasEnPalabras, TakesTheExactPesetasOfAnAmountInEuros) {
  // 601 cents times 1,66386 is 999,98, which rounds to 1000 pesetas.
  EXPECT_EQ(PesetasEnPalabras(CMoneda(601).PesetasExactas()), "mil pesetas");
  // Beyond the 32-bit range of Pesetas(), which saturates.
  EXPECT_EQ(CMoneda(INT32_MAX).PesetasExactas(), 3573112141);
  EXPECT_EQ(CMoneda(INT32_MIN).PesetasExactas(), -3573112142);
  EXPECT_EQ(CMoneda(INT32_MAX).Pesetas(), INT32_MAX);
}

// The day is written in its counting form ("uno", "veintiuno"), the month in lower case, and the
// year as a number, with "de" between the parts.
TEST(FechaEnPalabras, WritesTheDateAsTheAcademiaDoes) {
  struct Caso {
    COleDateTime fecha;
    Mayusculas mayusculas;
    const char* esperado;
  };
  const Caso kCasos[] = {
      {COleDateTime(2024, 2, 5), kNinguna, "cinco de febrero de dos mil veinticuatro"},
      {COleDateTime(2021, 3, 1), kNinguna, "uno de marzo de dos mil veintiuno"},
      {COleDateTime(2022, 2, 22), kPrimera, "Veintidós de febrero de dos mil veintidós"},
      {COleDateTime(1998, 12, 16), kTodas,
       "DIECISÉIS DE DICIEMBRE DE MIL NOVECIENTOS NOVENTA Y OCHO"},
      {COleDateTime(100, 1, 31), kNinguna, "treinta y uno de enero de cien"},
      {COleDateTime(9999, 12, 21), kNinguna,
       "veintiuno de diciembre de nueve mil novecientos noventa y nueve"},
      // A date that does not exist, and a value outside the calendar.
      {COleDateTime(2001, 2, 29), kNinguna, ""},
      {COleDateTime(3e6), kTodas, ""},
  };
  for (const Caso& c : kCasos) {
    SCOPED_TRACE(c.esperado);
    EXPECT_EQ(FechaEnPalabras(c.fecha, c.mayusculas), c.esperado);
  }
}

// Optimised builds without sanitizers check every value; the others every 101st, so the
// sanitizer runs stay within seconds.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_UNDEFINED__)
constexpr int64_t kPaso = 1;
#else
// Because 101 leaves 1 over 100, stepping by it still reaches every possible pair of last digits
// within the first 10100 values.
constexpr int64_t kPaso = 101;
#endif

// The number in every form equals the plain rules, with the capitals `mayusculas`.
void CompararConLasReglas(int64_t valor, Mayusculas mayusculas) {
  // Each value is checked in all three forms. ADD_FAILURE is used instead of EXPECT_EQ so the
  // message shows the call and the text it produced.
  for (const Genero genero : {kCompleto, kMasculino, kFemenino}) {
    const std::string texto = NumeroEnPalabras(valor, genero, mayusculas);
    // The reference takes the gender and the capitals as plain ints.
    if (texto != referencia::NumeroPalabrasPlano(valor, static_cast<int>(genero),
                                                 static_cast<int>(mayusculas))) {
      ADD_FAILURE() << "NumeroEnPalabras(" << valor << ", " << static_cast<int>(genero) << ", "
                    << static_cast<int>(mayusculas) << ") == \"" << texto << "\"";
    }
  }
}

// The capitals in turn, by a count.
Mayusculas EnTurno(int64_t i) {
  // The callers pass only non-negative counts, so the remainder is 0, 1 or 2 and the capitals
  // cycle with the count.
  return static_cast<Mayusculas>(i % 3);
}

// Both amounts of `cantidad` equal the plain rules, with the capitals `mayusculas`.
void CompararImportesConLasReglas(int64_t cantidad, Mayusculas mayusculas) {
  const int m = static_cast<int>(mayusculas);
  // The same signed amount feeds both writers: it is cents for euros and pesetas for pesetas.
  EXPECT_EQ(EurosEnPalabras(cantidad, mayusculas), referencia::EurosPalabrasPlano(cantidad, m))
      << cantidad;
  EXPECT_EQ(PesetasEnPalabras(cantidad, mayusculas), referencia::PesetasPalabrasPlano(cantidad, m))
      << cantidad;
}

TEST(NumeroEnPalabras, EqualsThePlainRulesForEveryValueBelowTwoMillion) {
  for (int64_t valor = 0; valor < 2000000; valor += kPaso) {
    CompararConLasReglas(valor, EnTurno(valor));
    // Returning at the first failing value keeps one fault from flooding the log with thousands of
    // failures.
    if (HasFailure()) return;
  }
}

TEST(NumeroEnPalabras, EqualsThePlainRulesForRandomValues) {
  // A fixed seed gives the same values on every run, so a failure can be reproduced.
  std::mt19937_64 azar(20240619);
  for (int64_t i = 0; i < 200000; i += kPaso) {
    const auto valor = static_cast<int64_t>(azar());
    CompararConLasReglas(valor, EnTurno(i));
    // Shorter values too, with a random count of digits so every group size turns up.
    CompararConLasReglas(valor % (int64_t{1} << (i % 63)), EnTurno(i + 1));
    if (HasFailure()) return;
  }
  // These are the ends of the range: INT64_MIN, whose magnitude does not fit in int64_t;
  // -INT64_MAX, which is one above it; and -1.
  for (const int64_t valor : {INT64_MIN, INT64_MAX, -INT64_MAX, int64_t{-1}}) {
    for (const Mayusculas mayusculas : {kNinguna, kPrimera, kTodas}) {
      CompararConLasReglas(valor, mayusculas);
    }
  }
}

TEST(ImportesEnPalabras, EqualThePlainRulesForRandomAmounts) {
  std::mt19937_64 azar(20240620);
  for (int64_t i = 0; i < 300000; i += kPaso) {
    const auto cantidad = static_cast<int64_t>(azar());
    CompararImportesConLasReglas(cantidad % (int64_t{1} << (i % 63)), EnTurno(i));
    if (HasFailure()) return;
  }
  // The fixed amounts cover the singular and the "de" rule: 100 is "un euro", 100000000 cents is
  // one million euros, and 1000000 is ten thousand euros but one million pesetas, with "de".
  for (const int64_t cantidad : {INT64_MIN, INT64_MAX, int64_t{0}, int64_t{-1}, int64_t{100},
                                 int64_t{100000000}, int64_t{1000000}}) {
    for (const Mayusculas mayusculas : {kNinguna, kPrimera, kTodas}) {
      CompararImportesConLasReglas(cantidad, mayusculas);
    }
  }
}

TEST(NumeroEnPalabras, LeavesTheClassicWordsAsTheyWere) {
  // Both routines share the tables of 0 to 999; the classic text keeps its spelling.
  EXPECT_EQ(NumeroALetras(int64_t{21}, kGeneroMasculino, kCasoTalCual), " Veintiun");
  EXPECT_EQ(NumeroEnPalabras(21, kMasculino), "veintiún");
  // Its capitals leave the é in lower case. The expected text is built in Windows-1252 through
  // En1252, matching the bytes the classic routine returns.
  EXPECT_EQ(NumeroALetras(int64_t{16}, kGeneroMasculino, kCasoMayusculas),
            detail::En1252<" DIECISéIS">());
}

}  // namespace
}  // namespace moneda
