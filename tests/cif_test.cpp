#include "moneda/cif.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace moneda {
namespace {

struct CasoTipo {
  char letra;
  std::string esperado;
};

TEST(TipoEntidadCIF, NamesTheKindOfEntity) {
  const std::array casos = {
      // every kind, texts as the system writes them
      CasoTipo{'A', "Sociedad An\xF3nima"}, CasoTipo{'B', "Sociedad de Responsabiliad Limitada"},
      CasoTipo{'C', "Sociedad Colectiva"}, CasoTipo{'D', "Sociedad Comanditaria"},
      CasoTipo{'E', "Comunidad de Bienes"}, CasoTipo{'F', "Sociedad Cooperativa"},
      CasoTipo{'G', "Asociaci\xF3n u otro tipo no definido"},
      CasoTipo{'H', "Comunidades de Propietarios"}, CasoTipo{'P', "Corporaci\xF3n Local"},
      CasoTipo{'Q', "Organismo Aut\xF3nomo"}, CasoTipo{'S', "Organo de la Administraci\xF3n"},
      CasoTipo{'X', "Extrangero Ver NIE"},
      // lower case is taken as capital
      CasoTipo{'a', "Sociedad An\xF3nima"}, CasoTipo{'x', "Extrangero Ver NIE"},
      CasoTipo{'s', "Organo de la Administraci\xF3n"},
      // K, L and M name no kind
      CasoTipo{'K', ""}, CasoTipo{'L', ""}, CasoTipo{'m', ""},
      // every other character
      CasoTipo{'Z', "Error en primera letra"}, CasoTipo{'I', "Error en primera letra"},
      CasoTipo{'N', "Error en primera letra"}, CasoTipo{'W', "Error en primera letra"},
      CasoTipo{'1', "Error en primera letra"}, CasoTipo{' ', "Error en primera letra"},
      CasoTipo{'\0', "Error en primera letra"},
      CasoTipo{'\xC1', "Error en primera letra"},  // an accented capital A
      CasoTipo{'\xE1', "Error en primera letra"},  // an accented small a
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(1, caso.letra));
    EXPECT_EQ(TipoEntidadCIF(caso.letra), caso.esperado);
  }
}

TEST(TipoEntidadCIF, KnowsExactlyFifteenLetters) {
  int32_t conocidas = 0;
  for (int c = 0; c < 256; ++c) {
    conocidas += TipoEntidadCIF(static_cast<char>(c)) != "Error en primera letra" ? 1 : 0;
  }
  EXPECT_EQ(conocidas, 2 * 15);  // A-H, K-M, P, Q, S, X in both cases
}

struct CasoCIF {
  std::string cif;
  int32_t esperado;
};

TEST(CIFValido, ChecksTheControlCharacter) {
  const std::array casos = {
      // digit form: A12345674 has digit sum 26, control 4
      CasoCIF{"A12345674", 1},
      CasoCIF{"A12345675", 0},
      CasoCIF{"A12345670", 0},
      CasoCIF{"B58378431", 1},
      CasoCIF{"B58378432", 0},
      // a digit sum ending in 0 takes the control '0' or 'J'
      CasoCIF{"B00000000", 1},
      CasoCIF{"P0000000J", 1},
      CasoCIF{"P00000000", 0},
      // letter form, only for P and X in either case; the letter must be a capital
      CasoCIF{"P1234567D", 1},
      CasoCIF{"p1234567D", 1},
      CasoCIF{"X1234567D", 1},
      CasoCIF{"x1234567D", 1},
      CasoCIF{"P1234567d", 0},
      CasoCIF{"P12345674", 0},
      CasoCIF{"X12345674", 0},
      // every other first character takes the digit form
      CasoCIF{"Q1234567D", 0},
      CasoCIF{"Q12345674", 1},
      CasoCIF{"S12345674", 1},
      CasoCIF{"N1234567D", 0},
      CasoCIF{"W12345674", 1},
      // the first character is not examined otherwise
      CasoCIF{"b12345674", 1},
      CasoCIF{"912345674", 1},
      CasoCIF{"\xC1"
              "12345674",
              1},
      // separators are removed before anything else
      CasoCIF{"A-1234567-4", 1},
      CasoCIF{"A 1234567 4", 1},
      CasoCIF{"A.123/45_67,4", 1},
      CasoCIF{"-A12345674-", 1},
      CasoCIF{"A-1234567-5", 0},
      // wrong length after the separators go
      CasoCIF{"", 0},
      CasoCIF{"A1234567", 0},
      CasoCIF{"A123456745", 0},
      CasoCIF{"A12345674 X", 0},
      // a non-digit among positions 1 to 7
      CasoCIF{"A123456O4", 0},
      CasoCIF{"AX2345674", 0},
      CasoCIF{"A123456\xB9"
              "4",
              0},
      CasoCIF{"A+2345674", 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.cif);
    EXPECT_EQ(CIFValido(caso.cif), caso.esperado);
  }
}

}  // namespace
}  // namespace moneda
