// Tests of LetraDNI: the control letter of a number and of a text.
#include "moneda/dni.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "moneda/lectura.h"  // NumeroANumero

namespace moneda {
namespace {

TEST(LetraDNI, FollowsThePublishedTableForEveryRemainder) {
  const std::string tabla = "TRWAGMYFPDXBNJZSQVHLCKE";
  for (int32_t resto = 0; resto < 23; ++resto) {
    SCOPED_TRACE(resto);
    const char letra = tabla[static_cast<std::size_t>(resto)];
    EXPECT_EQ(LetraDNI(resto), letra);
    EXPECT_EQ(LetraDNI(resto + 23 * 1000000), letra);
  }
}

struct CasoNumero {
  int32_t numero;
  char esperado;
};

TEST(LetraDNI, GivesTheLetterOfANumber) {
  const std::array casos = {
      // everyday numbers
      CasoNumero{12345678, 'Z'},
      CasoNumero{99999999, 'R'},
      CasoNumero{0, 'T'},
      CasoNumero{22, 'E'},
      CasoNumero{23, 'T'},
      // no limit on the digits
      CasoNumero{std::numeric_limits<int32_t>::max(), 'M'},  // 2147483647 = 23 * 93368854 + 5
      // a negative number has no letter
      CasoNumero{-1, '\0'},
      CasoNumero{-23, '\0'},
      CasoNumero{-12345678, '\0'},
      CasoNumero{std::numeric_limits<int32_t>::min(), '\0'},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.numero);
    EXPECT_EQ(LetraDNI(caso.numero), caso.esperado);
  }
}

struct CasoTexto {
  std::string texto;
  char esperado;
};

TEST(LetraDNI, ReadsTheNumberOutOfAText) {
  const std::array casos = {
      // points, hyphens, blanks and letters are passed over
      CasoTexto{"12345678", 'Z'}, CasoTexto{"12.345.678", 'Z'}, CasoTexto{"12345678-Z", 'Z'},
      CasoTexto{"12 345 678 z", 'Z'},
      CasoTexto{"X1234567", 'L'},  // a foreigner's letter is passed over too: 1234567
      // a comma ends the reading
      CasoTexto{"1234,5678", 'S'},
      // nothing to read is 0
      CasoTexto{"", 'T'}, CasoTexto{"DNI", 'T'},
      // a text that reads negative has no letter
      CasoTexto{"-12345678", '\0'}, CasoTexto{"-0", 'T'},
      CasoTexto{"3000000000", '\0'},  // wraps to -1294967296
      CasoTexto{"2147483648", '\0'},  // wraps to INT32_MIN
      CasoTexto{"4294967296", 'T'},   // wraps to 0
      CasoTexto{" -12345678", 'Z'},   // a '-' counts only in the first position
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(LetraDNI(caso.texto), caso.esperado);
  }
}

// Eight-digit texts take a shortcut; it gives what reading the number gives, for every byte in
// every place of such a text and for random numbers.
TEST(LetraDNI, EightDigitTextsGiveTheLetterOfTheNumberRead) {
  std::vector<std::string> textos;
  for (std::size_t lugar = 0; lugar < 8; ++lugar) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string texto = "12345678";
      texto[lugar] = static_cast<char>(byte);
      textos.push_back(texto);
    }
  }
  std::mt19937 azar(20261215);
  for (int i = 0; i < 100000; ++i)
    textos.push_back(std::to_string(azar() % 100000000 + 100000000).substr(1));
  textos.insert(textos.end(), {"00000000", "99999999", "1234567", "123456789", "1234567\0"});
  for (const std::string& texto : textos) {
    SCOPED_TRACE(texto);
    ASSERT_EQ(LetraDNI(texto), LetraDNI(NumeroANumero(texto)));
  }
}

}  // namespace
}  // namespace moneda
