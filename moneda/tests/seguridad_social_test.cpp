// moneda/tests/seguridad_social_test.cpp: tests of the Social Security number check.
#include "moneda/seguridad_social.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace moneda {
namespace {

struct Caso {
  std::string numero;
  int32_t esperado;
};

TEST(NumeroSeguridadSocialValido, ChecksTheControlDigits) {
  const Caso casos[] = {
      // twelve digits: 2812345678 mod 97 = 40
      {"281234567840", 1},
      {"281234567841", 0},
      {"281234567804", 0},
      // separators are removed first
      {"28 12345678 40", 1},
      {"28/12345678/40", 1},
      {"28-12345678-40", 1},
      {"28.1234_5678,40", 1},
      {"2812345678-40", 1},
      // an eight-digit number that begins with 0 counts without it: 281234567 mod 97 = 42
      {"280123456742", 1},
      {"280123456700", 0},
      {"280123456761", 0},  // 2801234567 mod 97 = 61, but the zero is dropped
      // eleven digits: a seven-digit number
      {"28123456742", 1},
      {"28 1234567 42", 1},
      {"28123456740", 0},
      // a control below 10 may be written with its zero
      {"081234571105", 1},
      {"000000000000", 1},
      {"00000000000", 1},
      // any other length
      {"", 0},
      {"2812345678", 0},
      {"2812345678400", 0},
      {"28 12345678 40 1", 0},
      // no position is tested for being a digit: the readers pass over the rest
      {"28a234567818", 1},  // reads 282345678, remainder 18
      {"28a2345678x8", 0},  // the control reads 8
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.numero);
    EXPECT_EQ(NumeroSeguridadSocialValido(caso.numero), caso.esperado);
  }
}

}  // namespace
}  // namespace moneda
