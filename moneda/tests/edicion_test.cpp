// moneda/tests/edicion_test.cpp: tests of the replacements and of the capital first letter.
#include "moneda/edicion.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

#include "referencia/reemplazo_plano.h"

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

TEST(ReemplazarTexto, FindsTheFirstOccurrenceInRepetitiveTexts) {
  // The texts where a plain search compares a whole search text at almost every position.
  const std::string a1000(1000, 'a');
  const std::string a99(99, 'a');
  struct Caso {
    const char* nombre;
    std::string texto;
    std::string buscado;
    std::string esperado;
  };
  const Caso casos[] = {
      Caso{"a^99 b in a^1000 b", a1000 + "b", a99 + "b", std::string(901, 'a') + "X"},
      Caso{"a^99 b in a^1000", a1000, a99 + "b", a1000},
      Caso{"b a^99 in a^1000", a1000, "b" + a99, a1000},
      Caso{"b a^99 in a^1000 b a^99", a1000 + "b" + a99, "b" + a99, a1000 + "X"},
      Caso{"a^99 in a^1000", a1000, a99, "X" + std::string(901, 'a')},
      Caso{"aab in (ab)^4 aab", "ababababaab", "aab",
           "abababab"
           "X"},
      Caso{"abaaba in abaabaab", "abaabaab", "abaaba", "Xab"},
      Caso{"baab in abaabaab", "abaabaab", "baab", "aXaab"},
      Caso{"bb in abababab", "abababab", "bb", "abababab"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(ReemplazarTexto(caso.texto, caso.buscado, "X"), caso.esperado);
  }
}

TEST(ReemplazarTexto, EqualsThePlainSearchOnRandomTexts) {
  std::mt19937 azar(20261215);
  std::uniform_int_distribution<std::size_t> largo_texto(0, 40);
  std::uniform_int_distribution<std::size_t> largo_buscado(0, 8);
  std::uniform_int_distribution<int> letras(1, 3);
  for (int i = 0; i < 100000; ++i) {
    // Texts of one to three letters, so that the search text is often found, and often nearly.
    std::uniform_int_distribution<int> letra(0, letras(azar) - 1);
    std::string texto(largo_texto(azar), 'a');
    for (char& c : texto) c = static_cast<char>('a' + letra(azar));
    std::string buscado(largo_buscado(azar), 'a');
    for (char& c : buscado) c = static_cast<char>('a' + letra(azar));
    SCOPED_TRACE("\"" + texto + "\", \"" + buscado + "\"");
    ASSERT_EQ(ReemplazarTexto(texto, buscado, "X"),
              referencia::ReemplazoPlano(texto, buscado, "X"));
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
