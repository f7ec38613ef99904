// tests/blancos_test.cpp: tests of the blank and digit filters.
#include "moneda/blancos.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "moneda/filtros.h"  // SoloDigitos

namespace moneda {
namespace {

struct Filtrado {
  std::string texto;
  std::string esperado;
};

TEST(QuitarBlancos, RemovesEveryBlank) {
  const Filtrado casos[] = {
      {"  a b  c ", "abc"},
      {"", ""},
      {"   ", ""},
      {"abc", "abc"},
      // Only the blank: tabs, line ends and 0xA0 stay.
      {"a\tb\nc\xA0!", "a\tb\nc\xA0!"},
      {" 1 2 ", "12"},
  };
  for (const Filtrado& caso : casos) {
    SCOPED_TRACE("\"" + caso.texto + "\"");
    EXPECT_EQ(QuitarBlancos(caso.texto), caso.esperado);
  }
}

TEST(ReducirBlancos, ReducesRunsAndDropsTrailingBlanks) {
  const Filtrado casos[] = {
      // Runs inside and at the start become one blank.
      {"  a   b  ", " a b"},
      {"a b", "a b"},
      {" a", " a"},
      {"a  b   c", "a b c"},
      // Blanks at the end go, one or many.
      {"a ", "a"},
      {"a     ", "a"},
      {"   ", ""},
      {" ", ""},
      {"", ""},
      // Only the blank counts: a tab ends a run and is kept.
      {"a \t b", "a \t b"},
      {"a\t\t", "a\t\t"},
  };
  for (const Filtrado& caso : casos) {
    SCOPED_TRACE("\"" + caso.texto + "\"");
    EXPECT_EQ(ReducirBlancos(caso.texto), caso.esperado);
  }
}

TEST(SinDigitos, RemovesDigitsAndBlanks) {
  const Filtrado casos[] = {
      {"Calle 12, 3\xBA B",
       "Calle,\xBA"
       "B"},
      {"12 34", ""},
      {"X-1", "X-"},
      {"", ""},
      // Signs, separators, tabs and bytes above 127 stay.
      {"+-.,/\t\xE9\xF1", "+-.,/\t\xE9\xF1"},
      // The neighbours of the digits stay.
      {"/0123456789:", "/:"},
  };
  for (const Filtrado& caso : casos) {
    SCOPED_TRACE("\"" + caso.texto + "\"");
    EXPECT_EQ(SinDigitos(caso.texto), caso.esperado);
  }
}

// Every byte of a text lands in exactly one of SoloDigitos() and SinDigitos(), in its order.
TEST(SinDigitos, KeepsExactlyWhatSoloDigitosDrops) {
  std::string todos(256, '\0');
  for (std::size_t i = 0; i < todos.size(); ++i) todos[i] = static_cast<char>(i);
  const std::string textos[] = {"", "Calle 12, 3\xBA B", "ISBN 0-306-40615-2", todos};
  for (const std::string& texto : textos) {
    SCOPED_TRACE(texto.substr(0, 20));
    const std::string digitos = SoloDigitos(texto);
    const std::string resto = SinDigitos(texto);
    ASSERT_EQ(digitos.size() + resto.size(), texto.size());
    std::size_t d = 0;
    std::size_t r = 0;
    for (const char c : texto) {
      const bool es_digito_o_blanco = c == ' ' || (c >= '0' && c <= '9');
      const char siguiente = es_digito_o_blanco ? digitos[d++] : resto[r++];
      ASSERT_EQ(siguiente, c);
    }
  }
}

// A text of several megabytes passes through each filter.
TEST(FiltrosDeBlancos, TakeMultiMegabyteTexts) {
  constexpr std::size_t kVeces = 1 << 20;
  std::string texto;
  std::string sin_blancos;
  std::string reducido;
  std::string sin_digitos;
  for (std::size_t i = 0; i < kVeces; ++i) {
    texto += "a  1 b  ";
    sin_blancos += "a1b";
    reducido += "a 1 b ";
    sin_digitos += "ab";
  }
  reducido.pop_back();
  EXPECT_EQ(QuitarBlancos(texto), sin_blancos);
  EXPECT_EQ(ReducirBlancos(texto), reducido);
  EXPECT_EQ(SinDigitos(texto), sin_digitos);
}

}  // namespace
}  // namespace moneda
