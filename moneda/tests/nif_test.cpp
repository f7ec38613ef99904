// moneda/tests/nif_test.cpp: tests of the Spanish tax numbers: kinds, normalising, NIE letters.
#include "moneda/nif.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <string_view>

#include "detail/ascii.h"
#include "detail/separadores.h"
#include "moneda/dni.h"
#include "referencia/nif_plano.h"

namespace moneda {
namespace {

struct CasoTexto {
  std::string texto;
  std::string esperado;
};

TEST(NormalizarNIF, UpperCaseWithoutSeparatorsOrPrefix) {
  using namespace std::string_literals;
  const CasoTexto casos[] = {
      {"es-b 5837843.1", "B58378431"},
      {"12.345.678-z", "12345678Z"},
      {"x / 1234567 / l", "X1234567L"},
      {"", ""},
      {" - . / ", ""},
      {"ES", ""},
      {"es", ""},
      {"ESES1", "ES1"},  // one prefix
      {"e s1", "1"},     // the prefix is looked for once the blanks are gone
      {"1ES", "1ES"},
      // everything else stays as it is: other separators, control bytes, bytes above 127
      {"a_b,c\té", "ABC\té"},
      {"\0a\0"s, "\0A\0"s},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(NormalizarNIF(caso.texto), caso.esperado);
  }
}

TEST(NormalizarNIF, ChangesNoVerdict) {
  const std::string textos[] = {"es-b 5837843.1", "x-1234567-l", "12345678A", "1.234.567-l", ""};
  for (const auto& texto : textos) {
    SCOPED_TRACE(texto);
    EXPECT_EQ(ClasificarNIF(NormalizarNIF(texto)), ClasificarNIF(texto));
  }
}

struct CasoLetra {
  std::string texto;
  char letra;
};

TEST(LetraNIE, GivesTheLetterOfXYZAndSevenDigits) {
  const CasoLetra casos[] = {
      {"X1234567", 'L'},
      {"Y1234567", 'X'},
      {"Z1234567", 'R'},
      {"X0000000", 'T'},
      {"Z9999999", 'H'},
      // read as NormalizarNIF() leaves the text
      {"x-1234567", 'L'},
      {"ES Y1234567", 'X'},
      {"z.1.234.567", 'R'},
      // any other text
      {"Y1234567X", '\0'},  // a NIE that carries its letter already
      {"A1234567", '\0'},
      {"K1234567", '\0'},
      {"12345678", '\0'},
      {"X123456", '\0'},
      {"X12345678", '\0'},
      {"X123456A", '\0'},
      {"", '\0'},
      {"Ø1234567", '\0'},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(LetraNIE(caso.texto), caso.letra);
  }
}

TEST(LetraNIE, IsTheDniLetterWithXYZAsZeroOneTwo) {
  std::mt19937 azar(8);
  std::uniform_int_distribution<int32_t> siete(0, 9'999'999);
  for (int i = 0; i < 3000; ++i) {
    std::string cifras = std::to_string(siete(azar));
    cifras.insert(0, 7 - cifras.size(), '0');
    for (const char x : {'X', 'Y', 'Z'}) {
      const std::string nie = x + cifras;
      SCOPED_TRACE(nie);
      const char letra = LetraNIE(nie);
      ASSERT_EQ(letra, LetraDNI(std::string(1, static_cast<char>('0' + x - 'X')) + cifras));
      ASSERT_EQ(ClasificarNIF(nie + letra), ClaseNIF::nie);
    }
  }
}

// For a valid number, a character of the digits or the control changed into any other byte
// (blanks and separators aside: those are passed over, not changed) leaves no valid number,
// save the same letter in lower case and, for the entities whose control takes either form, the
// control in its other form. The first character is left out: 0 and X, K, L, M, 1 and Y, 2 and Z
// stand for the same value, and a CIF's entity letter is outside its control.
void ComprobarCambiosDeUnCaracter(const std::string& valido) {
  const ClaseNIF clase = ClasificarNIF(valido);
  ASSERT_NE(clase, ClaseNIF::ninguna) << valido;
  const bool ambas_formas = clase == ClaseNIF::cif &&
                            std::string_view("CDFGJUV").find(valido[0]) != std::string_view::npos;
  for (std::size_t i = 1; i < valido.size(); ++i) {
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      if (c == valido[i] || detail::EsSeparador(c)) continue;
      std::string cambiado = valido;
      cambiado[i] = c;
      ClaseNIF esperada = ClaseNIF::ninguna;
      if (detail::Mayuscula(c) == valido[i]) esperada = clase;
      if (ambas_formas && i == 8 && ClasificarNIF(cambiado) == ClaseNIF::cif) {
        const char otra = detail::Mayuscula(c);
        // the other form of the same control: digit d and letter "JABCDEFGHI"[d]
        const bool misma = detail::EsDigito(valido[8])
                               ? otra == "JABCDEFGHI"[valido[8] - '0']
                               : detail::EsDigito(otra) && valido[8] == "JABCDEFGHI"[otra - '0'];
        if (misma) esperada = ClaseNIF::cif;
      }
      ASSERT_EQ(ClasificarNIF(cambiado), esperada) << cambiado;
    }
  }
}

TEST(ClasificarNIF, CatchesEveryChangeOfOneCharacter) {
  const std::string validos[] = {
      "12345678Z", "00000000T", "99999999R", "X1234567L", "Y1234567X", "Z9999999H",
      "K1234567L", "M7654321J", "B58378431", "A28015865", "Q2826000H", "P2807900B",
      "G12345674", "G1234567D", "J0000000J", "W1234567D", "N0000000J", "V99999997",
  };
  for (const auto& valido : validos) ComprobarCambiosDeUnCaracter(valido);
}

TEST(ClasificarNIF, AcceptsOneControlOrOneOfEachForm) {
  // On random digits, every entity letter accepts exactly its control: one character among the
  // digits and capitals, or two (a digit and a letter) where either form is allowed.
  std::mt19937 azar(2026);
  std::uniform_int_distribution<int32_t> cifra(0, 9);
  const std::string_view letras = "ABCDEFGHJNPQRSUVWKLMXYZ0123456789";
  const std::string_view controles = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (int i = 0; i < 300; ++i) {
    std::string siete;
    for (int k = 0; k < 7; ++k) siete += static_cast<char>('0' + cifra(azar));
    for (const char letra : letras) {
      std::string valido;
      int32_t aceptados = 0;
      for (const char control : controles) {
        const std::string texto = letra + siete + control;
        if (ClasificarNIF(texto) != ClaseNIF::ninguna) {
          ++aceptados;
          valido = texto;
        }
      }
      SCOPED_TRACE(letra + siete);
      EXPECT_EQ(aceptados,
                std::string_view("CDFGJUV").find(letra) != std::string_view::npos ? 2 : 1);
      if (i < 10) ComprobarCambiosDeUnCaracter(valido);
    }
  }
}

TEST(ClasificarNIF, AgreesWithThePlainRulesOnRandomTexts) {
  std::mt19937 azar(2026);
  const std::string_view alfabeto = "0123456789ABCDEFGHJKLMNPQRSUVWXYZesxyz -./_é";
  std::uniform_int_distribution<std::size_t> letra(0, alfabeto.size() - 1);
  std::uniform_int_distribution<int> largo(6, 13);
  std::uniform_int_distribution<int> control(0, 9);
  for (int i = 0; i < 200000; ++i) {
    // A letter or digit, seven digits and a control more often than random texts would give.
    std::string texto;
    for (int n = largo(azar); n > 0; --n) texto += alfabeto[letra(azar)];
    if (i % 2 == 0) {
      texto = alfabeto[letra(azar)] + std::to_string(1'000'000 + i * 37 % 9'000'000);
      texto += i % 4 == 0 ? "JABCDEFGHI"[control(azar)] : alfabeto[letra(azar)];
    }
    SCOPED_TRACE(texto);
    ASSERT_EQ(ClasificarNIF(texto), referencia::ClaseNIFPlano(texto));
    ASSERT_EQ(LetraNIE(texto), referencia::LetraNIEPlano(texto));
    ASSERT_EQ(LetraNIE(texto.substr(0, 8)), referencia::LetraNIEPlano(texto.substr(0, 8)));
  }
}

struct CasoVeredicto {
  std::string texto;
  ClaseNIF clase;
  Motivo motivo;
  char control;
};

// Each row through the verdict, and through the yes/no routines that stand on it.
template <typename Tabla>
void ComprobarVeredictos(const Tabla& casos) {
  for (const CasoVeredicto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    const VeredictoNIF veredicto = ExaminarNIF(caso.texto);
    EXPECT_EQ(veredicto.clase, caso.clase);
    EXPECT_EQ(veredicto.motivo, caso.motivo);
    EXPECT_EQ(veredicto.control, caso.control);
    const bool valido = caso.motivo == Motivo::valido;
    EXPECT_EQ(NIFValido(caso.texto), valido);
    EXPECT_EQ(ClasificarNIF(caso.texto), valido ? caso.clase : ClaseNIF::ninguna);
  }
}

TEST(ExaminarNIF, KnowsEveryKindOfValidNumber) {
  const CasoVeredicto casos[] = {
      // DNI: eight digits and the letter of their remainder by 23
      {"12345678Z", ClaseNIF::dni, Motivo::valido, '\0'},
      {"00000000T", ClaseNIF::dni, Motivo::valido, '\0'},
      {"00000023T", ClaseNIF::dni, Motivo::valido, '\0'},
      {"99999999R", ClaseNIF::dni, Motivo::valido, '\0'},
      // seven digits are read with a leading zero
      {"1234567L", ClaseNIF::dni, Motivo::valido, '\0'},
      {"0000001R", ClaseNIF::dni, Motivo::valido, '\0'},
      // NIE: X, Y, Z stand for 0, 1, 2
      {"X1234567L", ClaseNIF::nie, Motivo::valido, '\0'},
      {"Y1234567X", ClaseNIF::nie, Motivo::valido, '\0'},
      {"Z1234567R", ClaseNIF::nie, Motivo::valido, '\0'},
      {"X0000000T", ClaseNIF::nie, Motivo::valido, '\0'},
      {"Z9999999H", ClaseNIF::nie, Motivo::valido, '\0'},
      // K, L, M: the DNI letter of the seven digits
      {"K1234567L", ClaseNIF::klm, Motivo::valido, '\0'},
      {"L1234567L", ClaseNIF::klm, Motivo::valido, '\0'},
      {"M7654321J", ClaseNIF::klm, Motivo::valido, '\0'},
      {"K0000000T", ClaseNIF::klm, Motivo::valido, '\0'},
      // public CIFs: a company's, two banks', the tax agency's, Madrid city council's
      {"B58378431", ClaseNIF::cif, Motivo::valido, '\0'},
      {"A28015865", ClaseNIF::cif, Motivo::valido, '\0'},
      {"A39000013", ClaseNIF::cif, Motivo::valido, '\0'},
      {"Q2826000H", ClaseNIF::cif, Motivo::valido, '\0'},
      {"P2807900B", ClaseNIF::cif, Motivo::valido, '\0'},
      // every entity letter on 1234567 (control digit 4, letter D), in the forms it takes
      {"A12345674", ClaseNIF::cif, Motivo::valido, '\0'},
      {"B12345674", ClaseNIF::cif, Motivo::valido, '\0'},
      {"C12345674", ClaseNIF::cif, Motivo::valido, '\0'},
      {"C1234567D", ClaseNIF::cif, Motivo::valido, '\0'},
      {"D12345674", ClaseNIF::cif, Motivo::valido, '\0'},
      {"D1234567D", ClaseNIF::cif, Motivo::valido, '\0'},
      {"E12345674", ClaseNIF::cif, Motivo::valido, '\0'},
      {"F12345674", ClaseNIF::cif, Motivo::valido, '\0'},
      {"F1234567D", ClaseNIF::cif, Motivo::valido, '\0'},
      {"G12345674", ClaseNIF::cif, Motivo::valido, '\0'},
      {"G1234567D", ClaseNIF::cif, Motivo::valido, '\0'},
      {"H12345674", ClaseNIF::cif, Motivo::valido, '\0'},
      {"J12345674", ClaseNIF::cif, Motivo::valido, '\0'},
      {"J1234567D", ClaseNIF::cif, Motivo::valido, '\0'},
      {"N1234567D", ClaseNIF::cif, Motivo::valido, '\0'},
      {"P1234567D", ClaseNIF::cif, Motivo::valido, '\0'},
      {"Q1234567D", ClaseNIF::cif, Motivo::valido, '\0'},
      {"R1234567D", ClaseNIF::cif, Motivo::valido, '\0'},
      {"S1234567D", ClaseNIF::cif, Motivo::valido, '\0'},
      {"U12345674", ClaseNIF::cif, Motivo::valido, '\0'},
      {"U1234567D", ClaseNIF::cif, Motivo::valido, '\0'},
      {"V12345674", ClaseNIF::cif, Motivo::valido, '\0'},
      {"V1234567D", ClaseNIF::cif, Motivo::valido, '\0'},
      {"W1234567D", ClaseNIF::cif, Motivo::valido, '\0'},
      // a sum that ends in 0: control digit 0, letter J
      {"B00000000", ClaseNIF::cif, Motivo::valido, '\0'},
      {"P0000000J", ClaseNIF::cif, Motivo::valido, '\0'},
      {"G0000000J", ClaseNIF::cif, Motivo::valido, '\0'},
  };
  ComprobarVeredictos(casos);
}

TEST(ExaminarNIF, AcceptsSeparatorsAndLowerCase) {
  const CasoVeredicto casos[] = {
      {"12.345.678-Z", ClaseNIF::dni, Motivo::valido, '\0'},
      {"12.345.678-z", ClaseNIF::dni, Motivo::valido, '\0'},
      {"12 345 678 z", ClaseNIF::dni, Motivo::valido, '\0'},
      {" 12345678Z ", ClaseNIF::dni, Motivo::valido, '\0'},
      {"1.234.567-l", ClaseNIF::dni, Motivo::valido, '\0'},
      {"x-1234567-l", ClaseNIF::nie, Motivo::valido, '\0'},
      {"y/1234567/x", ClaseNIF::nie, Motivo::valido, '\0'},
      {"k 1234567 l", ClaseNIF::klm, Motivo::valido, '\0'},
      {"b-58378431", ClaseNIF::cif, Motivo::valido, '\0'},
      {"b.5837843.1", ClaseNIF::cif, Motivo::valido, '\0'},
      {"q-2826000-h", ClaseNIF::cif, Motivo::valido, '\0'},
      {"--12345678Z//", ClaseNIF::dni, Motivo::valido, '\0'},
      {"12,345,678Z", ClaseNIF::dni, Motivo::valido, '\0'},
      {"12_345_678Z", ClaseNIF::dni, Motivo::valido, '\0'},
      {"12_34567,L", ClaseNIF::dni, Motivo::valido, '\0'},
      // only the separators of kSeparadores are passed over
      {"12345678\tZ", ClaseNIF::ninguna, Motivo::caracter, '\0'},
      {"12345678:Z", ClaseNIF::ninguna, Motivo::caracter, '\0'},
  };
  ComprobarVeredictos(casos);
}

TEST(ExaminarNIF, AcceptsTheEuVatPrefix) {
  const CasoVeredicto casos[] = {
      {"ES12345678Z", ClaseNIF::dni, Motivo::valido, '\0'},
      {"es-b 5837843.1", ClaseNIF::cif, Motivo::valido, '\0'},
      {"ES X1234567L", ClaseNIF::nie, Motivo::valido, '\0'},
      {"es x-1234567-l", ClaseNIF::nie, Motivo::valido, '\0'},
      {"Es K1234567L", ClaseNIF::klm, Motivo::valido, '\0'},
      {"ES1234567L", ClaseNIF::dni, Motivo::valido, '\0'},
      {"E-S Q2826000H", ClaseNIF::cif, Motivo::valido, '\0'},
      // one prefix, and only Spain's
      {"ESES12345678Z", ClaseNIF::ninguna, Motivo::largo, '\0'},
      {"ES ES Y5277343F", ClaseNIF::ninguna, Motivo::largo, '\0'},
      {"FR12345678Z", ClaseNIF::ninguna, Motivo::largo, '\0'},
      {"SE12345678Z", ClaseNIF::ninguna, Motivo::largo, '\0'},
      {"ES", ClaseNIF::ninguna, Motivo::largo, '\0'},
  };
  ComprobarVeredictos(casos);
}

TEST(ExaminarNIF, GivesTheRightControlOfAWrongOne) {
  const CasoVeredicto casos[] = {
      {"12345678A", ClaseNIF::dni, Motivo::control, 'Z'},
      {"1234567Z", ClaseNIF::dni, Motivo::control, 'L'},  // the letter of 12345678, not of 01234567
      {"X1234567Z", ClaseNIF::nie, Motivo::control, 'L'},
      {"Y1234567L", ClaseNIF::nie, Motivo::control, 'X'},  // the letter of 1234567: Y stands for 1
      {"K1234567Z", ClaseNIF::klm, Motivo::control, 'L'},
      {"B58378432", ClaseNIF::cif, Motivo::control, '1'},
      // the right control in the wrong form: the entity's own form
      {"Q28260008", ClaseNIF::cif, Motivo::control, 'H'},  // public bodies: a letter
      {"N12345674", ClaseNIF::cif, Motivo::control, 'D'},
      {"W12345674", ClaseNIF::cif, Motivo::control, 'D'},
      {"A2801586E", ClaseNIF::cif, Motivo::control, '5'},  // companies A, B, E, H: a digit
      {"B1234567D", ClaseNIF::cif, Motivo::control, '4'},
      {"H1234567D", ClaseNIF::cif, Motivo::control, '4'},
      {"B5837843K", ClaseNIF::cif, Motivo::control, '1'},  // not a control letter
      // where either form goes, the form written
      {"G12345675", ClaseNIF::cif, Motivo::control, '4'},
      {"G1234567E", ClaseNIF::cif, Motivo::control, 'D'},
  };
  ComprobarVeredictos(casos);
}

TEST(ExaminarNIF, NamesACharacterOutOfPlaceAsForma) {
  const CasoVeredicto casos[] = {
      // a digit where a DNI's, NIE's or K, L, M's letter belongs
      {"123456789", ClaseNIF::dni, Motivo::forma, '\0'},
      {"12345678", ClaseNIF::dni, Motivo::forma, '\0'},
      {"X12345678", ClaseNIF::nie, Motivo::forma, '\0'},
      {"Z12345678", ClaseNIF::nie, Motivo::forma, '\0'},
      {"_12345678", ClaseNIF::dni, Motivo::forma, '\0'},  // '_' a separator
      // a letter where a digit belongs
      {"X123456AB", ClaseNIF::nie, Motivo::forma, '\0'},
      {"X123456AL", ClaseNIF::nie, Motivo::forma, '\0'},
      {"XX1234567", ClaseNIF::nie, Motivo::forma, '\0'},
      {"1234567AZ", ClaseNIF::dni, Motivo::forma, '\0'},
      {"123456A7", ClaseNIF::dni, Motivo::forma, '\0'},
      // a first letter of no kind: I, O, T stand for nothing
      {"I58378431", ClaseNIF::ninguna, Motivo::forma, '\0'},
      {"I12345674", ClaseNIF::ninguna, Motivo::forma, '\0'},
      {"O12345674", ClaseNIF::ninguna, Motivo::forma, '\0'},
      {"T1234567D", ClaseNIF::ninguna, Motivo::forma, '\0'},
      {"t-1234567-d", ClaseNIF::ninguna, Motivo::forma, '\0'},
  };
  ComprobarVeredictos(casos);
}

TEST(ExaminarNIF, NamesACharacterItNeverTakesBeforeAnyOtherReason) {
  using namespace std::string_literals;
  const CasoVeredicto casos[] = {
      // bytes above 127, control bytes, other signs
      {"Ñ1234567L", ClaseNIF::ninguna, Motivo::caracter, '\0'},
      {"12345678Ú", ClaseNIF::ninguna, Motivo::caracter, '\0'},
      {"Á12345674", ClaseNIF::ninguna, Motivo::caracter, '\0'},
      {"B1234567Á", ClaseNIF::ninguna, Motivo::caracter, '\0'},
      {"X1234567*", ClaseNIF::ninguna, Motivo::caracter, '\0'},
      {"1234\0"s
       "678Z",
       ClaseNIF::ninguna, Motivo::caracter, '\0'},
      {"1234\0"s
       "5678Z",
       ClaseNIF::ninguna, Motivo::caracter, '\0'},
      {"12345678Z\0"s, ClaseNIF::ninguna, Motivo::caracter, '\0'},
      // before a wrong length, however long the text
      {"12*4", ClaseNIF::ninguna, Motivo::caracter, '\0'},
      {"123456789012345678*", ClaseNIF::ninguna, Motivo::caracter, '\0'},
      {"I5837843*", ClaseNIF::ninguna, Motivo::caracter, '\0'},
  };
  ComprobarVeredictos(casos);
}

TEST(ExaminarNIF, NamesAWrongLength) {
  const CasoVeredicto casos[] = {
      {"", ClaseNIF::ninguna, Motivo::largo, '\0'},
      {"Z", ClaseNIF::ninguna, Motivo::largo, '\0'},
      {"12345Z", ClaseNIF::ninguna, Motivo::largo, '\0'},
      {"123456Z", ClaseNIF::ninguna, Motivo::largo, '\0'},
      {"123456789Z", ClaseNIF::ninguna, Motivo::largo, '\0'},
      {"012345678Z", ClaseNIF::ninguna, Motivo::largo, '\0'},  // no second leading zero
      {"12345678ZZ", ClaseNIF::ninguna, Motivo::largo, '\0'},
      {"X123456T", ClaseNIF::ninguna, Motivo::largo, '\0'},  // a NIE has seven digits
      {"X12345678L", ClaseNIF::ninguna, Motivo::largo, '\0'},
      {"B5837843", ClaseNIF::ninguna, Motivo::largo, '\0'},  // eight, not a DNI's
      {"B583784312", ClaseNIF::ninguna, Motivo::largo, '\0'},
  };
  ComprobarVeredictos(casos);
}

// On the random texts of the plain rules' test: the verdict is valid exactly where the plain
// rules find a kind, and a wrong control replaced by the one the verdict gives makes the number
// valid, of the same kind.
TEST(ExaminarNIF, AgreesWithThePlainRulesAndItsControlMendsTheNumber) {
  std::mt19937 azar(14);
  const std::string_view alfabeto = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZesxyz -./_é";
  std::uniform_int_distribution<std::size_t> letra(0, alfabeto.size() - 1);
  std::uniform_int_distribution<int> largo(6, 13);
  int enmendados = 0;
  for (int i = 0; i < 100000; ++i) {
    std::string texto;
    for (int n = largo(azar); n > 0; --n) texto += alfabeto[letra(azar)];
    if (i % 2 == 0) {
      texto = alfabeto[letra(azar)] + std::to_string(1'000'000 + i * 37 % 9'000'000);
      texto += alfabeto[letra(azar)];
    }
    SCOPED_TRACE(texto);
    const VeredictoNIF veredicto = ExaminarNIF(texto);
    const ClaseNIF plana = referencia::ClaseNIFPlano(texto);
    ASSERT_EQ(veredicto.motivo == Motivo::valido, plana != ClaseNIF::ninguna);
    if (plana != ClaseNIF::ninguna) {
      ASSERT_EQ(veredicto.clase, plana);
    }
    ASSERT_EQ(veredicto.control != '\0', veredicto.motivo == Motivo::control);
    if (veredicto.motivo == Motivo::control) {
      std::string enmendado = NormalizarNIF(texto);
      enmendado.back() = veredicto.control;
      ASSERT_EQ(referencia::ClaseNIFPlano(enmendado), veredicto.clase);
      ++enmendados;
    }
  }
  EXPECT_GT(enmendados, 1000);
}

struct CasoTextoVista {
  std::string_view texto;
  std::string_view esperado;
};

TEST(NIFDesdeDNI, FillsTheNumberAndAddsItsLetter) {
  const CasoTextoVista casos[] = {
      // a number of one to eight digits
      {"12345678", "12345678Z"},
      {"12.345.678", "12345678Z"},
      {"23", "00000023T"},
      {"0", "00000000T"},
      {"99999999", "99999999R"},
      // a DNI with its right letter, in its nine characters
      {"12345678Z", "12345678Z"},
      {"12.345.678-z", "12345678Z"},
      {"1234567-l", "01234567L"},
      {"ES 12345678Z", "12345678Z"},
      // anything else
      {"12345678A", ""},
      {"123456789", ""},
      {"23T", ""},
      {"X1234567L", ""},
      {"B58378431", ""},
      {"", ""},
      {"1234a", ""},
      {"-", ""},
      // a '-' before the number is its minus sign: a negative number is no DNI
      {"-5", ""},
      {" -12345678", ""},
      {"-12345678Z", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(NIFDesdeDNI(caso.texto), caso.esperado);
  }
}

TEST(NIFDesdeDNI, GivesAValidDniForEveryNumber) {
  std::mt19937 azar(23);
  std::uniform_int_distribution<int32_t> numero(0, 99'999'999);
  for (int i = 0; i < 20000; ++i) {
    const int32_t n = numero(azar);
    const std::string nif = NIFDesdeDNI(std::to_string(n));
    SCOPED_TRACE(nif);
    ASSERT_EQ(nif.size(), 9u);
    ASSERT_EQ(ClasificarNIF(nif), ClaseNIF::dni);
    ASSERT_EQ(nif.back(), LetraDNI(n));
    ASSERT_EQ(NIFDesdeDNI(nif), nif);
  }
}

TEST(EntidadNIF, NamesTheEntityOfACif) {
  const CasoTextoVista casos[] = {
      {"B58378431", "Sociedad de responsabilidad limitada"},
      {"q-2826000-h", "Organismo público"},
      {"ES W1234567D", "Establecimiento permanente de una entidad no residente"},
      // no entity letter
      {"12345678Z", ""},
      {"X1234567L", ""},
      {"K1234567L", ""},
      {"I58378431", ""},
      {"", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto);
    EXPECT_EQ(EntidadNIF(caso.texto), caso.esperado);
  }
}

// The letters that have a name are the ones ExaminarNIF() reads as a CIF's, each its own name.
TEST(EntidadNIF, NamesEveryLetterACifTakesAndNoOther) {
  std::set<std::string> nombres;
  for (int byte = 0; byte < 256; ++byte) {
    const std::string letra(1, static_cast<char>(byte));
    SCOPED_TRACE(byte);
    const std::string nombre = EntidadNIF(letra);
    EXPECT_EQ(!nombre.empty(), ExaminarNIF(letra + "1234567D").clase == ClaseNIF::cif);
    if (!nombre.empty() && (byte < 'a' || byte > 'z')) {
      EXPECT_TRUE(nombres.insert(nombre).second) << "a name given twice";
    }
  }
  EXPECT_EQ(nombres.size(), 17u);
}

TEST(ClasificarNIF, ReadsLongTextsWithoutTrouble) {
  EXPECT_EQ(ClasificarNIF(std::string(1 << 20, ' ') + "12345678Z"), ClaseNIF::dni);
  EXPECT_EQ(ClasificarNIF(std::string(1 << 20, '1')), ClaseNIF::ninguna);
  EXPECT_EQ(LetraNIE(std::string(1 << 20, 'X')), '\0');
}

}  // namespace
}  // namespace moneda
