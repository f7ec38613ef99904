// tests/numero_libro_test.cpp: tests of the book-number check.
#include "check/numero_libro.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/referencia/numero_libro_plano.h"

namespace moneda {
namespace {

struct Caso {
  std::string texto;
  bool valido;
};

TEST(ValidarNumeroLibro, WeightsTheDigitsFromTheEnd) {
  const Caso casos[] = {
      // sum 132 = 12 * 11, and its neighbour 133
      {"0306406152", true},
      {"0-306-40615-2", true},
      {"0-306-40615-3", false},
      // no digits: sum 0
      {"", true},
      {"abc", true},
      {"-/.", true},
      // short texts
      {"0", true},
      {"00000", true},
      {"19", true},  // 9*1 + 1*2 = 11
      {"1", false},
      {"12", false},
      // another real number, whose check digit is X, with wrong final digits
      {"84-376-0494-6", false},
      {"8437604949", false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(ValidarNumeroLibro(caso.texto), caso.valido);
  }
}

TEST(ValidarNumeroLibro, IgnoresSeparatorsLettersAndBytesAbove127) {
  for (const std::string texto :
       {"0 306 40615 2", "0.306.40615.2", "0/306/40615/2", "0_306_40615_2", "0,306,40615,2",
        "ISBN 0-306-40615-2", "isbn:0306406152",
        "0306\xE9"
        "406152",
        "\t0306406152\r\n"}) {
    SCOPED_TRACE(texto);
    EXPECT_TRUE(ValidarNumeroLibro(texto));
  }
}

TEST(ValidarNumeroLibro, FinalXIsACheckDigitOfTen) {
  const Caso casos[] = {
      {"0-8044-2957-X", true},  // 160 + 10 = 170 = 15 * 11
      {"080442957x", true},
      {"0-8044-2957-X -", true},  // separators after it are set aside
      {"0 8044 2957 X.", true},
      {"0-8044-2958-X", false},
      {"84-376-0494-X", true},
      // an X anywhere else is a letter like any other
      {"X-0-8044-2957", false},
      {"0-8044-2957-Xa", false},
      {"0-306-X-40615-2", true},
      // a lone X weighs 10 * 1
      {"X", false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(ValidarNumeroLibro(caso.texto), caso.valido);
  }
}

TEST(ValidarNumeroLibro, ThirteenDigitsUseTheWeightsOneAndThree) {
  const Caso casos[] = {
      {"978-0-306-40615-7", true},  // 100, divisible by 10
      {"9780306406157", true},
      {"978-0-306-40615-8", false},
      {"978-84-376-0494-7", true},
      // twelve or fourteen digits keep the weighted sum modulo 11
      {"978030640615", false},
      {"97803064061570", false},
      // thirteen digits with a final X are judged by the modulo-11 sum
      {"9780306406157X", false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(ValidarNumeroLibro(caso.texto), caso.valido);
  }
}

TEST(ValidarNumeroLibro, SumsTextsOfAnyLengthWithoutOverflow) {
  // 2^21 digits '9': far beyond a 32-bit sum. The sum is 9 * n(n+1)/2 with n = 2^21.
  const std::size_t n = std::size_t{1} << 21;
  const std::string nueves(n, '9');
  const bool esperado = (9 * (static_cast<uint64_t>(n) * (n + 1) / 2)) % 11 == 0;
  EXPECT_EQ(ValidarNumeroLibro(nueves), esperado);
  // 11 * 2^21 ones: sum 11k(11k+1)/2, always a multiple of 11.
  EXPECT_TRUE(ValidarNumeroLibro(std::string(11 * n, '1')));
  EXPECT_FALSE(ValidarNumeroLibro(std::string(11 * n, '1') + "1"));
}

TEST(ValidarNumeroLibro, AgreesWithTheFiltersOnRandomTexts) {
  std::mt19937 azar(978);
  const std::string alfabeto = "0123456789-/_,. Xxa\xE9";
  std::uniform_int_distribution<std::size_t> letra(0, alfabeto.size() - 1);
  std::uniform_int_distribution<std::size_t> largo(0, 30);
  for (int i = 0; i < 50000; ++i) {
    std::string texto;
    for (std::size_t n = largo(azar); n > 0; --n) texto += alfabeto[letra(azar)];
    SCOPED_TRACE(texto);
    ASSERT_EQ(ValidarNumeroLibro(texto), referencia::NumeroLibroPlano(texto));
  }
}

}  // namespace
}  // namespace moneda
