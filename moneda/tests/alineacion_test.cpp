// moneda/tests/alineacion_test.cpp: tests of the alignment routines and the blank runs.
#include "moneda/alineacion.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace moneda {
namespace {

struct Alineado {
  std::string texto;
  int32_t ancho;
  std::string esperado;
};

TEST(AlinearIzquierda, FillsOnTheRightOrCutsTheEnd) {
  const Alineado casos[] = {
      // Shorter: blanks on the right.
      {"abc", 5, "abc  "},
      {"", 2, "  "},
      // As long: unchanged.
      {"abc", 3, "abc"},
      // Longer: the end is cut.
      {"abcdef", 4, "abcd"},
      // No positions.
      {"abc", 0, ""},
      {"abc", -2, ""},
      {"abc", INT32_MIN, ""},
      {"", 0, ""},
  };
  for (const Alineado& caso : casos) {
    SCOPED_TRACE("\"" + caso.texto + "\", " + std::to_string(caso.ancho));
    EXPECT_EQ(AlinearIzquierda(caso.texto, caso.ancho), caso.esperado);
  }
}

TEST(AlinearDerecha, FillsOnTheLeftOrCutsTheBeginning) {
  const Alineado casos[] = {
      // Shorter: blanks on the left.
      {"abc", 5, "  abc"},
      {"", 2, "  "},
      // As long: unchanged.
      {"abc", 3, "abc"},
      // Longer: the beginning is cut.
      {"abcdef", 4, "cdef"},
      // No positions.
      {"abc", 0, ""},
      {"abc", -1, ""},
      {"abc", INT32_MIN, ""},
  };
  for (const Alineado& caso : casos) {
    SCOPED_TRACE("\"" + caso.texto + "\", " + std::to_string(caso.ancho));
    EXPECT_EQ(AlinearDerecha(caso.texto, caso.ancho), caso.esperado);
  }
}

TEST(Centrar, PutsTheOddBlankOnTheRight) {
  const Alineado casos[] = {
      // Even and odd margins.
      {"ab", 6, "  ab  "},
      {"ab", 7, "  ab   "},
      {"abc", 4, "abc "},
      {"", 3, "   "},
      // As long: unchanged.
      {"abc", 3, "abc"},
      // Longer: the end is cut.
      {"abcdef", 4, "abcd"},
      // No positions.
      {"abc", 0, ""},
      {"abc", -3, ""},
      {"", INT32_MIN, ""},
  };
  for (const Alineado& caso : casos) {
    SCOPED_TRACE("\"" + caso.texto + "\", " + std::to_string(caso.ancho));
    EXPECT_EQ(Centrar(caso.texto, caso.ancho), caso.esperado);
  }
}

TEST(Blancos, GivesNBlanksAndEspaciosTheSame) {
  struct Caso {
    int32_t n;
    std::string esperado;
  };
  const Caso casos[] = {
      {3, "   "}, {1, " "}, {0, ""}, {-1, ""}, {INT32_MIN, ""}, {1000, std::string(1000, ' ')},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.n);
    EXPECT_EQ(Blancos(caso.n), caso.esperado);
    EXPECT_EQ(Espacios(caso.n), caso.esperado);
  }
}

TEST(Alineacion, BuildsAWideFieldAtItsOwnSize) {
  // 60 000 characters in a field of 100 000: grown in place, the text would take the doubled room
  // of a growing string (120 000), and twice the memory on a field of 2^31 - 1.
  const std::string texto(60000, 'x');
  constexpr int32_t kAncho = 100000;
  struct Caso {
    const char* nombre;
    std::string resultado;
  };
  const Caso casos[] = {
      Caso{"AlinearIzquierda", AlinearIzquierda(texto, kAncho)},
      Caso{"AlinearDerecha", AlinearDerecha(texto, kAncho)},
      Caso{"Centrar", Centrar(texto, kAncho)},
      Caso{"Blancos", Blancos(kAncho)},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(caso.resultado.size(), std::size_t{kAncho});
    EXPECT_LT(caso.resultado.capacity(), caso.resultado.size() + 16);  // an allocator's rounding
  }
}

}  // namespace
}  // namespace moneda
