// moneda/tests/numero_libro_test.cpp: tests of the book-number check and the ISBN-10/13
// conversions.
#include "moneda/numero_libro.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>

#include "ayuda/azar.h"
#include "ayuda/caminos.h"
#include "detail/numero_libro.h"
#include "moneda/filtros.h"
#include "referencia/numero_libro_plano.h"

namespace moneda {
namespace {

struct Caso {
  std::string texto;
  bool valido;
};

// The check of each row, as the public routine takes it and on every path this processor runs.
template <typename Tabla>
void ComprobarCasos(const Tabla& casos) {
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(ValidarNumeroLibro(caso.texto), caso.valido);
    for (const prueba::Camino& camino : prueba::kCaminos) {
      if (!detail::Disponible(camino.camino)) continue;
      SCOPED_TRACE(camino.nombre);
      EXPECT_EQ(detail::ValidarNumeroLibro(caso.texto, camino.camino), caso.valido);
    }
  }
}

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
  ComprobarCasos(casos);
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
  ComprobarCasos(casos);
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
  ComprobarCasos(casos);
}

TEST(ValidarNumeroLibro, ThirteenDigitsOfAnotherPrefixAreNoBook) {
  const Caso casos[] = {
      // a product's bar code, right by the thirteen-digit rule, not a book: modulo 11 it is 3
      {"4006381333931", false},
      // the same digits with the last one that makes a multiple of 11: still no book
      {"4006381333939", false},
      {"400-6381-33393-9", false},
      {"4012345678901", false},
      // 979 is a book prefix like 978
      {"979-10-90636-07-1", true},
      {"979-10-90636-07-2", false},
      {"ISBN 979 10 90636 07 1", true},
      // the prefix is the first three digits, wherever they are
      {"ISBN 978-0-306-40615-7", true},
      {"97-8-0306406157", true},
      {"a9b7c8-0-306-40615-7", true},
      {"977-0-306-40615-7", false},
      {"0978-306-40615-7", false},
  };
  ComprobarCasos(casos);
}

