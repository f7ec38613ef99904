// moneda/tests/catastro_test.cpp: tests of the cadastral reference: the kinds of
// parcel, the reasons in their order, the control letters (Ñ in the sums), the separators, the
// compact and printed forms.
#include "moneda/catastro.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "ayuda/azar.h"
#include "referencia/catastro_plano.h"

namespace moneda {
namespace {

struct CasoCatastro {
  std::string_view texto;
  ClaseCatastro clase;
  Motivo motivo;
  std::string_view control;  // "" where the verdict's is "\0\0"
};

TEST(ReferenciaCatastral, Veredicto) {
  const CasoCatastro kCasos[] = {
      // Valid: urban, rural, special; stdnum's examples among them.
      {"7837301-VG8173B-0001 TT", ClaseCatastro::urbana, Motivo::valido, ""},
      {"9872023 VH5797S 0001 WX", ClaseCatastro::urbana, Motivo::valido, ""},
      {"13077A018000390000MS", ClaseCatastro::rustica, Motivo::valido, ""},
      {"4A08169P03PRAT0001LR", ClaseCatastro::especial, Motivo::valido, ""},
      {"7837301-vg8173b-0001 tt", ClaseCatastro::urbana, Motivo::valido, ""},
      {"7837301/VG8173B_0001,TT", ClaseCatastro::urbana, Motivo::valido, ""},
      // Ñ counts 15, after N (14) and before O (16); "ñ" is read as "Ñ".
      {"1234567ÑA1234B0001OO", ClaseCatastro::urbana, Motivo::valido, ""},
      {"1234567ña1234b0001oo", ClaseCatastro::urbana, Motivo::valido, ""},
      {"1234567NA1234B0001OO", ClaseCatastro::urbana, Motivo::control, "OL"},
      {"1234567OA1234B0001OO", ClaseCatastro::urbana, Motivo::control, "OX"},
      // A rural parcel needs its sector's letter and thirteen digits around it.
      {"13077A018000A90000MQ", ClaseCatastro::especial, Motivo::valido, ""},
      // caracter first, wherever it is.
      {"7837301/VG8173B*0001 TT", ClaseCatastro::ninguna, Motivo::caracter, ""},
      {"7837301VG8173B0001T\xC3", ClaseCatastro::ninguna, Motivo::caracter, ""},
      {"7837301VG8173B0001TÁ", ClaseCatastro::ninguna, Motivo::caracter, ""},
      {"*", ClaseCatastro::ninguna, Motivo::caracter, ""},
      // largo: not 20.
      {"783301 VG8173B 0001 TT", ClaseCatastro::ninguna, Motivo::largo, ""},
      {"7837301 VG8173B 0001 TTT", ClaseCatastro::ninguna, Motivo::largo, ""},
      {"", ClaseCatastro::ninguna, Motivo::largo, ""},
      // forma: a digit or Ñ for a control letter.
      {"7837301 VG8173B 0001 T1", ClaseCatastro::urbana, Motivo::forma, ""},
      {"7837301 VG8173B 0001 ÑT", ClaseCatastro::urbana, Motivo::forma, ""},
      // control: the right letters.
      {"7837301 VG8173B 0001 NN", ClaseCatastro::urbana, Motivo::control, "TT"},
      {"9872023 VH5797S 0001 WY", ClaseCatastro::urbana, Motivo::control, "WX"},
      {"13077A018000390000FP", ClaseCatastro::rustica, Motivo::control, "MS"},
  };
  for (const CasoCatastro& caso : kCasos) {
    SCOPED_TRACE(caso.texto);
    const VeredictoCatastro veredicto = ExaminarReferenciaCatastral(caso.texto);
    EXPECT_EQ(veredicto.clase, caso.clase);
    EXPECT_EQ(veredicto.motivo, caso.motivo);
    const std::array<char, 2> control = caso.control.empty()
                                            ? std::array<char, 2>{}
                                            : std::array<char, 2>{caso.control[0], caso.control[1]};
    EXPECT_EQ(veredicto.control, control);
    EXPECT_EQ(ReferenciaCatastralValida(caso.texto), caso.motivo == Motivo::valido);
  }
}

TEST(ReferenciaCatastral, Formas) {
  struct Caso {
    std::string_view texto, compacto, impreso;
  };
  const Caso kCasos[] = {
      {"7837301-vg8173b-0001 tt", "7837301VG8173B0001TT", "7837301 VG8173B 0001 TT"},
      {"13077A018000390000MS", "13077A018000390000MS", "13077A0 1800039 0000 MS"},
      {"4A08169P03PRAT0001LR", "4A08169P03PRAT0001LR", "4A08169 P03PRAT 0001 LR"},
      {"1234567ña1234b0001oo", "1234567ÑA1234B0001OO", "1234567 ÑA1234B 0001 OO"},
      {"7837301-VG8173B-0001 NN", "", ""},
      {"7837301VG8173B0001NN", "", ""},
  };
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(CompactarReferenciaCatastral(caso.texto), caso.compacto);
    EXPECT_EQ(FormatearReferenciaCatastral(caso.texto), caso.impreso);
  }
}

// The verdict equals the plain twin's on random texts of the reference's characters, Ñ and ñ,
// separators and a few strays, and on valid ones made by putting the right letters in.
TEST(ReferenciaCatastral, IgualAlPlano) {
  std::mt19937 azar(23);
  const std::string kCaracteres[] = {"0", "1", "7", "9", "A", "N", "P", "Z",    "a",
                                     "z", "Ñ", "ñ", " ", "-", "/", "*", "\xC3", "\x01"};
  std::uniform_int_distribution<std::size_t> cual(0, std::size(kCaracteres) - 1);
  std::uniform_int_distribution<std::size_t> largo(18, 22);
  for (int i = 0; i < 200000; ++i) {
    std::string texto;
    const std::size_t n = largo(azar);
    for (std::size_t k = 0; k < n; ++k) {
      texto += kCaracteres[i % 2 == 0 && k < 18 ? cual(azar) % 10 : cual(azar)];
    }
    const VeredictoCatastro plano = referencia::ExaminarCatastroPlano(texto);
    if (plano.motivo == Motivo::control && i % 2 == 0) {
      texto.resize(texto.size() - 2);
      texto.append(plano.control.data(), 2);
    }
    SCOPED_TRACE(texto);
    const VeredictoCatastro esperado = referencia::ExaminarCatastroPlano(texto);
    const VeredictoCatastro veredicto = ExaminarReferenciaCatastral(texto);
    ASSERT_EQ(veredicto.clase, esperado.clase);
    ASSERT_EQ(veredicto.motivo, esperado.motivo);
    ASSERT_EQ(veredicto.control, esperado.control);
  }
}

}  // namespace
}  // namespace moneda
