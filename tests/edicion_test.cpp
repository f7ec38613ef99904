// tests/edicion_test.cpp: tests of the replacements and of the capital first letter.
#include "moneda/edicion.h"

#include <gtest/gtest.h>

#include <string>

namespace moneda {
namespace {

TEST(ReemplazarTexto, ReplacesTheFirstOccurrenceOnly) {
  struct Caso {
    std::string texto;
    std::string buscado;
    std::string nuevo;
    std::string esperado;
  };
  const Caso casos[] = {
      // The first occurrence, and only it.
      {"a-b-c", "-", "+", "a+b-c"},
      {"abcabc", "bc", "XYZ", "aXYZabc"},
      {"aaa", "a", "aa", "aaaa"},
      // Not found: unchanged.
      {"abc", "x", "y", "abc"},
      {"abc", "abcd", "y", "abc"},
      {"", "a", "y", ""},
      // Case-sensitive.
      {"Abc", "a", "x", "Abc"},
      // An empty search text is found at the start.
      {"abc", "", "X", "Xabc"},
      {"", "", "X", "X"},
      // The whole text replaced by nothing.
      {"abc", "abc", "", ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE("\"" + caso.texto + "\", \"" + caso.buscado + "\", \"" + caso.nuevo + "\"");
    EXPECT_EQ(ReemplazarTexto(caso.texto, caso.buscado, caso.nuevo), caso.esperado);
  }
}

TEST(ReemplazarCaracter, ReplacesTheFirstOccurrenceAndTakesZeroAsEmpty) {
  struct Caso {
    std::string texto;
    char viejo;
    char nuevo;
    std::string esperado;
  };
  const Caso casos[] = {
      {"1.234.567", '.', ',', "1,234.567"},
      {"abc", 'x', 'y', "abc"},
      {"\xE9t\xE9", '\xE9', 'e', "et\xE9"},
      // Character 0 is the empty text: put in front, or removed.
      {"abc", '\0', 'x', "xabc"},
      {"abcb", 'b', '\0', "acb"},
      {"abc", '\0', '\0', "abc"},
      // A 0 byte inside the text is never found.
      {std::string("a\0b", 3), '\0', '-', std::string("-a\0b", 4)},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE("\"" + caso.texto + "\", " + std::to_string(caso.viejo) + ", " +
                 std::to_string(caso.nuevo));
    EXPECT_EQ(ReemplazarCaracter(caso.texto, caso.viejo, caso.nuevo), caso.esperado);
  }
}

TEST(PrimeraMayuscula, UpperCasesAnAsciiFirstLetter) {
  struct Caso {
    std::string texto;
    std::string esperado;
  };
  const Caso casos[] = {
      {"jos\xE9", "Jos\xE9"},
      {"a", "A"},
      {"z", "Z"},
      {"", ""},
      // Only the first character changes.
      {"abc def", "Abc def"},
      // Not an ASCII lower-case letter: unchanged.
      {"\xF1u", "\xF1u"},
      {"\xE1rbol", "\xE1rbol"},
      {"1a", "1a"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE("\"" + caso.texto + "\"");
    EXPECT_EQ(PrimeraMayuscula(caso.texto), caso.esperado);
  }
}

}  // namespace
}  // namespace moneda
