// Tests of NumeroALetras: whole numbers in Spanish words.
#include "moneda/letras.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "tests/referencia/letras_plano.h"

namespace moneda {
namespace {

struct Caso {
  int64_t valor;
  int32_t genero;
  int32_t caso;
  const char* esperado;
};

void Comprobar(const Caso& c) {
  SCOPED_TRACE(testing::Message() << "NumeroALetras(" << c.valor << ", " << c.genero << ", "
                                  << c.caso << ")");
  EXPECT_EQ(NumeroALetras(c.valor, c.genero, c.caso), c.esperado);
}

TEST(NumeroALetras, SpellsEveryPartOfTheNumber) {
  constexpr std::array<Caso, 39> kCasos = {{
      // Zero, in all three cases.
      {0, 0, 2, " Cero"},
      {0, 1, 0, " CERO"},
      {0, 2, 1, " cero"},
      // One and twenty-one follow the gender.
      {1, 0, 2, " Un"},
      {1, 1, 2, " Una"},
      {1, 2, 2, " Uno"},
      {21, 0, 2, " Veintiun"},
      {21, 1, 2, " Veintiuna"},
      {21, 2, 2, " Veintiuno"},
      {31, 0, 2, " Treinta y Un"},
      {31, 1, 2, " Treinta y Una"},
      // Accented words are single Windows-1252 bytes, which keep their case.
      {16, 0, 2,
       " Diecis\xE9"
       "is"},
      {16, 1, 0,
       " DIECIS\xE9"
       "IS"},
      {22, 2, 2,
       " Veintid\xF3"
       "s"},
      {23, 0, 1,
       " veintitr\xE9"
       "s"},
      {26, 1, 2,
       " Veintis\xE9"
       "is"},
      {10, 0, 2, " Diez"},
      {20, 0, 2, " Veinte"},
      {29, 0, 2, " Veintinueve"},
      {30, 0, 2, " Treinta"},
      // Hundreds: Cien alone, Ciento before more, " y" only between tens and units.
      {100, 1, 2, " Cien"},
      {101, 0, 2, " Ciento Un"},
      {105, 2, 2, " Ciento Cinco"},
      {999, 1, 2, " Novecientas Noventa y Nueve"},
      {999, 0, 2, " Novecientos Noventa y Nueve"},
      {500, 2, 2, " Quinientos"},
      // Thousands: the count in lower case, with the caller's gender; no word for one thousand.
      {1000, 1, 2, " Mil"},
      {1001, 0, 2, " Mil Un"},
      {2001, 1, 2, " dos Mil Una"},
      {2345, 0, 2, " dos Mil Trescientos Cuarenta y Cinco"},
      {21000, 0, 2, " veintiun Mil"},
      {21000, 1, 2, " veintiuna Mil"},
      {21000, 2, 2, " veintiuno Mil"},
      {200000, 1, 2, " doscientas Mil"},
      {100100, 0, 2, " cien Mil Cien"},
      {2002, 2, 1, " dos mil dos"},
      // Millions: "Milllon" with three l; the count always masculine shortened, lower case.
      {1000000, 1, 2, " Un Milll\xF3n"},
      {1000000, 0, 0, " UN MILLL\xF3N"},
      {1000000, 2, 1, " un milll\xF3n"},
  }};
  for (const Caso& c : kCasos) Comprobar(c);
}

TEST(NumeroALetras, SpellsMillions) {
  constexpr std::array<Caso, 10> kCasos = {{
      {1001000, 1, 2, " Un Milll\xF3n Mil"},
      {1234567, 1, 2, " Un Milll\xF3n doscientas treinta y cuatro Mil Quinientas Sesenta y Siete"},
      {2000000, 1, 2, " dos Millones"},
      {21000000, 1, 2, " veintiun Millones"},
      {21000000, 2, 2, " veintiun Millones"},
      {2345678, 0, 2, " dos Millones trescientos cuarenta y cinco Mil Seiscientos Setenta y Ocho"},
      {2345678, 0, 1, " dos millones trescientos cuarenta y cinco mil seiscientos setenta y ocho"},
      {2345678, 0, 0, " DOS MILLONES TRESCIENTOS CUARENTA Y CINCO MIL SEISCIENTOS SETENTA Y OCHO"},
      {1000000000, 0, 2, " mil Millones"},
      {999999999999, 1, 2,
       " novecientos noventa y nueve mil novecientos noventa y nueve Millones novecientas "
       "noventa y nueve Mil Novecientas Noventa y Nueve"},
  }};
  for (const Caso& c : kCasos) Comprobar(c);
}

TEST(NumeroALetras, CountsOfMillionsBeyondAMillion) {
  constexpr std::array<Caso, 4> kCasos = {{
      {1000000000000, 0, 2, " un milll\xF3n Millones"},
      {2000000000000, 0, 2, " dos millones Millones"},
      {INT64_MAX, 0, 2,
       " nueve millones doscientos veintitr\xE9s mil trescientos setenta y dos millones treinta "
       "y seis mil ochocientos cincuenta y cuatro Millones setecientos setenta y cinco Mil "
       "Ochocientos Siete"},
      {INT64_MAX, 1, 0,
       " NUEVE MILLONES DOSCIENTOS VEINTITR\xE9S MIL TRESCIENTOS SETENTA Y DOS MILLONES TREINTA "
       "Y SEIS MIL OCHOCIENTOS CINCUENTA Y CUATRO MILLONES SETECIENTAS SETENTA Y CINCO MIL "
       "OCHOCIENTAS SIETE"},
  }};
  for (const Caso& c : kCasos) Comprobar(c);
}

TEST(NumeroALetras, NegativeValuesReadAsTheirMagnitude) {
  constexpr std::array<Caso, 5> kCasos = {{
      {-1234, 0, 2, " Mil Doscientos Treinta y Cuatro"},
      {-1, 1, 2, " Una"},
      {-INT64_MAX, 0, 1,
       " nueve millones doscientos veintitr\xE9s mil trescientos setenta y dos millones treinta "
       "y seis mil ochocientos cincuenta y cuatro millones setecientos setenta y cinco mil "
       "ochocientos siete"},
      // The most negative value has no magnitude of its own: the empty text, whatever the codes.
      {INT64_MIN, 0, 2, ""},
      {INT64_MIN, 1, 0, ""},
  }};
  for (const Caso& c : kCasos) Comprobar(c);
}

TEST(NumeroALetras, UnknownGenderCodeGivesFeminineHundredsAndNoFinalOne) {
  constexpr std::array<Caso, 6> kCasos = {{
      {1, 3, 2, ""},
      {21, -1, 2, ""},
      {31, 7, 2, " Treinta y"},
      {200, 3, 2, " Doscientas"},
      {201000, 3, 2, " doscientas Mil"},
      // The count of millions stays masculine whatever the code.
      {221000000, 3, 2, " doscientos veintiun Millones"},
  }};
  for (const Caso& c : kCasos) Comprobar(c);
}

TEST(NumeroALetras, UnknownCaseCodeLeavesTheWordsAsSpelt) {
  constexpr std::array<Caso, 3> kCasos = {{
      {2345, 0, -1, " dos Mil Trescientos Cuarenta y Cinco"},
      {2345, 0, 3, " dos Mil Trescientos Cuarenta y Cinco"},
      {16, 0, INT32_MAX,
       " Diecis\xE9"
       "is"},
  }};
  for (const Caso& c : kCasos) Comprobar(c);
}

TEST(NumeroALetras, Int32OverloadWidensWithItsSign) {
  constexpr std::array<int32_t, 8> kValores = {0, 1, -1, 21, 1234567, INT32_MAX, -2345, INT32_MIN};
  for (int32_t valor : kValores) {
    for (int32_t genero = 0; genero <= 2; ++genero) {
      for (int32_t caso = 0; caso <= 2; ++caso) {
        SCOPED_TRACE(testing::Message() << valor << ", " << genero << ", " << caso);
        EXPECT_EQ(NumeroALetras(valor, genero, caso), NumeroALetras(int64_t{valor}, genero, caso));
      }
    }
  }
  EXPECT_EQ(NumeroALetras(INT32_MIN, 0, 2),
            " dos mil ciento cuarenta y siete Millones cuatrocientos ochenta y tres Mil "
            "Seiscientos Cuarenta y Ocho");
}

// Optimised builds without sanitizers check every value; the others every 101st, so the
// sanitizer runs stay within seconds.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_UNDEFINED__)
constexpr int64_t kPaso = 1;
#else
constexpr int64_t kPaso = 101;
#endif

// The words of `valor` by the plain rules, as spelt, compared in the three cases.
void CompararConLasReglas(int64_t valor, int32_t genero) {
  const std::string deletreado = referencia::LetrasPlano(valor, genero, 2);
  const std::array<std::string, 3> esperados = {referencia::EnCaso(deletreado, true),
                                                referencia::EnCaso(deletreado, false), deletreado};
  for (int32_t caso = 0; caso < 3; ++caso) {
    const std::string texto = NumeroALetras(valor, genero, caso);
    if (texto != esperados[static_cast<std::size_t>(caso)]) {
      ADD_FAILURE() << "NumeroALetras(" << valor << ", " << genero << ", " << caso << ") == \""
                    << texto << "\"";
    }
  }
}

TEST(NumeroALetras, EqualsThePlainRulesForEveryValueBelowTwoMillion) {
  for (int64_t valor = 0; valor < 2000000; valor += kPaso) {
    for (int32_t genero = 0; genero < 3; ++genero) CompararConLasReglas(valor, genero);
    if (HasFailure()) return;
  }
}

TEST(NumeroALetras, EqualsThePlainRulesForRandomValues) {
  std::mt19937_64 azar(20261215);
  for (int64_t i = 0; i < 1000000; i += kPaso) {
    const auto valor = static_cast<int64_t>(azar());
    for (int32_t genero = 0; genero < 3; ++genero) CompararConLasReglas(valor, genero);
    // Shorter values too, with a random count of digits so every group size turns up, and the
    // gender codes in turn, 3 standing for any code beyond the three.
    CompararConLasReglas(valor % (int64_t{1} << (i % 63)), static_cast<int32_t>(i % 4));
    if (HasFailure()) return;
  }
}

TEST(NumeroALetras, EqualsThePlainRulesAtTheEdges) {
  const std::array kValores = {int64_t{0},
                               int64_t{1},
                               int64_t{-1},
                               INT64_MAX,
                               -INT64_MAX,
                               INT64_MIN,
                               int64_t{999999},
                               int64_t{1000000},
                               int64_t{1000001},
                               int64_t{1000000000000},
                               int64_t{1000001000000}};
  for (const int64_t valor : kValores) {
    for (const int32_t genero : {0, 1, 2, -1, 3, INT32_MAX}) CompararConLasReglas(valor, genero);
  }
}

}  // namespace
}  // namespace moneda
