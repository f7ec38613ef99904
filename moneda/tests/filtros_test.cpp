// moneda/tests/filtros_test.cpp: tests of the character filters.
#include "moneda/filtros.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

#include "ayuda/azar.h"
#include "ayuda/caminos.h"
#include "detail/filtrar.h"
#include "referencia/filtros_planos.h"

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

TEST(SinDigitos, RemovesDigitsAndBlanks) {
  const Caso kCasos[] = {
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
  for (const Caso& caso : kCasos) {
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
  std::string sin_digitos;
  for (int i = 0; i < (1 << 20); ++i) sin_digitos += "-a";
  EXPECT_EQ(SinDigitos(texto), sin_digitos);
}

// Digits, blank, separators, their neighbours ('/', ':'), the digits plus 128, NUL and 0xFF.
const std::string kAlfabeto = std::string("0123456789  -/_,.:aXx\xB0\xB9\xFF") + '\0';

// The routines, and each path this processor runs whichever they take.
TEST(Filtros, AgreeWithThePlainFiltersAtEveryLengthAndPlace) {
  std::mt19937 azar(16);
  for (std::size_t largo = 0; largo <= 100; ++largo) {
    for (std::size_t desplazado = 0; desplazado < 16; ++desplazado) {
      const std::string texto = prueba::TextoAlAzar(azar, kAlfabeto, desplazado, largo);
      SCOPED_TRACE(testing::Message() << largo << " bytes: " << texto);
      ASSERT_EQ(SoloDigitos(texto), referencia::SoloDigitosPlano(texto));
      ASSERT_EQ(SinDigitos(texto), referencia::SinDigitosPlano(texto));
      ASSERT_EQ(QuitarCaracteres(kSeparadores, texto),
                referencia::QuitarCaracteresPlano(kSeparadores, texto));
      for (const prueba::Camino& camino : prueba::kCaminos) {
        if (!detail::Disponible(camino.camino)) continue;
        SCOPED_TRACE(camino.nombre);
        ASSERT_EQ(prueba::Filtrado(texto, detail::kDigitosYBlanco, true, camino.camino),
                  referencia::SoloDigitosPlano(texto));
        ASSERT_EQ(prueba::Filtrado(texto, detail::kDigitosYBlanco, false, camino.camino),
                  referencia::SinDigitosPlano(texto));
        ASSERT_EQ(prueba::Filtrado(texto, detail::Clase(false, kSeparadores), false, camino.camino),
                  referencia::QuitarCaracteresPlano(kSeparadores, texto));
      }
    }
  }
}

// Sets of one byte, of the eight bytes classified in vector registers, and longer ones taken byte
// by byte; repeated bytes, NUL and bytes above 127 in the set; on every path.
TEST(QuitarCaracteres, AgreesWithThePlainFilterForSetsOfEverySize) {
  const std::string kConjuntos[] = {
      " ",
      "0",
      "-/_,. :a",
      "-/_,. :aX",
      "0123456789 -/_,.:aXx\xB0\xB9\xFF",
      "aaaa  --",
      "\xB0\xFF",
      std::string("x\0y", 3),
  };
  std::mt19937 azar(17);
  for (const std::string& conjunto : kConjuntos) {
    for (std::size_t largo = 0; largo <= 100; ++largo) {
      const std::string texto = prueba::TextoAlAzar(azar, kAlfabeto, largo % 16, largo);
      SCOPED_TRACE(testing::Message() << "set " << conjunto << ", text " << texto);
      ASSERT_EQ(QuitarCaracteres(conjunto, texto),
                referencia::QuitarCaracteresPlano(conjunto, texto));
      for (const prueba::Camino& camino : prueba::kCaminos) {
        if (!detail::Disponible(camino.camino)) continue;
        SCOPED_TRACE(camino.nombre);
        ASSERT_EQ(prueba::Filtrado(texto, detail::Clase(false, conjunto), false, camino.camino),
                  referencia::QuitarCaracteresPlano(conjunto, texto));
      }
    }
  }
}

// The routines write their result a piece of the text at a time: texts of one to three pieces,
// ending on each side of a piece's edge, through each filter.
TEST(Filtros, AgreeWithThePlainFiltersAcrossPieces) {
  std::mt19937 azar(18);
  const std::size_t kLargos[] = {detail::kPieza - 1,  detail::kPieza,         detail::kPieza + 1,
                                 detail::kPieza + 33, 2 * detail::kPieza - 7, 3 * detail::kPieza};
  for (const std::size_t largo : kLargos) {
    const std::string texto = prueba::TextoAlAzar(azar, kAlfabeto, 0, largo);
    SCOPED_TRACE(testing::Message() << largo << " bytes");
    ASSERT_EQ(SoloDigitos(texto), referencia::SoloDigitosPlano(texto));
    ASSERT_EQ(SinDigitos(texto), referencia::SinDigitosPlano(texto));
    ASSERT_EQ(QuitarCaracteres(kSeparadores, texto),
              referencia::QuitarCaracteresPlano(kSeparadores, texto));
  }
}

}  // namespace
}  // namespace moneda