TEST(ValidarNumeroLibro, SumsTextsOfAnyLengthWithoutOverflow) {
  // 2^21 digits '9': far beyond a 32-bit sum. The sum is 9 * n(n+1)/2 with n = 2^21.
  const std::size_t n = std::size_t{1} << 21;
  const std::string nueves(n, '9');
  const bool esperado = (9 * (static_cast<uint64_t>(n) * (n + 1) / 2)) % 11 == 0;
  // 11 * 2^21 ones: sum 11k(11k+1)/2, always a multiple of 11.
  const std::string unos(11 * n, '1');
  EXPECT_EQ(ValidarNumeroLibro(nueves), esperado);
  for (const prueba::Camino& camino : prueba::kCaminos) {
    if (!detail::Disponible(camino.camino)) continue;
    SCOPED_TRACE(camino.nombre);
    EXPECT_EQ(detail::ValidarNumeroLibro(nueves, camino.camino), esperado);
    EXPECT_TRUE(detail::ValidarNumeroLibro(unos, camino.camino));
    EXPECT_FALSE(detail::ValidarNumeroLibro(unos + "1", camino.camino));
  }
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

// The check reads 16 bytes at a time on x86: every length from 0 to 100 and every place of the
// digits against the block edges, with bytes next to the digits ('/', ':'), the digits plus 128,
// NUL, long runs of nines (the largest products) and the separators before a final 'X'; on every
// path, whose verdicts are the same.
TEST(ValidarNumeroLibro, AgreesWithThePlainCheckAtEveryLengthAndPlace) {
  std::mt19937 azar(1316);
  const std::string alfabeto = std::string("0123456789999999-/_,. Xx:\xB0\xB9\xFF") + '\0';
  for (std::size_t largo = 0; largo <= 100; ++largo) {
    for (std::size_t desplazado = 0; desplazado < 16; ++desplazado) {
      for (int vez = 0; vez < 8; ++vez) {
        const std::string texto = prueba::TextoAlAzar(azar, alfabeto, desplazado, largo);
        SCOPED_TRACE(testing::Message() << largo << " bytes: " << texto);
        const bool plano = referencia::NumeroLibroPlano(texto);
        ASSERT_EQ(ValidarNumeroLibro(texto), plano);
        const VeredictoLibro veredicto = ExaminarNumeroLibro(texto);
        for (const prueba::Camino& camino : prueba::kCaminos) {
          if (!detail::Disponible(camino.camino)) continue;
          SCOPED_TRACE(camino.nombre);
          ASSERT_EQ(detail::ValidarNumeroLibro(texto, camino.camino), plano);
          const VeredictoLibro por_camino = detail::ExaminarNumeroLibro(texto, camino.camino);
          ASSERT_EQ(por_camino.clase, veredicto.clase);
          ASSERT_EQ(por_camino.motivo, veredicto.motivo);
          ASSERT_EQ(por_camino.control, veredicto.control);
          ASSERT_EQ(por_camino.suma_once, veredicto.suma_once);
        }
      }
    }
  }
}

struct CasoVeredicto {
  std::string texto;
  ClaseLibro clase;
  Motivo motivo;
  char control;
  bool suma_once;
};

// Each row through the verdict, and through the dialog's check, which stands on it.
template <typename Tabla>
void ComprobarVeredictos(const Tabla& casos) {
  for (const CasoVeredicto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    const VeredictoLibro veredicto = ExaminarNumeroLibro(caso.texto);
    EXPECT_EQ(veredicto.clase, caso.clase);
    EXPECT_EQ(veredicto.motivo, caso.motivo);
    EXPECT_EQ(veredicto.control, caso.control);
    EXPECT_EQ(veredicto.suma_once, caso.suma_once);
    // The dialog passes over the characters the verdict names.
    if (caso.motivo == Motivo::caracter) continue;
    EXPECT_EQ(ValidarNumeroLibro(caso.texto),
              caso.motivo == Motivo::largo ? caso.suma_once : caso.motivo == Motivo::valido);
  }
}

TEST(ExaminarNumeroLibro, TellsBothFormsApart) {
  const CasoVeredicto casos[] = {
      {"0-306-40615-2", ClaseLibro::isbn10, Motivo::valido, '\0', true},
      {"0-8044-2957-x", ClaseLibro::isbn10, Motivo::valido, '\0', true},
      {"0/306_40615,2", ClaseLibro::isbn10, Motivo::valido, '\0', true},
      {"978-0-306-40615-7", ClaseLibro::isbn13, Motivo::valido, '\0', false},
      {"979-10-90636-07-1", ClaseLibro::isbn13, Motivo::valido, '\0', false},
  };
  ComprobarVeredictos(casos);
}

TEST(ExaminarNumeroLibro, GivesTheRightCheckCharacterOfAWrongOne) {
  const CasoVeredicto casos[] = {
      {"0-306-40615-3", ClaseLibro::isbn10, Motivo::control, '2', false},
      {"0-306-40615-X", ClaseLibro::isbn10, Motivo::control, '2', false},
      {"84-376-0494-6", ClaseLibro::isbn10, Motivo::control, 'X', false},
      {"0-8044-2958-X", ClaseLibro::isbn10, Motivo::control, '8', false},
      {"978-0-306-40615-8", ClaseLibro::isbn13, Motivo::control, '7', false},
      {"978-84-376-0494-0", ClaseLibro::isbn13, Motivo::control, '7', false},
      {"979-10-90636-07-2", ClaseLibro::isbn13, Motivo::control, '1', true},
  };
  ComprobarVeredictos(casos);
}

TEST(ExaminarNumeroLibro, NamesACharacterOtherThanDigitsSeparatorsAndAFinalX) {
  const CasoVeredicto casos[] = {
      {"ISBN 0-306-40615-2", ClaseLibro::ninguna, Motivo::caracter, '\0', true},
      {"0-306-40615-2*", ClaseLibro::ninguna, Motivo::caracter, '\0', true},
      {"0-306-X0615-2", ClaseLibro::ninguna, Motivo::caracter, '\0', true},
      {"0-8044-2957-XX", ClaseLibro::ninguna, Motivo::caracter, '\0', true},
      {"0-8044-2957-x -", ClaseLibro::isbn10, Motivo::valido, '\0', true},
      {"abc", ClaseLibro::ninguna, Motivo::caracter, '\0', true},
  };
  ComprobarVeredictos(casos);
}

TEST(ExaminarNumeroLibro, KnowsThirteenDigitsOfAnotherPrefixAreNoBook) {
  const CasoVeredicto casos[] = {
      {"4006381333931", ClaseLibro::ninguna, Motivo::forma, '\0', false},
      {"4006381333939", ClaseLibro::ninguna, Motivo::forma, '\0', true},
      {"977-0-306-40615-7", ClaseLibro::ninguna, Motivo::forma, '\0', false},
  };
  ComprobarVeredictos(casos);
}

TEST(ExaminarNumeroLibro, NamesAnyOtherCountOfDigits) {
  const CasoVeredicto casos[] = {
      // the dialog judges them by the ten-digit rule: suma_once
      {"", ClaseLibro::ninguna, Motivo::largo, '\0', true},
      {"19", ClaseLibro::ninguna, Motivo::largo, '\0', true},
      {"12", ClaseLibro::ninguna, Motivo::largo, '\0', false},
      {"X", ClaseLibro::ninguna, Motivo::largo, '\0', false},
      {"030640615", ClaseLibro::ninguna, Motivo::largo, '\0', false},
      {"978030640615", ClaseLibro::ninguna, Motivo::largo, '\0', false},
      // an X counts as a digit, and makes no ISBN-13
      {"030640615-2-X", ClaseLibro::ninguna, Motivo::largo, '\0', false},
      {"9780306406157X", ClaseLibro::ninguna, Motivo::largo, '\0', false},
  };
  ComprobarVeredictos(casos);
}

// On random texts: the dialog's check stands on the verdict, and a wrong check character
// replaced by the one the verdict gives makes a valid number of the same form.
TEST(ExaminarNumeroLibro, ItsCheckCharacterMendsTheNumber) {
  std::mt19937 azar(1013);
  const std::string alfabeto = "0123456789789789-- Xx";
  std::uniform_int_distribution<std::size_t> letra(0, alfabeto.size() - 1);
  std::uniform_int_distribution<std::size_t> largo(9, 18);
  int enmendados = 0;
  for (int i = 0; i < 50000; ++i) {
    std::string texto = i % 2 == 0 ? "978" : "";
    for (std::size_t n = largo(azar); n > 0; --n) texto += alfabeto[letra(azar)];
    SCOPED_TRACE(texto);
    const VeredictoLibro veredicto = ExaminarNumeroLibro(texto);
    ASSERT_EQ(ValidarNumeroLibro(texto), referencia::NumeroLibroPlano(texto));
    ASSERT_EQ(veredicto.control != '\0', veredicto.motivo == Motivo::control);
    // Digits, separators and one X, where it stands last, are the only characters read.
    const std::size_t x = texto.find_first_of("Xx");
    const bool solo_caracteres_libro =
        x == std::string::npos || x == texto.find_last_not_of(kSeparadores);
    ASSERT_EQ(veredicto.motivo == Motivo::caracter, !solo_caracteres_libro);
    if (veredicto.motivo != Motivo::control) continue;
    std::string limpio = QuitarCaracteres(kSeparadores, SoloDigitos(texto));
    if (texto.find_last_not_of(kSeparadores) != std::string::npos &&
        (texto[texto.find_last_not_of(kSeparadores)] | 0x20) == 'x') {
      limpio += 'X';
    }
    limpio.back() = veredicto.control;
    const VeredictoLibro enmendado = ExaminarNumeroLibro(limpio);
    ASSERT_EQ(enmendado.motivo, Motivo::valido) << limpio;
    ASSERT_EQ(enmendado.clase, veredicto.clase) << limpio;
    ++enmendados;
  }
  EXPECT_GT(enmendados, 1000);
}

struct CasoConversion {
  std::string texto;
  std::string esperado;
};

TEST(ISBN13DesdeISBN10, PrefixesTheNineDigitsWith978) {
  const CasoConversion casos[] = {
      {"0306406152", "9780306406157"},
      {"0-306-40615-2", "9780306406157"},
      {"0 306 40615 2", "9780306406157"},
      {"84-376-0494-X", "9788437604947"},
      {"84-376-0494-x", "9788437604947"},
      {"0-8044-2957-X", "9780804429573"},
      {"0000000000", "9780000000002"},
      // not a valid ISBN-10
      {"0-306-40615-3", ""},
      {"0-306-40615", ""},
      {"0-306-40615-22", ""},
      {"X-306-40615-2", ""},
      {"0-306-4061X-2", ""},
      // every other character passed over, as the check passes over it
      {"ISBN 0-306-40615-2", "9780306406157"},
      {"0306406152\xE9", "9780306406157"},
      {"0306406152X", ""},
      {"978-0-306-40615-7", ""},
      {"", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(ISBN13DesdeISBN10(caso.texto), caso.esperado);
  }
}

TEST(ISBN10DesdeISBN13, KeepsOnly978Numbers) {
  const CasoConversion casos[] = {
      {"9780306406157", "0306406152"},
      {"978-0-306-40615-7", "0306406152"},
      {"978 84 376 0494 7", "843760494X"},
      {"9780804429573", "080442957X"},
      {"9780000000002", "0000000000"},
      // not a valid ISBN-13
      {"978-0-306-40615-8", ""},
      {"978-0-306-40615", ""},
      {"978-0-306-40615-70", ""},
      {"ISBN 978-0-306-40615-7", "0306406152"},
      // valid, but with no ten-digit form: 979 numbers and other bar codes
      {"979-10-90636-07-1", ""},
      {"4006381333931", ""},
      {"0-306-40615-2", ""},
      {"", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(ISBN10DesdeISBN13(caso.texto), caso.esperado);
  }
}

TEST(ISBN10DesdeISBN13, UndoesISBN13DesdeISBN10) {
  // Every nine digits with their check character: there and back gives the same ten characters,
  // and both forms pass the check.
  std::mt19937 azar(1970);
  std::uniform_int_distribution<int> cifra(0, 9);
  for (int i = 0; i < 20000; ++i) {
    std::string nueve;
    for (int k = 0; k < 9; ++k) nueve += static_cast<char>('0' + cifra(azar));
    for (const char control : std::string("0123456789X")) {
      const std::string isbn10 = nueve + control;
      SCOPED_TRACE(isbn10);
      const std::string isbn13 = ISBN13DesdeISBN10(isbn10);
      if (isbn13.empty()) continue;
      ASSERT_TRUE(ValidarNumeroLibro(isbn10));
      ASSERT_TRUE(ValidarNumeroLibro(isbn13));
      ASSERT_EQ(isbn13.size(), 13u);
      ASSERT_EQ(ISBN10DesdeISBN13(isbn13), isbn10);
      ASSERT_EQ(ISBN10DesdeISBN13(isbn13.substr(0, 3) + "-" + isbn13.substr(3)), isbn10);
    }
  }
}

TEST(ISBN13DesdeISBN10, AcceptsExactlyOneCheckCharacter) {
  std::mt19937 azar(10);
  std::uniform_int_distribution<int> cifra(0, 9);
  for (int i = 0; i < 20000; ++i) {
    std::string nueve;
    for (int k = 0; k < 9; ++k) nueve += static_cast<char>('0' + cifra(azar));
    int aceptados = 0;
    for (const char control : std::string("0123456789X")) {
      aceptados += ISBN13DesdeISBN10(nueve + control).empty() ? 0 : 1;
    }
    SCOPED_TRACE(nueve);
    ASSERT_EQ(aceptados, 1);
  }
}

}  // namespace
}  // namespace moneda
