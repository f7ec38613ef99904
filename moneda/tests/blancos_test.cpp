// moneda/tests/blancos_test.cpp: tests of the blank filters.
#include "moneda/blancos.h"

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

// The filters read 16 bytes at a time, ReducirBlancos one more: every length, every place of the
// runs of blanks against the blocks, runs across block edges and at the end of the text; the
// routines, and each path this processor runs whichever they take.
TEST(FiltrosDeBlancos, AgreeWithThePlainFiltersAtEveryLengthAndPlace) {
  const std::string kAlfabetos[] = {"ab ", "a    ", "a\t\xA0 ", std::string("a \0", 3)};
  std::mt19937 azar(32);
  for (const std::string& alfabeto : kAlfabetos) {
    for (std::size_t largo = 0; largo <= 100; ++largo) {
      for (std::size_t desplazado = 0; desplazado < 16; ++desplazado) {
        const std::string texto = prueba::TextoAlAzar(azar, alfabeto, desplazado, largo, 'x');
        SCOPED_TRACE("\"" + texto + "\"");
        ASSERT_EQ(QuitarBlancos(texto), referencia::QuitarBlancosPlano(texto));
        ASSERT_EQ(ReducirBlancos(texto), referencia::ReducirBlancosPlano(texto));
        for (const prueba::Camino& camino : prueba::kCaminos) {
          if (!detail::Disponible(camino.camino)) continue;
          SCOPED_TRACE(camino.nombre);
          ASSERT_EQ(prueba::Filtrado(texto, detail::kBlanco, false, camino.camino),
                    referencia::QuitarBlancosPlano(texto));
          ASSERT_EQ(prueba::Reducido(texto, camino.camino), referencia::ReducirBlancosPlano(texto));
        }
      }
    }
  }
}

// The routines write their result a piece of the text at a time, and whether a blank ending a
// piece stays depends on the first byte of the next: runs of blanks that end just before a
// piece's edge, on it, and just after it, and a run that ends the text at an edge.
TEST(FiltrosDeBlancos, ReduceRunsAcrossPieces) {
  const std::size_t kPieza = detail::kPieza;
  const Filtrado casos[] = {
      {std::string(kPieza - 3, 'a') + "  b", std::string(kPieza - 3, 'a') + " b"},
      {std::string(kPieza - 2, 'a') + "  b", std::string(kPieza - 2, 'a') + " b"},
      {std::string(kPieza - 1, 'a') + "  b", std::string(kPieza - 1, 'a') + " b"},
      {std::string(kPieza - 1, 'a') + " b", std::string(kPieza - 1, 'a') + " b"},
      {std::string(kPieza - 4, 'a') + "    ", std::string(kPieza - 4, 'a')},
      {std::string(kPieza - 4, 'a') + "      ", std::string(kPieza - 4, 'a')},
      {std::string(2 * kPieza, ' ') + "b", " b"},
  };
  for (const Filtrado& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.texto.size() << " bytes");
    EXPECT_EQ(ReducirBlancos(caso.texto), caso.esperado);
    EXPECT_EQ(QuitarBlancos(caso.texto), referencia::QuitarBlancosPlano(caso.texto));
  }
  std::mt19937 azar(33);
  for (const std::size_t largo : {kPieza + 1, 2 * kPieza + 5, 3 * kPieza}) {
    const std::string texto = prueba::TextoAlAzar(azar, "a    ", 0, largo);
    SCOPED_TRACE(testing::Message() << largo << " bytes at random");
    EXPECT_EQ(ReducirBlancos(texto), referencia::ReducirBlancosPlano(texto));
    EXPECT_EQ(QuitarBlancos(texto), referencia::QuitarBlancosPlano(texto));
  }
}

}  // namespace
}  // namespace moneda
