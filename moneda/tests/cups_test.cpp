// moneda/tests/cups_test.cpp: tests of the CUPS: the reasons in their order, the control letters,
// the border point's suffix, the separators, the compact and printed forms.
#include "moneda/cups.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "ayuda/azar.h"
#include "referencia/cups_plano.h"

namespace moneda {
namespace {

struct CasoCUPS {
  std::string_view texto;
  Motivo motivo;
  std::string_view control;  // "" where the verdict's is "\0\0"
};

TEST(CUPS, Veredicto) {
  const CasoCUPS kCasos[] = {
      // Valid, stdnum's examples among them, with and without a border point.
      {"ES 1234-123456789012-JY", Motivo::valido, ""},
      {"es0021000000000000rc", Motivo::valido, ""},
      {"ES 1234-123456789012-JY 1F", Motivo::valido, ""},
      {"ES1234123456789012JY9Z", Motivo::valido, ""},
      {"ES0000000000000000TT", Motivo::valido, ""},  // 0 mod 529: the first letter twice
      {"ES9999999999999999SA", Motivo::valido, ""},
      {"E/S_1,2.3 4-123456789012JY", Motivo::valido, ""},
      // caracter first, wherever it is.
      {"ES 1234:123456789012-JY", Motivo::caracter, ""},
      {"ES1234123456789012J\xC3\x91", Motivo::caracter, ""},
      {"ES1234*", Motivo::caracter, ""},
      // largo: neither 20 nor 22.
      {"ES 1234-123456789012-J", Motivo::largo, ""},
      {"ES 1234-123456789012-JY 1", Motivo::largo, ""},
      {"ES 1234-123456789012-JY 1FF", Motivo::largo, ""},
      {"", Motivo::largo, ""},
      // forma: the country, the digits, the control letters, the suffix.
      {"FR 1234-123456789012-JY", Motivo::forma, ""},
      {"ES 1234-12345678901A-JY", Motivo::forma, ""},
      {"ES 1234-123456789012-J1", Motivo::forma, ""},
      {"ES 1234-123456789012-JY 1T", Motivo::forma, ""},
      {"ES 1234-123456789012-JY FF", Motivo::forma, ""},
      // control: the right letters, the suffix outside the sum.
      {"ES 1234-123456789012-XY", Motivo::control, "JY"},
      {"ES 1234-123456789012-XY 1F", Motivo::control, "JY"},
      {"ES0021000000000000RB", Motivo::control, "RC"},
      {"ES0000000000000001TT", Motivo::control, "TR"},
  };
  for (const CasoCUPS& caso : kCasos) {
    SCOPED_TRACE(caso.texto);
    const VeredictoCUPS veredicto = ExaminarCUPS(caso.texto);
    EXPECT_EQ(veredicto.motivo, caso.motivo);
    const std::array<char, 2> control = caso.control.empty()
                                            ? std::array<char, 2>{}
                                            : std::array<char, 2>{caso.control[0], caso.control[1]};
    EXPECT_EQ(veredicto.control, control);
    EXPECT_EQ(CUPSValido(caso.texto), caso.motivo == Motivo::valido);
  }
}

TEST(CUPS, Formas) {
  struct Caso {
    std::string_view texto, compacto, impreso;
  };
  const Caso kCasos[] = {
      {"es 1234-123456789012-jy 1f", "ES1234123456789012JY1F", "ES 1234 1234 5678 9012 JY 1F"},
      {"es0021000000000000rc", "ES0021000000000000RC", "ES 0021 0000 0000 0000 RC"},
      {"ES 1234-123456789012-XY", "", ""},
      {"ES0021000000000000RB", "", ""},
      {"", "", ""},
  };
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(CompactarCUPS(caso.texto), caso.compacto);
    EXPECT_EQ(FormatearCUPS(caso.texto), caso.impreso);
  }
}

// The verdict equals the plain twin's on random texts: mostly 20 or 22 characters of the CUPS's
// own, with separators and lower case, and valid ones made by putting the right letters in.
TEST(CUPS, IgualAlPlano) {
  std::mt19937 azar(529);
  for (std::size_t i = 0; i < 200000; ++i) {
    std::string texto = "ES" + prueba::TextoAlAzar(azar, "0123456789", 0, 16) +
                        prueba::TextoAlAzar(azar, "ABJTXYZ0", 0, 2) +
                        prueba::TextoAlAzar(azar, "1FPTZ-. es/*", 0, i % 7);
    if (i % 3 == 0) texto = prueba::TextoAlAzar(azar, "ES0123456789JYFesjy-/_,. *", 0, i % 25);
    const VeredictoCUPS plano = referencia::ExaminarCUPSPlano(texto);
    if (plano.motivo == Motivo::control && i % 2 == 0) {
      texto.replace(18, 2, plano.control.data(), 2);
    }
    SCOPED_TRACE(texto);
    const VeredictoCUPS esperado = referencia::ExaminarCUPSPlano(texto);
    const VeredictoCUPS veredicto = ExaminarCUPS(texto);
    ASSERT_EQ(veredicto.motivo, esperado.motivo);
    ASSERT_EQ(veredicto.control, esperado.control);
  }
}

}  // namespace
}  // namespace moneda
