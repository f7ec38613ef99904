// moneda/tests/cif_test.cpp: tests of the CIF, the tax code of companies and other entities.
#include "moneda/cif.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace moneda {
namespace {

struct CasoTipo {
  char letra;
  std::string esperado;
};

TEST(TipoEntidadCIF, NamesTheKindOfEntity) {
  const CasoTipo casos[] = {
      // every kind, texts as the system writes them
      {'A', "Sociedad An\xF3nima"},
      {'B', "Sociedad de Responsabiliad Limitada"},
      {'C', "Sociedad Colectiva"},
      {'D', "Sociedad Comanditaria"},
      {'E', "Comunidad de Bienes"},
      {'F', "Sociedad Cooperativa"},
      {'G', "Asociaci\xF3n u otro tipo no definido"},
      {'H', "Comunidades de Propietarios"},
      {'P', "Corporaci\xF3n Local"},
      {'Q', "Organismo Aut\xF3nomo"},
      {'S', "Organo de la Administraci\xF3n"},
      {'X', "Extrangero Ver NIE"},
      // lower case is taken as capital
      {'a', "Sociedad An\xF3nima"},
      {'x', "Extrangero Ver NIE"},
      {'s', "Organo de la Administraci\xF3n"},
      // K, L and M name no kind
      {'K', ""},
      {'L', ""},
      {'m', ""},
      // every other character
      {'Z', "Error en primera letra"},
      {'I', "Error en primera letra"},
      {'N', "Error en primera letra"},
      {'W', "Error en primera letra"},
      {'1', "Error en primera letra"},
      {' ', "Error en primera letra"},
      {'\0', "Error en primera letra"},
      {'\xC1', "Error en primera letra"},  // an accented capital A
      {'\xE1', "Error en primera letra"},  // an accented small a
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
  const CasoCIF casos[] = {
      // digit form: A12345674 has digit sum 26, control 4
      {"A12345674", 1},
      {"A12345675", 0},
      {"A12345670", 0},
      {"B58378431", 1},
      {"B58378432", 0},
      // a digit sum ending in 0 takes the control '0' or 'J'
      {"B00000000", 1},
      {"P0000000J", 1},
      {"P00000000", 0},
      // letter form, only for P and X in either case; the letter must be a capital
      {"P1234567D", 1},
      {"p1234567D", 1},
      {"X1234567D", 1},
      {"x1234567D", 1},
      {"P1234567d", 0},
      {"P12345674", 0},
      {"X12345674", 0},
      // every other first character takes the digit form
      {"Q1234567D", 0},
      {"Q12345674", 1},
      {"S12345674", 1},
      {"N1234567D", 0},
      {"W12345674", 1},
      // the first character is not examined otherwise
      {"b12345674", 1},
      {"912345674", 1},
      {"\xC1"
       "12345674",
       1},
      // separators are removed before anything else
      {"A-1234567-4", 1},
      {"A 1234567 4", 1},
      {"A.123/45_67,4", 1},
      {"-A12345674-", 1},
      {"A-1234567-5", 0},
      // wrong length after the separators go
      {"", 0},
      {"A1234567", 0},
      {"A123456745", 0},
      {"A12345674 X", 0},
      // a non-digit among positions 1 to 7
      {"A123456O4", 0},
      {"AX2345674", 0},
      {"A123456\xB9"
       "4",
       0},
      {"A+2345674", 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.cif);
    EXPECT_EQ(CIFValido(caso.cif), caso.esperado);
  }
}

}  // namespace
}  // namespace moneda
