#include "moneda/blancos.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>

namespace moneda {
namespace {

struct Filtrado {
  std::string texto;
  std::string esperado;
};

TEST(QuitarBlancos, RemovesEveryBlank) {
  const std::array<Filtrado, 6> casos = {{
      {"  a b  c ", "abc"},
      {"", ""},
      {"   ", ""},
      {"abc", "abc"},
      // Only the blank: tabs, line ends and 0xA0 stay.
      {"a\tb\nc\xA0!", "a\tb\nc\xA0!"},
      {" 1 2 ", "12"},
  }};
  for (const Filtrado& caso : casos) {
    SCOPED_TRACE("\"" + caso.texto + "\"");
    EXPECT_EQ(QuitarBlancos(caso.texto), caso.esperado);
  }
}

TEST(ReducirBlancos, ReducesRunsAndDropsTrailingBlanks) {
  const std::array<Filtrado, 11> casos = {{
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
  }};
  for (const Filtrado& caso : casos) {
    SCOPED_TRACE("\"" + caso.texto + "\"");
    EXPECT_EQ(ReducirBlancos(caso.texto), caso.esperado);
  }
}

// A text of several megabytes passes through each filter.
TEST(FiltrosDeBlancos, TakeMultiMegabyteTexts) {
  constexpr std::size_t kVeces = 1 << 20;
  std::string texto;
  std::string sin_blancos;
  std::string reducido;
  for (std::size_t i = 0; i < kVeces; ++i) {
    texto += "a  1 b  ";
    sin_blancos += "a1b";
    reducido += "a 1 b ";
  }
  reducido.pop_back();
  EXPECT_EQ(QuitarBlancos(texto), sin_blancos);
  EXPECT_EQ(ReducirBlancos(texto), reducido);
}

}  // namespace
}  // namespace moneda
