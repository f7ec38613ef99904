// moneda/tests/codigo_postal_test.cpp: tests of the province of a postal code.
#include "moneda/codigo_postal.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace moneda {
namespace {

// Tests that ProvinciaCodigoPostal names the province given by a code's first two digits, once
// some separators are dropped, and gives the empty text for anything else. Each Caso pairs an
// input text with the expected name. A sweep over every two-digit prefix checks that only 01 to 52
// have a name, and that those names are all different.
struct Caso {
  std::string texto;
  std::string provincia;
};

TEST(ProvinciaCodigoPostal, NamesTheProvinceOfTheFirstTwoDigits) {
  const Caso casos[] = {
      // both ends of the range, and the provinces whose names carry an accent or an article
      {"01000", "Araba/Álava"},
      {"01001", "Araba/Álava"},
      {"04001", "Almería"},
      {"08001", "Barcelona"},
      {"10001", "Cáceres"},
      {"15001", "A Coruña"},
      {"26001", "La Rioja"},
      {"28001", "Madrid"},
      {"28999", "Madrid"},
      {"35001", "Las Palmas"},
      {"38001", "Santa Cruz de Tenerife"},
      {"46001", "Valencia/València"},
      {"50001", "Zaragoza"},
      {"51001", "Ceuta"},
      {"52999", "Melilla"},
      // separators removed, as the identifier checks remove them
      {"28 001", "Madrid"},
      {"28.001", "Madrid"},
      {" 28001 ", "Madrid"},
      {"2-8-0-0-1", "Madrid"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(ProvinciaCodigoPostal(caso.texto), caso.provincia);
  }
}

TEST(ProvinciaCodigoPostal, GivesNothingForAnythingElse) {
  for (const std::string texto :
       {"00000", "00999", "53000", "99999", "8001", "080010", "", "-----", "E-28001", "28001E",
        "2800l", "\t28001", "28001\n", "28 001", "280 01 1"}) {
    SCOPED_TRACE(texto);
    EXPECT_EQ(ProvinciaCodigoPostal(texto), "");
  }
}

TEST(ProvinciaCodigoPostal, HasFiftyTwoDistinctProvinces) {
  std::set<std::string> nombres;
  for (int provincia = 0; provincia <= 99; ++provincia) {
    // Adding 100 and dropping the first character keeps the leading zero: 7 gives "107", then
    // "07", then "07123".
    const std::string codigo = std::to_string(100 + provincia).substr(1) + "123";
    const std::string nombre = ProvinciaCodigoPostal(codigo);
    SCOPED_TRACE(codigo);
    // A name is expected exactly for prefixes 01 through 52.
    EXPECT_EQ(nombre.empty(), provincia == 0 || provincia > 52);
    if (!nombre.empty()) nombres.insert(nombre);
  }
  // Fifty-two distinct names means no two prefixes share one.
  EXPECT_EQ(nombres.size(), 52u);
}

}  // namespace
}  // namespace moneda
