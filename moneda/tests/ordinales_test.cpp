// moneda/tests/ordinales_test.cpp: tests of the ordinals in words and abbreviated.
#include "moneda/ordinales.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "moneda/letras.h"  // the gender codes
#include "moneda/palabras.h"

namespace moneda {
namespace {

struct Caso {
  int64_t valor;
  Genero genero;
  std::string palabras;
};

TEST(OrdinalEnPalabras, WritesEachFormAsContractsDo) {
  const Caso casos[] = {
      // alone, before a masculine noun (the apocope of one and three only), feminine
      {1, Genero::masculino_completo, "primero"},
      {1, Genero::masculino, "primer"},
      {1, Genero::femenino, "primera"},
      {3, Genero::masculino, "tercer"},
      {2, Genero::masculino, "segundo"},
      {13, Genero::masculino, "decimotercer"},
      {13, Genero::femenino, "decimotercera"},
      {21, Genero::masculino, "vig\xE9simo primer"},
      {21, Genero::femenino, "vig\xE9sima primera"},
      {23, Genero::masculino_completo, "vig\xE9simo tercero"},
      {1001, Genero::masculino, "mil\xE9simo primer"},
      // 10 to 19: 11 and 12 apart, the others in one word, "decim" before "octavo"
      {10, Genero::femenino,
       "d\xE9"
       "cima"},
      {11, Genero::masculino_completo,
       "und\xE9"
       "cimo"},
      {12, Genero::femenino,
       "duod\xE9"
       "cima"},
      {17, Genero::masculino_completo, "decimos\xE9ptimo"},
      {18, Genero::femenino, "decimoctava"},
      {19, Genero::masculino_completo, "decimonoveno"},
      {111, Genero::masculino,
       "cent\xE9simo und\xE9"
       "cimo"},
      // tens, hundreds, and every word of a compound in the form
      {40, Genero::masculino_completo, "cuadrag\xE9simo"},
      {100, Genero::masculino_completo, "cent\xE9simo"},
      {800, Genero::femenino, "octingent\xE9sima"},
      {999, Genero::femenino, "noningent\xE9sima nonag\xE9sima novena"},
      // powers of a thousand: alone, or after a count in today's masculine cardinal words
      {1000, Genero::masculino_completo, "mil\xE9simo"},
      {2000, Genero::femenino, "dos mil\xE9sima"},
      {21000, Genero::femenino, "veinti\xFAn mil\xE9sima"},
      {201000, Genero::masculino_completo, "doscientos un mil\xE9simo"},
      {2345, Genero::masculino_completo, "dos mil\xE9simo tricent\xE9simo cuadrag\xE9simo quinto"},
      {1000000, Genero::masculino_completo, "millon\xE9simo"},
      {1001000, Genero::masculino_completo, "millon\xE9simo mil\xE9simo"},
      {1000000000, Genero::masculino_completo, "mil millon\xE9simo"},
      {1000000000000, Genero::femenino, "billon\xE9sima"},
      {1000000000000000000, Genero::masculino, "trillon\xE9simo"},
      {std::numeric_limits<int64_t>::max(), Genero::masculino,
       "nueve trillon\xE9simo doscientos veintitr\xE9s mil trescientos setenta y dos "
       "billon\xE9simo "
       "treinta y seis mil ochocientos cincuenta y cuatro millon\xE9simo setecientos setenta y "
       "cinco mil\xE9simo octingent\xE9simo s\xE9ptimo"},
      // no ordinal below one
      {0, Genero::masculino_completo, ""},
      {-1, Genero::femenino, ""},
      {std::numeric_limits<int64_t>::min(), Genero::masculino, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.valor << " " << static_cast<int>(caso.genero));
    EXPECT_EQ(OrdinalEnPalabras(caso.valor, caso.genero), caso.palabras);
  }
}

TEST(OrdinalEnPalabras, PutsCapitalsWithTheirAccents) {
  EXPECT_EQ(OrdinalEnPalabras(21, Genero::femenino, Mayusculas::todas), "VIG\xC9SIMA PRIMERA");
  EXPECT_EQ(OrdinalEnPalabras(21000, Genero::masculino, Mayusculas::todas),
            "VEINTI\xDAN MIL\xC9SIMO");
  EXPECT_EQ(OrdinalEnPalabras(21, Genero::femenino, Mayusculas::primera), "Vig\xE9sima primera");
  EXPECT_EQ(OrdinalEnPalabras(7, Genero::masculino, Mayusculas::primera), "S\xE9ptimo");
  EXPECT_EQ(OrdinalEnPalabras(3, Genero::masculino, Mayusculas::todas), "TERCER");
}

TEST(OrdinalEnPalabras, ReadsUnnamedFormsAndCapitalsAsTheFirst) {
  EXPECT_EQ(OrdinalEnPalabras(3, static_cast<Genero>(7)), "tercero");
  EXPECT_EQ(OrdinalEnPalabras(3, Genero::femenino, static_cast<Mayusculas>(9)), "tercera");
}

TEST(OrdinalAbreviado, WritesTheDigitsAndTheLastLetters) {
  const Caso casos[] = {
      {1, Genero::masculino_completo, "1.\xBA"},
      {1, Genero::femenino, "1.\xAA"},
      {1, Genero::masculino, "1.er"},
      {3, Genero::masculino, "3.er"},
      {13, Genero::masculino, "13.er"},
      {21, Genero::masculino, "21.er"},
      {11, Genero::masculino, "11.\xBA"},
      {22, Genero::masculino, "22.\xBA"},
      {21, Genero::masculino_completo, "21.\xBA"},
      {21, Genero::femenino, "21.\xAA"},
      {1500, Genero::masculino_completo, "1500.\xBA"},
      {1000000, Genero::femenino, "1000000.\xAA"},
      {0, Genero::masculino_completo, ""},
      {-5, Genero::femenino, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.valor << " " << static_cast<int>(caso.genero));
    EXPECT_EQ(OrdinalAbreviado(caso.valor, caso.genero), caso.palabras);
  }
}

TEST(OrdinalAbreviado, EndsInErExactlyWhereTheWordsDo) {
  for (int64_t valor = 1; valor <= 2000; ++valor) {
    SCOPED_TRACE(valor);
    const bool apocope = OrdinalEnPalabras(valor, Genero::masculino).ends_with("er");
    EXPECT_EQ(OrdinalAbreviado(valor, Genero::masculino).ends_with("er"), apocope);
    EXPECT_EQ(apocope, (valor % 10 == 1 || valor % 10 == 3) && valor % 100 != 11);
  }
}

// The cardinals' gender codes name the same forms, any other code the full masculine.
TEST(NumeroAOrdinal, TakesTheCardinalsGenderCodes) {
  const struct {
    int32_t codigo;
    Genero genero;
  } casos[] = {{kGeneroMasculino, Genero::masculino},
               {kGeneroFemenino, Genero::femenino},
               {kGeneroMasculinoCompleto, Genero::masculino_completo},
               {7, Genero::masculino_completo},
               {-1, Genero::masculino_completo}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.codigo);
    EXPECT_EQ(GeneroDeCodigo(caso.codigo), caso.genero);
    for (const int64_t valor : {int64_t{1}, int64_t{3}, int64_t{21}, int64_t{1000003}}) {
      EXPECT_EQ(NumeroAOrdinal(valor, caso.codigo), OrdinalEnPalabras(valor, caso.genero));
    }
  }
  EXPECT_EQ(NumeroAOrdinal(3, kGeneroMasculino), "tercer");
  EXPECT_EQ(NumeroAOrdinal(0, kGeneroFemenino), "");
}

}  // namespace
}  // namespace moneda
