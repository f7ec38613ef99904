// moneda/tests/letras_test.cpp: tests of NumeroALetras, whole numbers in Spanish words.
#include "moneda/letras.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>

#include "referencia/letras_plano.h"

namespace moneda {
namespace {

// One call of NumeroALetras with the text it must return. The pointer to a literal keeps the
// struct a literal type, so the tables below can be constexpr, and EXPECT_EQ compares the returned
// std::string with it by content.
struct Caso {
  int64_t valor;
  int32_t genero;
  int32_t caso;
  const char* esperado;
};

// The trace names the value, gender code and case code, so a failing row among many identifies
// itself without further printing.
void Comprobar(const Caso& c) {
  SCOPED_TRACE(testing::Message() << "NumeroALetras(" << c.valor << ", " << c.genero << ", "
                                  << c.caso << ")");
  EXPECT_EQ(NumeroALetras(c.valor, c.genero, c.caso), c.esperado);
}

// A character is not a number: the call does not compile, while both integer widths do.
template <typename Valor>
concept SeEscribeEnLetras = requires(Valor v) {
  // The concept holds only when this call is well-formed for a value of type Valor. The two
  // asserts pin the overload set: a char must be rejected at compile time instead of being widened
  // to a number, while both integer widths still compile.
  NumeroALetras(v, kGeneroMasculino, kCasoTalCual);
};
static_assert(!SeEscribeEnLetras<char>);
static_assert(SeEscribeEnLetras<int32_t> && SeEscribeEnLetras<int64_t>);

// Every expected text begins with a space, since each word is written with a space in front of it.
// In kCasoTalCual the thousands count is lower case and the group below it is capitalised, as the
// 2345 row shows.
TEST(NumeroALetras, SpellsEveryPartOfTheNumber) {
  constexpr Caso kCasos[] = {
      // Zero, in all three cases.
      {0, kGeneroMasculino, kCasoTalCual, " Cero"},
      {0, kGeneroFemenino, kCasoMayusculas, " CERO"},
      {0, kGeneroMasculinoCompleto, kCasoMinusculas, " cero"},
      // One and twenty-one follow the gender.
      {1, kGeneroMasculino, kCasoTalCual, " Un"},
      {1, kGeneroFemenino, kCasoTalCual, " Una"},
      {1, kGeneroMasculinoCompleto, kCasoTalCual, " Uno"},
      {21, kGeneroMasculino, kCasoTalCual, " Veintiun"},
      {21, kGeneroFemenino, kCasoTalCual, " Veintiuna"},
      {21, kGeneroMasculinoCompleto, kCasoTalCual, " Veintiuno"},
      {31, kGeneroMasculino, kCasoTalCual, " Treinta y Un"},
      {31, kGeneroFemenino, kCasoTalCual, " Treinta y Una"},
      // Accented words are single Windows-1252 bytes, which keep their case.
      {16, kGeneroMasculino, kCasoTalCual,
       " Diecis\xE9"
       "is"},
      {16, kGeneroFemenino, kCasoMayusculas,
       " DIECIS\xE9"
       "IS"},
      {22, kGeneroMasculinoCompleto, kCasoTalCual,
       " Veintid\xF3"
       "s"},
      {23, kGeneroMasculino, kCasoMinusculas,
       " veintitr\xE9"
       "s"},
      {26, kGeneroFemenino, kCasoTalCual,
       " Veintis\xE9"
       "is"},
      {10, kGeneroMasculino, kCasoTalCual, " Diez"},
      {20, kGeneroMasculino, kCasoTalCual, " Veinte"},
      {29, kGeneroMasculino, kCasoTalCual, " Veintinueve"},
      {30, kGeneroMasculino, kCasoTalCual, " Treinta"},
      // Hundreds: Cien alone, Ciento before more, " y" only between tens and units.
      {100, kGeneroFemenino, kCasoTalCual, " Cien"},
      {101, kGeneroMasculino, kCasoTalCual, " Ciento Un"},
      {105, kGeneroMasculinoCompleto, kCasoTalCual, " Ciento Cinco"},
      {999, kGeneroFemenino, kCasoTalCual, " Novecientas Noventa y Nueve"},
      {999, kGeneroMasculino, kCasoTalCual, " Novecientos Noventa y Nueve"},
      {500, kGeneroMasculinoCompleto, kCasoTalCual, " Quinientos"},
      // Thousands: the count in lower case, with the caller's gender; no word for one thousand.
      {1000, kGeneroFemenino, kCasoTalCual, " Mil"},
      {1001, kGeneroMasculino, kCasoTalCual, " Mil Un"},
      {2001, kGeneroFemenino, kCasoTalCual, " dos Mil Una"},
      {2345, kGeneroMasculino, kCasoTalCual, " dos Mil Trescientos Cuarenta y Cinco"},
      {21000, kGeneroMasculino, kCasoTalCual, " veintiun Mil"},
      {21000, kGeneroFemenino, kCasoTalCual, " veintiuna Mil"},
      {21000, kGeneroMasculinoCompleto, kCasoTalCual, " veintiuno Mil"},
      {200000, kGeneroFemenino, kCasoTalCual, " doscientas Mil"},
      {100100, kGeneroMasculino, kCasoTalCual, " cien Mil Cien"},
      {2002, kGeneroMasculinoCompleto, kCasoMinusculas, " dos mil dos"},
      // Millions: "Milllon" with three l; the count always masculine shortened, lower case.
      {1000000, kGeneroFemenino, kCasoTalCual, " Un Milll\xF3n"},
      {1000000, kGeneroMasculino, kCasoMayusculas, " UN MILLL\xF3N"},
      {1000000, kGeneroMasculinoCompleto, kCasoMinusculas, " un milll\xF3n"},
  };
  for (const Caso& c : kCasos) Comprobar(c);
}

// The count of millions is written in lower case and is always masculine shortened. For 21000000
// every gender gives "veintiun", unlike 21000, where the count follows the gender.
TEST(NumeroALetras, SpellsMillions) {
  constexpr Caso kCasos[] = {
      {1001000, kGeneroFemenino, kCasoTalCual, " Un Milll\xF3n Mil"},
      {1234567, kGeneroFemenino, kCasoTalCual,
       " Un Milll\xF3n doscientas treinta y cuatro Mil Quinientas Sesenta y Siete"},
      {2000000, kGeneroFemenino, kCasoTalCual, " dos Millones"},
      {21000000, kGeneroFemenino, kCasoTalCual, " veintiun Millones"},
      {21000000, kGeneroMasculinoCompleto, kCasoTalCual, " veintiun Millones"},
      {2345678, kGeneroMasculino, kCasoTalCual,
       " dos Millones trescientos cuarenta y cinco Mil Seiscientos Setenta y Ocho"},
      {2345678, kGeneroMasculino, kCasoMinusculas,
       " dos millones trescientos cuarenta y cinco mil seiscientos setenta y ocho"},
      {2345678, kGeneroMasculino, kCasoMayusculas,
       " DOS MILLONES TRESCIENTOS CUARENTA Y CINCO MIL SEISCIENTOS SETENTA Y OCHO"},
      {1000000000, kGeneroMasculino, kCasoTalCual, " mil Millones"},
      {999999999999, kGeneroFemenino, kCasoTalCual,
       " novecientos noventa y nueve mil novecientos noventa y nueve Millones novecientas "
       "noventa y nueve Mil Novecientas Noventa y Nueve"},
  };
  for (const Caso& c : kCasos) Comprobar(c);
}

// A count of millions of a million or more is itself spelt with the million words. 10^12 is a
// million millions and reads " un milll\xF3n Millones", with the inner word in lower case.
TEST(NumeroALetras, CountsOfMillionsBeyondAMillion) {
  constexpr Caso kCasos[] = {
      {1000000000000, kGeneroMasculino, kCasoTalCual, " un milll\xF3n Millones"},
      {2000000000000, kGeneroMasculino, kCasoTalCual, " dos millones Millones"},
      {INT64_MAX, kGeneroMasculino, kCasoTalCual,
       " nueve millones doscientos veintitr\xE9s mil trescientos setenta y dos millones treinta "
       "y seis mil ochocientos cincuenta y cuatro Millones setecientos setenta y cinco Mil "
       "Ochocientos Siete"},
      {INT64_MAX, kGeneroFemenino, kCasoMayusculas,
       " NUEVE MILLONES DOSCIENTOS VEINTITR\xE9S MIL TRESCIENTOS SETENTA Y DOS MILLONES TREINTA "
       "Y SEIS MIL OCHOCIENTOS CINCUENTA Y CUATRO MILLONES SETECIENTAS SETENTA Y CINCO MIL "
       "OCHOCIENTAS SIETE"},
  };
  for (const Caso& c : kCasos) Comprobar(c);
}

// -INT64_MIN does not fit in int64_t, so the most negative value is the only one without a
// magnitude.
TEST(NumeroALetras, NegativeValuesReadAsTheirMagnitude) {
  constexpr Caso kCasos[] = {
      {-1234, kGeneroMasculino, kCasoTalCual, " Mil Doscientos Treinta y Cuatro"},
      {-1, kGeneroFemenino, kCasoTalCual, " Una"},
      {-INT64_MAX, kGeneroMasculino, kCasoMinusculas,
       " nueve millones doscientos veintitr\xE9s mil trescientos setenta y dos millones treinta "
       "y seis mil ochocientos cincuenta y cuatro millones setecientos setenta y cinco mil "
       "ochocientos siete"},
      // The most negative value has no magnitude of its own: the empty text, whatever the codes.
      {INT64_MIN, kGeneroMasculino, kCasoTalCual, ""},
      {INT64_MIN, kGeneroFemenino, kCasoMayusculas, ""},
  };
  for (const Caso& c : kCasos) Comprobar(c);
}

// A gender code outside the three acts like feminine for hundreds, but a final one is dropped. 1
// gives the empty text and 31 ends at " y". The count of millions ignores the code.
TEST(NumeroALetras, UnknownGenderCodeGivesFeminineHundredsAndNoFinalOne) {
  constexpr Caso kCasos[] = {
      {1, 3, kCasoTalCual, ""},
      {21, -1, kCasoTalCual, ""},
      {31, 7, kCasoTalCual, " Treinta y"},
      {200, 3, kCasoTalCual, " Doscientas"},
      {201000, 3, kCasoTalCual, " doscientas Mil"},
      // The count of millions stays masculine whatever the code.
      {221000000, 3, kCasoTalCual, " doscientos veintiun Millones"},
  };
  for (const Caso& c : kCasos) Comprobar(c);
}

// Any case code other than the upper and lower ones, negative or huge, behaves as kCasoTalCual.
TEST(NumeroALetras, UnknownCaseCodeLeavesTheWordsAsSpelt) {
  constexpr Caso kCasos[] = {
      {2345, kGeneroMasculino, -1, " dos Mil Trescientos Cuarenta y Cinco"},
      {2345, kGeneroMasculino, 3, " dos Mil Trescientos Cuarenta y Cinco"},
      {16, kGeneroMasculino, INT32_MAX,
       " Diecis\xE9"
       "is"},
  };
  for (const Caso& c : kCasos) Comprobar(c);
}

// The int32_t overload must match the int64_t one on the widened value. INT32_MIN has the
// magnitude 2147483648, which fits in 64 bits, so unlike INT64_MIN it is spelt in full.
TEST(NumeroALetras, Int32OverloadWidensWithItsSign) {
  constexpr int32_t kValores[] = {0, 1, -1, 21, 1234567, INT32_MAX, -2345, INT32_MIN};
  for (int32_t valor : kValores) {
    for (const int32_t genero : {kGeneroMasculino, kGeneroFemenino, kGeneroMasculinoCompleto}) {
      for (const int32_t caso : {kCasoMayusculas, kCasoMinusculas, kCasoTalCual}) {
        SCOPED_TRACE(testing::Message() << valor << ", " << genero << ", " << caso);
        EXPECT_EQ(NumeroALetras(valor, genero, caso), NumeroALetras(int64_t{valor}, genero, caso));
      }
    }
  }
  EXPECT_EQ(NumeroALetras(INT32_MIN, kGeneroMasculino, kCasoTalCual),
            " dos mil ciento cuarenta y siete Millones cuatrocientos ochenta y tres Mil "
            "Seiscientos Cuarenta y Ocho");
}

// Optimised builds without sanitizers check every value; the others every 101st, so the
// sanitizer runs stay within seconds.
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_UNDEFINED__)
constexpr int64_t kPaso = 1;
#else
// A step of 101 is coprime with both 63 and 4, so the modular choices in the random test still
// reach every residue.
constexpr int64_t kPaso = 101;
#endif

// The words of `valor` by the plain rules, as spelt, compared in the three cases.
void CompararConLasReglas(int64_t valor, int32_t genero) {
  // The array order assumes case codes 0, 1 and 2 mean upper case, lower case and as spelt. The
  // reference is always asked for code 2 and the other two are derived from it.
  const std::string deletreado = referencia::LetrasPlano(valor, genero, 2);
  const std::array<std::string, 3> esperados = {referencia::EnCaso(deletreado, true),
                                                referencia::EnCaso(deletreado, false), deletreado};
  for (int32_t caso = 0; caso < 3; ++caso) {
    const std::string texto = NumeroALetras(valor, genero, caso);
    // ADD_FAILURE reports the exact call and the text it produced, and lets the loop go on to the
    // other case codes of the same value.
    if (texto != esperados[static_cast<std::size_t>(caso)]) {
      ADD_FAILURE() << "NumeroALetras(" << valor << ", " << genero << ", " << caso << ") == \""
                    << texto << "\"";
    }
  }
}

TEST(NumeroALetras, EqualsThePlainRulesForEveryValueBelowTwoMillion) {
  // The range up to 1999999 reaches both the single "Un Milll\xF3n" and every thousands group
  // below it. HasFailure stops at the first value that fails, so one fault does not flood the log
  // with failures.
  for (int64_t valor = 0; valor < 2000000; valor += kPaso) {
    for (int32_t genero = 0; genero < 3; ++genero) CompararConLasReglas(valor, genero);
    if (HasFailure()) return;
  }
}

TEST(NumeroALetras, EqualsThePlainRulesForRandomValues) {
  std::mt19937_64 azar(20261215);
  for (int64_t i = 0; i < 1000000; i += kPaso) {
    // The cast keeps the full 64 bits, so about half of the values are negative, and INT64_MIN can
    // turn up.
    const auto valor = static_cast<int64_t>(azar());
    // In the next call the shift goes up to 1 << 62 without overflow, and i % 63 == 0 gives a
    // modulus of 1, that is, the value 0. The C++ remainder keeps the sign of valor, so shorter
    // negative values are tried as well.
    for (int32_t genero = 0; genero < 3; ++genero) CompararConLasReglas(valor, genero);
    // Shorter values too, with a random count of digits so every group size turns up, and the
    // gender codes in turn, 3 standing for any code beyond the three.
    CompararConLasReglas(valor % (int64_t{1} << (i % 63)), static_cast<int32_t>(i % 4));
    if (HasFailure()) return;
  }
}

TEST(NumeroALetras, EqualsThePlainRulesAtTheEdges) {
  // The values around one million and one million millions are where the million words change
  // form, and INT64_MIN checks the empty result against the reference.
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
    // The gender codes -1, 3 and INT32_MAX stand for codes beyond the three known ones, each
    // checked in all three cases.
    for (const int32_t genero : {0, 1, 2, -1, 3, INT32_MAX}) CompararConLasReglas(valor, genero);
  }
}

}  // namespace
}  // namespace moneda
