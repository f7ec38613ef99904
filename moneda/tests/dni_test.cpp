// moneda/tests/dni_test.cpp: tests of the DNI control letter.
#include "moneda/dni.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "moneda/lectura.h"  // NumeroANumero
#include "referencia/dni_plano.h"

namespace moneda {
namespace {

// A character is not a number: the call does not compile, while a number or any text does.
template <typename Valor>
concept TieneLetra = requires(Valor v) {
  LetraDNI(v);
};
static_assert(!TieneLetra<char>);
static_assert(TieneLetra<int32_t> && TieneLetra<std::string> && TieneLetra<const char*> &&
              TieneLetra<std::string_view>);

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
  const CasoNumero casos[] = {
      // everyday numbers
      {12345678, 'Z'},
      {99999999, 'R'},
      {0, 'T'},
      {22, 'E'},
      {23, 'T'},
      // no limit on the digits
      {std::numeric_limits<int32_t>::max(), 'M'},  // 2147483647 = 23 * 93368854 + 5
      // a negative number has no letter
      {-1, '\0'},
      {-23, '\0'},
      {-12345678, '\0'},
      {std::numeric_limits<int32_t>::min(), '\0'},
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
  const CasoTexto casos[] = {
      // points, hyphens, blanks and letters are passed over
      {"12345678", 'Z'},
      {"12.345.678", 'Z'},
      {"12345678-Z", 'Z'},
      {"12 345 678 z", 'Z'},
      {"X1234567", 'L'},  // a foreigner's letter is passed over too: 1234567
      // a comma ends the reading
      {"1234,5678", 'S'},
      // nothing to read is 0
      {"", 'T'},
      {"DNI", 'T'},
      // a text that reads negative has no letter
      {"-12345678", '\0'},
      {"-0", 'T'},
      {"3000000000", '\0'},  // wraps to -1294967296
      {"2147483648", '\0'},  // wraps to INT32_MIN
      {"4294967296", 'T'},   // wraps to 0
      {" -12345678", 'Z'},   // a '-' counts only in the first position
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
    ASSERT_EQ(LetraDNI(texto), referencia::LetraDNIPlana(texto));
  }
}

}  // namespace
}  // namespace moneda
