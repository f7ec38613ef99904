// tests/filtros_test.cpp: tests of the character filters.
#include "moneda/filtros.h"

#include <gtest/gtest.h>

#include <string>

namespace moneda {
namespace {

struct Caso {
  std::string texto;
  std::string esperado;
};

TEST(SoloDigitos, KeepsDigitsAndBlanksInOrder) {
  const Caso casos[] = {
      // nothing to keep
      {"", ""},
      {"abcXYZ", ""},
      {"Xx+-,.\t\n", ""},
      {"\xE1\xE9\xF1\xBA\xFF", ""},  // bytes above 127 are never digits
      // only the blank of the separators survives
      {"-/_,. ", " "},
      // digits and blanks come back unchanged
      {"0123456789", "0123456789"},
      {" 1 2  3 ", " 1 2  3 "},
      // letters are dropped and nothing is put in their place
      {"a1b2c3", "123"},
      {"ISBN 0-306-40615-2", " 0306406152"},
      {"0-8044-2957-X", "080442957"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(SoloDigitos(caso.texto), caso.esperado);
  }
}

TEST(SoloDigitos, KeepsExactlyTheDigitsAndBlanksOfEveryByte) {
  std::string todos;
  for (int c = 0; c < 256; ++c) todos += static_cast<char>(c);
  EXPECT_EQ(SoloDigitos(todos), " 0123456789");
}

struct CasoQuitar {
  std::string caracteres;
  std::string texto;
  std::string esperado;
};

TEST(QuitarCaracteres, RemovesEveryCharacterOfTheSet) {
  const CasoQuitar casos[] = {
      // an empty set changes nothing
      {"", "", ""},
      {"", "a-b c", "a-b c"},
      // an empty text stays empty
      {"-/_,. ", "", ""},
      // the separators between digit groups, letters and other characters stay
      {kSeparadores, "0-306-40615-2", "0306406152"},
      {kSeparadores, "0/306/40615/2", "0306406152"},
      {kSeparadores, "0_306_40615_2", "0306406152"},
      {kSeparadores, "0,306.40615 2", "0306406152"},
      {kSeparadores, "A-12.34;b", "A1234;b"},
      // case-sensitive
      {"x", "xXxX", "XX"},
      // a character twice in the set is removed once
      {"aa", "banana", "bnn"},
      // every byte value can be in the set
      {"\xFF\x01",
       "\x01"
       "a\xFF"
       "b",
       "ab"},
      {std::string(1, '\0'), std::string("a\0b", 3), "ab"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caracteres + " | " + caso.texto);
    EXPECT_EQ(QuitarCaracteres(caso.caracteres, caso.texto), caso.esperado);
  }
}

TEST(QuitarCaracteres, AfterSoloDigitosLeavesExactlyTheDigits) {
  const std::string texto = "ISBN: 84-376-0494-X (tapa blanda), 12\xAA ed.";
  EXPECT_EQ(QuitarCaracteres(kSeparadores, SoloDigitos(texto)), "84376049412");
}

TEST(Filtros, TakeMultiMegabyteTexts) {
  std::string texto;
  for (int i = 0; i < (1 << 20); ++i) texto += "9-a ";
  const std::string solo = SoloDigitos(texto);
  EXPECT_EQ(solo.size(), std::size_t{2} << 20);
  EXPECT_EQ(QuitarCaracteres(kSeparadores, solo), std::string(std::size_t{1} << 20, '9'));
}

}  // namespace
}  // namespace moneda
