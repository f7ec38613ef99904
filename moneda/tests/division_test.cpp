// moneda/tests/division_test.cpp: tests of the integer quotients and remainders and of the zero
// fill.
#include "moneda/division.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace moneda {
namespace {

constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();

struct CasoDivision {
  int32_t dividendo;
  int32_t divisor;
  int32_t entera;
  int32_t resto;
  int32_t redondeada;
};

TEST(Division, QuotientsAndRemainders) {
  const CasoDivision casos[] = {
      // dividend, divisor: truncated quotient, remainder, rounded quotient
      {7, 2, 3, 1, 4},
      {-7, 2, -3, -1, -3},
      {7, -2, -3, 1, -3},
      {-7, -2, 3, -1, 4},
      {7, 3, 2, 1, 2},
      {-7, 3, -2, -1, -2},
      {7, -3, -2, 1, -2},
      {5, 2, 2, 1, 3},
      {-5, 2, -2, -1, -2},
      {2, 3, 0, 2, 1},
      {1, 3, 0, 1, 0},
      {-8, 3, -2, -2, -2},
      {1, 2, 0, 1, 1},
      {-1, 2, 0, -1, 0},  // -0.5 is truncated, never rounded away from zero
      {0, 5, 0, 0, 0},
      {5, 5, 1, 0, 1},
      // a divisor of 0 stops nothing
      {3, 0, 0, 3, 0},
      {0, 0, 0, 0, 0},
      {kMin32, 0, 0, kMin32, 0},
      // the one quotient beyond 32 bits wraps
      {kMin32, -1, kMin32, 0, kMin32},
      {kMin32, 1, kMin32, 0, kMin32},
      {kMax32, -1, -kMax32, 0, -kMax32},
      {kMax32, 2, 1073741823, 1, 1073741824},
      {kMin32, -2, 1073741824, 0, 1073741824},
      {kMin32, kMax32, -1, -1, -1},
      {kMax32, kMin32, 0, kMax32, 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.dividendo) + " / " + std::to_string(caso.divisor));
    EXPECT_EQ(DivisionEntera(caso.dividendo, caso.divisor), caso.entera);
    EXPECT_EQ(RestoDivision(caso.dividendo, caso.divisor), caso.resto);
    EXPECT_EQ(DivisionRedondeada(caso.dividendo, caso.divisor), caso.redondeada);
  }
}

struct CasoCeros {
  std::string texto;
  int32_t ancho;
  std::string esperado;
};

TEST(RellenarCeros, KeepsTheLastWidthCharactersOfTheFilledText) {
  const CasoCeros casos[] = {
      {"7", 2, "07"},
      {"", 3, "000"},
      {"abc", 5, "00abc"},
      {"05", 2, "05"},
      // a longer text is cut from the left
      {"12345", 3, "345"},
      // no width, no text
      {"abc", 0, ""},
      {"abc", -1, ""},
      {"abc", std::numeric_limits<int32_t>::min(), ""},
      // never more than 46 zeros
      {"7", 47, std::string(46, '0') + "7"},
      {"7", 60, std::string(46, '0') + "7"},
      {"", kMax32, std::string(46, '0')},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto + " @ " + std::to_string(caso.ancho));
    EXPECT_EQ(RellenarCeros(caso.texto, caso.ancho), caso.esperado);
  }
}

// A character is not a number: the call does not compile, while a text or an integer does.
template <typename Valor>
concept SeRellena = requires(Valor v) {
  RellenarCeros(v, 3);
};
static_assert(!SeRellena<char>);
static_assert(SeRellena<int32_t> && SeRellena<std::string> && SeRellena<const char*>);
static_assert(SeRellena<std::string_view>);

TEST(RellenarCeros, FillsAnIntegerWithItsPointsAndSign) {
  EXPECT_EQ(RellenarCeros(42, 6), "000042");
  EXPECT_EQ(RellenarCeros(1234, 6), "01.234");
  EXPECT_EQ(RellenarCeros(-5, 4), "00-5");
  EXPECT_EQ(RellenarCeros(1234567, 4), ".567");
  EXPECT_EQ(RellenarCeros(0, 2), "00");
  EXPECT_EQ(RellenarCeros(kMin32, 20), "000000-2.147.483.648");
}

}  // namespace
}  // namespace moneda
