// moneda/tests/seguridad_social_test.cpp: tests of the Social Security number check.
#include "moneda/seguridad_social.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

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

struct CasoVeredicto {
  std::string numero;
  Motivo motivo;
  std::string_view control;  // the two right control digits, or empty
};

TEST(ExaminarNumeroSeguridadSocial, GivesTheReasonANumberFails) {
  const CasoVeredicto casos[] = {
      // valid, in both forms, separators passed over
      {"281234567840", Motivo::valido, ""},
      {"28/12345678/40", Motivo::valido, ""},
      {"28.1234_5678,40", Motivo::valido, ""},
      {"280123456742", Motivo::valido, ""},
      {"28 1234567 42", Motivo::valido, ""},
      {"081234571105", Motivo::valido, ""},
      // wrong control digits
      {"281234567841", Motivo::control, "40"},
      {"280123456761", Motivo::control, "42"},  // the zero is dropped
      {"28123456740", Motivo::control, "42"},
      {"081234571150", Motivo::control, "05"},
      // other than eleven or twelve digits
      {"", Motivo::largo, ""},
      {"2812345678", Motivo::largo, ""},
      {"2812345678400", Motivo::largo, ""},
      // any other character, which NumeroSeguridadSocialValido() passes over
      {"28a234567818", Motivo::caracter, ""},
      {"28:12345678:40", Motivo::caracter, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.numero);
    const VeredictoSeguridadSocial veredicto = ExaminarNumeroSeguridadSocial(caso.numero);
    EXPECT_EQ(veredicto.motivo, caso.motivo);
    const std::string control(veredicto.control.data(), veredicto.control[0] == '\0' ? 0 : 2);
    EXPECT_EQ(control, caso.control);
    if (caso.motivo == Motivo::valido) {
      EXPECT_EQ(NumeroSeguridadSocialValido(caso.numero), 1);
    }
  }
}

TEST(ExaminarNumeroSeguridadSocial, AgreesWithTheCheckOnDigits) {
  // Eleven or twelve random digits: the verdict and the check agree, and the control digits
  // the verdict gives pass the check.
  std::mt19937 azar(97);
  std::uniform_int_distribution<int> cifra(0, 9);
  for (int i = 0; i < 20000; ++i) {
    std::string numero;
    for (int k = 11 + i % 2; k > 0; --k) numero += static_cast<char>('0' + cifra(azar));
    if (i % 4 < 2) numero[2] = '0';
    SCOPED_TRACE(numero);
    const VeredictoSeguridadSocial veredicto = ExaminarNumeroSeguridadSocial(numero);
    const bool valido = NumeroSeguridadSocialValido(numero) == 1;
    ASSERT_EQ(veredicto.motivo, valido ? Motivo::valido : Motivo::control);
    if (!valido) {
      numero.replace(numero.size() - 2, 2, veredicto.control.data(), 2);
      ASSERT_EQ(NumeroSeguridadSocialValido(numero), 1);
    }
  }
}

}  // namespace
}  // namespace moneda
