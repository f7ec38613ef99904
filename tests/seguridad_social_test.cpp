#include "moneda/seguridad_social.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace moneda {
namespace {

struct Caso {
  std::string numero;
  int32_t esperado;
};

TEST(NumeroSeguridadSocialValido, ChecksTheControlDigits) {
  const std::array casos = {
      // twelve digits: 2812345678 mod 97 = 40
      Caso{"281234567840", 1}, Caso{"281234567841", 0}, Caso{"281234567804", 0},
      // separators are removed first
      Caso{"28 12345678 40", 1}, Caso{"28/12345678/40", 1}, Caso{"28-12345678-40", 1},
      Caso{"28.1234_5678,40", 1}, Caso{"2812345678-40", 1},
      // an eight-digit number that begins with 0 counts without it: 281234567 mod 97 = 42
      Caso{"280123456742", 1}, Caso{"280123456700", 0},
      Caso{"280123456761", 0},  // 2801234567 mod 97 = 61, but the zero is dropped
      // eleven digits: a seven-digit number
      Caso{"28123456742", 1}, Caso{"28 1234567 42", 1}, Caso{"28123456740", 0},
      // a control below 10 may be written with its zero
      Caso{"081234571105", 1}, Caso{"000000000000", 1}, Caso{"00000000000", 1},
      // any other length
      Caso{"", 0}, Caso{"2812345678", 0}, Caso{"2812345678400", 0}, Caso{"28 12345678 40 1", 0},
      // no position is tested for being a digit: the readers pass over the rest
      Caso{"28a234567818", 1},  // reads 282345678, remainder 18
      Caso{"28a2345678x8", 0},  // the control reads 8
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.numero);
    EXPECT_EQ(NumeroSeguridadSocialValido(caso.numero), caso.esperado);
  }
}

}  // namespace
}  // namespace moneda
