// moneda/tests/codificacion_test.cpp: tests of the link text scrambler and its reverse.
#include "moneda/codificacion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "detail/clave_codificacion.h"

namespace moneda {
namespace {

// Every byte value 0-255, in order.
std::string TodosLosBytes() {
  std::string texto(256, '\0');
  for (std::size_t i = 0; i < texto.size(); ++i) texto[i] = static_cast<char>(i);
  return texto;
}

// Every byte value at every one of the 100 key positions (which also fix the parity and the
// digit-table entry of a position).
std::string TodosLosBytesEnTodasLasPosiciones() {
  std::string texto(256 * 100, '\0');
  for (std::size_t i = 0; i < texto.size(); ++i) texto[i] = static_cast<char>(i / 100);
  return texto;
}

struct Guardado {
  const char* nombre;
  std::string plano;
  std::string guardado;
};

// The stored constants of the application depend on the key text and the digit table; these rows
// catch any change to either.
TEST(CodificarTexto, GivesTheStoredForms) {
  const Guardado casos[] = {
      {"empty", "", ""},
      {"name", "Tamsel", ")IC9CM8MF3>R8IBYAQ"},
      // The application's contact targets.
      {"main web", "https://www.example.com/tamsel",
       ")IE9BO8JG3;R8MCYALRK@:DG4QC-BRRIK;>L3JAX;Q9LD"
       "*HK)CJ>FL1BIXEE(QA19S'NE*DGPMD:>R,QB7EKQCH3@R"},
      {"about e-mail", "mailto:tamsel@example.org",
       ")NE9CM8IF3AQ8NCY:RRLA:CN4OA-BQREK;9R3QAX?K9FE*?M)HH>GL1CJXGK(IB1>L'FF*ANPJC"},
      {"about web", "https://www.example.org/tamsel",
       ")IE9BO8JG3;R8MCYALRK@:DG4QC-BRRIK;>L3JAX;Q9LD"
       "*HK)CJ>FL1BIXEE(IC1<S'HE*DGPMD:>R,QB7EKQCH3@R"},
  };
  for (const Guardado& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(CodificarTexto(caso.plano), caso.guardado);
    EXPECT_EQ(DecodificarTexto(caso.guardado), caso.plano);
  }
}

TEST(CodificarTexto, StoredFormIsThreeTimesAsLongAndPrintable) {
  const std::string textos[] = {"", "a", TodosLosBytes(), TodosLosBytesEnTodasLasPosiciones()};
  for (const std::string& texto : textos) {
    SCOPED_TRACE(texto.size());
    const std::string guardado = CodificarTexto(texto);
    ASSERT_EQ(guardado.size(), 3 * texto.size());
    for (const char c : guardado) ASSERT_TRUE(c >= 32 && c <= 121) << static_cast<int>(c);
  }
}

TEST(DecodificarTexto, UndoesCodificarTexto) {
  const std::string textos[] = {
      "",
      "https://www.example.com/tamsel",
      std::string("\0\t\r\n\x7F", 5),
      "Espa\xF1"
      "a, \xE1\xE9\xED\xF3\xFA \xBA",
      TodosLosBytes(),
      TodosLosBytesEnTodasLasPosiciones(),
  };
  for (const std::string& texto : textos) {
    SCOPED_TRACE(texto.substr(0, 40));
    EXPECT_EQ(DecodificarTexto(CodificarTexto(texto)), texto);
  }
}

TEST(CodificarTexto, GroupsStartWithTheSameCharacterForTextsOfTheSameLength) {
  const std::string ceros(300, '\0');
  const std::string otros = TodosLosBytes() + std::string(44, 'z');
  const std::string a = CodificarTexto(ceros);
  const std::string b = CodificarTexto(otros);
  for (std::size_t k = 0; k < ceros.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(a[3 * k], b[3 * k]);
  }
}

// For the character 0 the group reads 64 - p, 64 + p: the offset p is visible in the stored form.
TEST(CodificarTexto, DigitOffsetIsNegatedAtEvenPositions) {
  const std::string guardado = CodificarTexto(std::string(20, '\0'));
  for (std::size_t k = 0; k < 20; ++k) {
    SCOPED_TRACE(k);
    const int p = guardado[3 * k + 2] - 64;
    EXPECT_EQ(guardado[3 * k + 1] - 64, -p);
    const std::size_t a = static_cast<unsigned char>(guardado[3 * k]);
    const int digito = detail::kTablaDigitos[(a + k) % 10];
    EXPECT_EQ(p, k % 2 == 0 ? -digito : digito);
  }
}

// Ten groups "P@@" (80, 64, 64) decode to -9 * p, with p taken from the table at (k + 80) % 10,
// that is at k: the group number, not the stored position 3k.
TEST(DecodificarTexto, UsesTheGroupNumber) {
  std::string guardado;
  for (int k = 0; k < 10; ++k) guardado += "P@@";
  const std::string plano = DecodificarTexto(guardado);
  ASSERT_EQ(plano.size(), 10u);
  const auto esperado = [](std::size_t k, std::size_t entrada) {
    const int digito = detail::kTablaDigitos[entrada % 10];
    return static_cast<char>(-9 * (k % 2 == 0 ? -digito : digito));
  };
  for (std::size_t k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(plano[k], esperado(k, k));
    if (k % 5 != 0) {
      EXPECT_NE(plano[k], esperado(k, 3 * k));
    }
  }
}

struct Decodificado {
  const char* nombre;
  std::string guardado;
  std::string plano;
};

TEST(DecodificarTexto, IgnoresATrailingIncompleteGroup) {
  const Decodificado casos[] = {
      {"empty", "", ""},
      {"one character", "x", ""},
      {"two characters", "x)", ""},
      {"one group and one", ")IC9", "T"},
      {"one group and two", ")IC9C", "T"},
      {"high bytes after groups", ")IC9CM8MF3>R8IBYAQ\xFF\x80", "Tamsel"},
  };
  for (const Decodificado& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(DecodificarTexto(caso.guardado), caso.plano);
  }
}

// A first character above 127 gives a negative remainder, which is taken as the offset itself.
TEST(DecodificarTexto, DecodesBytesAbove127) {
  const Decodificado casos[] = {
      // k = 0: d = -128 % 10 = -8, p = 8: 8 + 10 * -8 = -72.
      {"0x80 first", "\x80@@", "\xB8"},
      // k = 0: d = -1, p = 1: 1 + 10 * -1 = -9.
      {"0xFF first", "\xFF@@", "\xF7"},
      // k = 1: d = (1 - 128) % 10 = -7, p = -7 (odd group, not negated): -7 + 10 * 7 = 63.
      {"0x80 first in group 1", ")IC\x80@@", "T?"},
      // k = 0, p = 8: (-1 + 8 - 64) + 10 * (-1 - 64 - 8) = -787, 237 modulo 256.
      {"all three above 127", "\x80\xFF\xFF", "\xED"},
  };
  for (const Decodificado& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EXPECT_EQ(DecodificarTexto(caso.guardado), caso.plano);
  }
}

TEST(CodificarTexto, KeyTextAndDigitTableHaveTheirForms) {
  const std::string clave = detail::kClave;
  EXPECT_EQ(clave.size(), 131u);
  for (const char c : clave) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << c;
  std::array<int, 10> digitos = detail::kTablaDigitos;
  std::sort(digitos.begin(), digitos.end());
  EXPECT_EQ(digitos, (std::array<int, 10>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace moneda
