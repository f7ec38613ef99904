// moneda/tests/cuenta_test.cpp: tests of the check digits of a bank account code.
#include "moneda/cuenta.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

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

struct CasoVeredicto {
  std::string texto;
  Motivo motivo;
  std::string_view control;  // the two right check digits, or empty
};

TEST(ExaminarCuenta, GivesTheReasonACccFails) {
  const CasoVeredicto casos[] = {
      // valid, separators passed over
      {"21000418450200051332", Motivo::valido, ""},
      {"2100 0418 45 0200051332", Motivo::valido, ""},
      {"1234-5678-06-1234567890", Motivo::valido, ""},
      {"2100.0418/45_0200,051332", Motivo::valido, ""},
      {"00000000000000000000", Motivo::valido, ""},
      // wrong check digits: either or both
      {"2100 0418 46 0200051332", Motivo::control, "45"},
      {"2100 0418 55 0200051332", Motivo::control, "45"},
      {"1234 5678 60 1234567890", Motivo::control, "06"},
      // other than twenty digits
      {"", Motivo::largo, ""},
      {"2100 0418 45 020005133", Motivo::largo, ""},
      {"2100 0418 45 02000513320", Motivo::largo, ""},
      // any other character, however many digits
      {"2100*0418*45*0200051332", Motivo::caracter, ""},
      {"2100 0418 45 0200051332\t", Motivo::caracter, ""},
      {"2100 0418 45 020005133A", Motivo::caracter, ""},
      {"ES9121000418450200051332", Motivo::caracter, ""},
      {"x", Motivo::caracter, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    const VeredictoCuenta veredicto = ExaminarCuenta(caso.texto);
    EXPECT_EQ(veredicto.motivo, caso.motivo);
    const std::string control(veredicto.control.data(), veredicto.control[0] == '\0' ? 0 : 2);
    EXPECT_EQ(control, caso.control);
  }
}

TEST(ExaminarCuenta, AgreesWithCuentaValida) {
  // Twenty random digits, half of them with their right check digits: the verdict and the
  // check of the parts agree, and the digits the verdict gives are DigitosControlCuenta()'s.
  std::mt19937 azar(20);
  std::uniform_int_distribution<int> cifra(0, 9);
  for (int i = 0; i < 20000; ++i) {
    std::string ccc;
    for (int k = 0; k < 20; ++k) ccc += static_cast<char>('0' + cifra(azar));
    const std::string digitos =
        DigitosControlCuenta(ccc.substr(0, 4), ccc.substr(4, 4), ccc.substr(10));
    if (i % 2 == 0) ccc.replace(8, 2, digitos);
    SCOPED_TRACE(ccc);
    const bool valida =
        CuentaValida(ccc.substr(0, 4), ccc.substr(4, 4), ccc.substr(8, 2), ccc.substr(10)) == 1;
    const VeredictoCuenta veredicto = ExaminarCuenta(ccc);
    ASSERT_EQ(veredicto.motivo, valida ? Motivo::valido : Motivo::control);
    if (!valida) {
      ASSERT_EQ(std::string(veredicto.control.data(), 2), digitos);
    }
  }
}

}  // namespace
}  // namespace moneda
