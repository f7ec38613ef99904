// moneda/tests/cuenta_test.cpp: tests of the check digits of a bank account code.
#include "moneda/cuenta.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace moneda {
namespace {

struct CasoDigitos {
  std::string entidad;
  std::string oficina;
  std::string cuenta;
  std::string esperado;
};

TEST(DigitosControlCuenta, ComputesBothCheckDigits) {
  const CasoDigitos casos[] = {
      // first sum 231 (remainder 0, d = 11 -> 0), second sum 280 (remainder 5, d = 6)
      {"1234", "5678", "1234567890", "06"},
      {"2100", "0418", "4502000051", "44"},
      {"0049", "1500", "0512345678", "01"},
      // all zero or empty: both sums 0, d = 11 -> 0
      {"0000", "0000", "0000000000", "00"},
      {"", "", "", "00"},
      // a remainder of 1 gives d = 10 -> 1
      {"0", "0", "2", "01"},
      {"0", "2", "0", "10"},  // 2 * 6 = 12
      // each weight on its own: digit 1 at one position gives 11 - weight
      {"1000", "0000", "0000000000", "70"},  // weight 4
      {"0000", "0001", "0000000000", "50"},  // weight 6
      {"0000", "0000", "1000000000", "01"},  // weight 1: d = 10 -> 1
      // parts are filled with zeros, and cut to their last characters
      {"85", "1", "7", "32"},  // read as "0085", "0001", "0000000007"
      {"01234", "5678", "1234567890", "06"},
      {"991234", "995678", "991234567890", "06"},
      // non-digits weigh their code minus 48; a negative sum gives a check character past '9'
      {"0", "0", "         1", "0C"},  // second sum -778, remainder -8, d = 19
      {"0", "0", "/", "0A"},           // -1 * 6: remainder -6, d = 17
      {"0", "0", "A", "08"},           // 17 * 6 = 102: remainder 3, d = 8
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.entidad + " " + caso.oficina + " " + caso.cuenta);
    EXPECT_EQ(DigitosControlCuenta(caso.entidad, caso.oficina, caso.cuenta), caso.esperado);
  }
}

struct CasoCuenta {
  std::string entidad;
  std::string oficina;
  std::string dc;
  std::string cuenta;
  int32_t esperado;
};

TEST(CuentaValida, ChecksTheGivenDigits) {
  const CasoCuenta casos[] = {
      // right digits, and check digits filled to two characters
      {"1234", "5678", "06", "1234567890", 1},
      {"1234", "5678", "6", "1234567890", 1},
      {"1234", "5678", "006", "1234567890", 1},
      {"0", "0", "0", "0", 1},
      {"", "", "", "", 1},
      // wrong digits
      {"1234", "5678", "60", "1234567890", 0},
      {"1234", "5678", "07", "1234567890", 0},
      {"1234", "5678", "16", "1234567890", 0},
      {"1234", "5678", "0 6", "1234567890", 0},
      // a wrong part makes them wrong
      {"1234", "5679", "06", "1234567890", 0},
      {"1234", "5678", "06", "1234567891", 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.entidad + " " + caso.oficina + " " + caso.dc + " " + caso.cuenta);
    EXPECT_EQ(CuentaValida(caso.entidad, caso.oficina, caso.dc, caso.cuenta), caso.esperado);
  }
}

}  // namespace
}  // namespace moneda
