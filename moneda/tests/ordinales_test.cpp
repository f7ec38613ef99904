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

// One expected ordinal: the number, the grammatical form, and the exact text. The text is empty
// where no ordinal exists.
struct Caso {
  int64_t valor;
  Genero genero;
  std::string palabras;
};

// The masculine apocope touches only the last word, and only when that word is primero or tercero:
// 21 gives "vigésimo primer", but 999 with the same form keeps "novena" only because it is
// feminine. Every word of a compound agrees in form. A multiplier of a power of a thousand is
// fused as a masculine cardinal into one word, so 21000 gives "veintiunmilésima" and 201000 gives
// "doscientosunmilésimo". Any value of zero or less, including INT64_MIN, gives an empty string.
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
      {21, Genero::masculino, "vigésimo primer"},
      {21, Genero::femenino, "vigésima primera"},
      {23, Genero::masculino_completo, "vigésimo tercero"},
      {1001, Genero::masculino, "milésimo primer"},
      // 10 to 19: 11 and 12 apart, the others in one word, "decim" before "octavo"
      {10, Genero::femenino, "décima"},
      {11, Genero::masculino_completo, "undécimo"},
      {12, Genero::femenino, "duodécima"},
      {17, Genero::masculino_completo, "decimoséptimo"},
      {18, Genero::femenino, "decimoctava"},
      {19, Genero::masculino_completo, "decimonoveno"},
      {111, Genero::masculino, "centésimo undécimo"},
      // tens, hundreds, and every word of a compound in the form
      {40, Genero::masculino_completo, "cuadragésimo"},
      {100, Genero::masculino_completo, "centésimo"},
      {800, Genero::femenino, "octingentésima"},
      {999, Genero::femenino, "noningentésima nonagésima novena"},
      // powers of a thousand: alone, or after a count in today's masculine cardinal words
      {1000, Genero::masculino_completo, "milésimo"},
      {2000, Genero::femenino, "dosmilésima"},
      {21000, Genero::femenino, "veintiunmilésima"},
      {201000, Genero::masculino_completo, "doscientosunmilésimo"},
      {2345, Genero::masculino_completo, "dosmilésimo tricentésimo cuadragésimo quinto"},
      {1000000, Genero::masculino_completo, "millonésimo"},
      {1001000, Genero::masculino_completo, "millonésimo milésimo"},
      {1000000000, Genero::masculino_completo, "milmillonésimo"},
      {1000000000000, Genero::femenino, "billonésima"},
      {1000000000000000000, Genero::masculino, "trillonésimo"},
      {std::numeric_limits<int64_t>::max(), Genero::masculino,
       "nuevetrillonésimo doscientosveintitresmiltrescientossetentaydosbillonésimo "
       "treintayseismilochocientoscincuentaycuatromillonésimo setecientossetentaycincomilésimo "
       "octingentésimo séptimo"},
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

// Capitalising everything keeps the accent on the capital (É). Capitalising the first letter
// touches only the first letter of the first word, even when that letter is accented: 7 gives
// "Séptimo".
TEST(OrdinalEnPalabras, PutsCapitalsWithTheirAccents) {
  EXPECT_EQ(OrdinalEnPalabras(21, Genero::femenino, Mayusculas::todas), "VIGÉSIMA PRIMERA");
  EXPECT_EQ(OrdinalEnPalabras(21000, Genero::masculino, Mayusculas::todas), "VEINTIUNMILÉSIMO");
  EXPECT_EQ(OrdinalEnPalabras(21, Genero::femenino, Mayusculas::primera), "Vigésima primera");
  EXPECT_EQ(OrdinalEnPalabras(7, Genero::masculino, Mayusculas::primera), "Séptimo");
  EXPECT_EQ(OrdinalEnPalabras(3, Genero::masculino, Mayusculas::todas), "TERCER");
}

// Values cast outside the enumerations are not rejected. Genero 7 writes the full masculine
// "tercero", and Mayusculas 9 leaves everything in lower case.
TEST(OrdinalEnPalabras, ReadsUnnamedFormsAndCapitalsAsTheFirst) {
  EXPECT_EQ(OrdinalEnPalabras(3, static_cast<Genero>(7)), "tercero");
  EXPECT_EQ(OrdinalEnPalabras(3, Genero::femenino, static_cast<Mayusculas>(9)), "tercera");
}

// The digits are written without thousands separators, followed by ".º", ".ª", or ".er". ".er"
// appears only for the masculine forms whose words end in the apocope, so 11 gives "11.º" and 13
// gives "13.er". Values below one give an empty string, as the words do.
TEST(OrdinalAbreviado, WritesTheDigitsAndTheLastLetters) {
  const Caso casos[] = {
      {1, Genero::masculino_completo, "1.º"},
      {1, Genero::femenino, "1.ª"},
      {1, Genero::masculino, "1.er"},
      {3, Genero::masculino, "3.er"},
      {13, Genero::masculino, "13.er"},
      {21, Genero::masculino, "21.er"},
      {11, Genero::masculino, "11.º"},
      {22, Genero::masculino, "22.º"},
      {21, Genero::masculino_completo, "21.º"},
      {21, Genero::femenino, "21.ª"},
      {1500, Genero::masculino_completo, "1500.º"},
      {1000000, Genero::femenino, "1000000.ª"},
      {0, Genero::masculino_completo, ""},
      {-5, Genero::femenino, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.valor << " " << static_cast<int>(caso.genero));
    EXPECT_EQ(OrdinalAbreviado(caso.valor, caso.genero), caso.palabras);
  }
}

// The rule is checked over 1 to 2000. The apocope follows the last digit being 1 or 3, unless the
// last two digits are 11: 13 ("decimotercer") and 21 take it, while 111 ("centésimo undécimo")
// does not.
TEST(OrdinalAbreviado, EndsInErExactlyWhereTheWordsDo) {
  for (int64_t valor = 1; valor <= 2000; ++valor) {
    SCOPED_TRACE(valor);
    const bool apocope = OrdinalEnPalabras(valor, Genero::masculino).ends_with("er");
    EXPECT_EQ(OrdinalAbreviado(valor, Genero::masculino).ends_with("er"), apocope);
    EXPECT_EQ(apocope, (valor % 10 == 1 || valor % 10 == 3) && valor % 100 != 11);
  }
}

// The cardinals' gender codes name the same forms, any other code the full masculine.
TEST(GeneroDeCodigo, NamesTheFormsOfTheCardinalsGenderCodes) {
  // The last two rows are codes outside the constants from letras.h. They show that any unknown
  // code falls back to the full masculine instead of failing.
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
  }
}

}  // namespace
}  // namespace moneda
