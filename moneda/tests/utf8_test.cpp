// moneda/tests/utf8_test.cpp: tests of the UTF-8 bridge: Utf8DesdeWindows1252, Windows1252DesdeUtf8
// and PrimerErrorUtf8.
#include "moneda/utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "ayuda/caminos.h"
#include "detail/utf8.h"
#include "referencia/utf8_plano.h"

namespace moneda {
namespace {

struct CasoByte {
  unsigned char byte;
  const char* utf8;
};

TEST(Utf8DesdeWindows1252, MapsEveryByteAsTheWhatwgTableDoes) {
  const CasoByte kCasos[] = {
      // ASCII is itself
      {0x00, "\x00"},
      {0x41, "A"},
      {0x7F, "\x7F"},
      // the typographic characters of 0x80-0x9F
      {0x80, "\xE2\x82\xAC"},
      {0x82, "\xE2\x80\x9A"},
      {0x83, "\xC6\x92"},
      {0x84, "\xE2\x80\x9E"},
      {0x85, "\xE2\x80\xA6"},
      {0x86, "\xE2\x80\xA0"},
      {0x87, "\xE2\x80\xA1"},
      {0x88, "\xCB\x86"},
      {0x89, "\xE2\x80\xB0"},
      {0x8A, "\xC5\xA0"},
      {0x8B, "\xE2\x80\xB9"},
      {0x8C, "\xC5\x92"},
      {0x8E, "\xC5\xBD"},
      {0x91, "\xE2\x80\x98"},
      {0x92, "\xE2\x80\x99"},
      {0x93, "\xE2\x80\x9C"},
      {0x94, "\xE2\x80\x9D"},
      {0x95, "\xE2\x80\xA2"},
      {0x96, "\xE2\x80\x93"},
      {0x97, "\xE2\x80\x94"},
      {0x98, "\xCB\x9C"},
      {0x99, "\xE2\x84\xA2"},
      {0x9A, "\xC5\xA1"},
      {0x9B, "\xE2\x80\xBA"},
      {0x9C, "\xC5\x93"},
      {0x9E, "\xC5\xBE"},
      {0x9F, "\xC5\xB8"},
      // the five undefined bytes are the C1 controls of the same value
      {0x81, "\xC2\x81"},
      {0x8D, "\xC2\x8D"},
      {0x8F, "\xC2\x8F"},
      {0x90, "\xC2\x90"},
      {0x9D, "\xC2\x9D"},
      // Latin-1 from 0xA0 on
      {0xA0, "\xC2\xA0"},
      {0xBF, "\xC2\xBF"},
      {0xC0, "\xC3\x80"},
      {0xE9, "\xC3\xA9"},
      {0xF1, "\xC3\xB1"},
      {0xFF, "\xC3\xBF"},
  };
  for (const CasoByte& caso : kCasos) {
    SCOPED_TRACE(static_cast<int>(caso.byte));
    const std::string utf8 = caso.byte == 0 ? std::string(1, '\0') : std::string(caso.utf8);
    EXPECT_EQ(Utf8DesdeWindows1252(std::string(1, static_cast<char>(caso.byte))), utf8);
  }
}

TEST(Utf8DesdeWindows1252, ConvertsWholeTexts) {
  EXPECT_EQ(Utf8DesdeWindows1252(""), "");
  EXPECT_EQ(Utf8DesdeWindows1252(" Diecis\xE9is"), " Diecis\xC3\xA9is");
  EXPECT_EQ(Utf8DesdeWindows1252("1.234,56 \x80 a\xF1o"), "1.234,56 \xE2\x82\xAC a\xC3\xB1o");
  // Long runs of characters of two and three bytes: the room counted for them in words of eight
  // bytes, past the 255 words after which the counters are added up.
  std::string dos;
  for (int k = 0; k < 5000; ++k) dos += "\xC3\xA9";
  EXPECT_EQ(Utf8DesdeWindows1252(std::string(5000, '\xE9')), dos);
  EXPECT_EQ(Utf8DesdeWindows1252(std::string(5000, '\x80')).size(), 15000u);
}

TEST(Windows1252DesdeUtf8, RoundTripsEveryByte) {
  std::string todos;
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::string uno(1, static_cast<char>(byte));
    std::string ansi;
    EXPECT_TRUE(Windows1252DesdeUtf8(Utf8DesdeWindows1252(uno), ansi));
    EXPECT_EQ(ansi, uno);
    todos += uno;
  }
  std::string ansi;
  EXPECT_TRUE(Windows1252DesdeUtf8(Utf8DesdeWindows1252(todos + todos + "tail"), ansi));
  EXPECT_EQ(ansi, todos + todos + "tail");
}

struct CasoBueno {
  const char* utf8;
  const char* ansi;
};

TEST(Windows1252DesdeUtf8, ConvertsWhatWindows1252Holds) {
  const CasoBueno kCasos[] = {
      {"", ""},
      {"Diecis\xC3\xA9is", "Diecis\xE9is"},
      {"\xE2\x82\xAC 12,50", "\x80 12,50"},
      {"\xC2\xA1"
       "Ol\xC3\xA1!",
       "\xA1Ol\xE1!"},
      {"\xE2\x84\xA2\xC5\xB8", "\x99\x9F"},
      {"\xC2\x81\xC2\x9D", "\x81\x9D"},  // the undefined bytes come back from their C1 controls
  };
  for (const CasoBueno& caso : kCasos) {
    SCOPED_TRACE(caso.utf8);
    std::string ansi = "old";
    EXPECT_TRUE(Windows1252DesdeUtf8(caso.utf8, ansi));
    EXPECT_EQ(ansi, caso.ansi);
    EXPECT_EQ(PrimerErrorUtf8(caso.utf8), -1);
  }
}

struct CasoMalo {
  std::string utf8;
  int64_t posicion;
};

TEST(Windows1252DesdeUtf8, RejectsWhatItCannotTakeAndTellsWhere) {
  const CasoMalo kCasos[] = {
      // malformed
      {"ab\xC3", 2},                // cut short at the end
      {"ab\xC3(", 2},               // cut short by an ASCII byte
      {"\xE2\x82", 0},              // three bytes, two given
      {"a\xBF", 1},                 // a continuation byte with no lead
      {"\xC0\xAF", 0},              // overlong '/'
      {"\xC1\xBF", 0},              // overlong U+007F
      {"\xE0\x9F\xBF", 0},          // overlong U+07FF
      {"\xE0\x83\xA9", 0},          // overlong U+00E9, a character Windows-1252 has
      {"\xF0\x80\x81\x81", 0},      // overlong 'A' in four bytes
      {"\xED\xA0\x80", 0},          // the surrogate U+D800
      {"\xED\xBF\xBF", 0},          // the surrogate U+DFFF
      {"\xF4\x90\x80\x80", 0},      // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", 0},  // five-byte form
      {"\xFF", 0},
      // well-formed, but no Windows-1252 byte
      {"\xC2\x80", 0},          // U+0080: 0x80 is the euro sign
      {"\xC2\x9F", 0},          // U+009F: 0x9F is U+0178
      {"ok \xE2\x82\xBD!", 3},  // U+20BD
      {"\xF0\x9F\x98\x80", 0},  // U+1F600
      {"\xEF\xBF\xBF", 0},      // U+FFFF
      // the first offender counts, past a run of ASCII copied by words
      {std::string(37, 'x') + "\xC3\xA9\xE2\x82\xBD" + std::string(40, 'y') + "\xFF", 39},
      {std::string(64, 'x') + "\x80", 64},
  };
  for (const CasoMalo& caso : kCasos) {
    SCOPED_TRACE(caso.utf8);
    std::string ansi = "old";
    EXPECT_FALSE(Windows1252DesdeUtf8(caso.utf8, ansi));
    EXPECT_EQ(ansi, "");
    EXPECT_EQ(PrimerErrorUtf8(caso.utf8), caso.posicion);
  }
}

// The text may be a view of the output itself: it is read whole before the output is written.
TEST(Windows1252DesdeUtf8, ReadsAViewOfItsOwnOutput) {
  struct Caso {
    std::string ansi;
    std::size_t desde;  // the view: from here to the end
    bool valido;
    std::string esperado;
  };
  const Caso kCasos[] = {
      {"Diecis\xC3\xA9is", 0, true, "Diecis\xE9is"},
      {"xx\xE2\x82\xAC", 2, true, "\x80"},
      // longer than a short string's own room, so the text lives apart from the object
      {std::string(40, 'a') + "\xC3\xA9", 10, true, std::string(30, 'a') + "\xE9"},
      {std::string(40, 'a') + "\xC3", 10, false, ""},
  };
  for (const Caso& caso : kCasos) {
    SCOPED_TRACE(caso.ansi);
    std::string ansi = caso.ansi;
    EXPECT_EQ(Windows1252DesdeUtf8(std::string_view(ansi).substr(caso.desde), ansi), caso.valido);
    EXPECT_EQ(ansi, caso.esperado);
  }
}

// Texts of random length that mix ASCII runs, single high bytes and pieces of UTF-8, so both the
// word copy and the per-character path are hit, at every alignment.
std::string TextoAlAzar(std::mt19937& azar) {
  static const std::array<std::string, 10> kPiezas = {"a",
                                                      "0123456789abcdef",
                                                      "\xC3\xA9",
                                                      "\xE2\x82\xAC",
                                                      "\xC2\x81",
                                                      "\xF0\x9F\x98\x80",
                                                      "\xED\xA0\x80",
                                                      "\xC3",
                                                      "\x80",
                                                      "\xE9"};
  std::string texto;
  const auto piezas = std::uniform_int_distribution<int>(0, 12)(azar);
  for (int k = 0; k < piezas; ++k) {
    if (std::uniform_int_distribution<int>(0, 9)(azar) == 0) {
      texto += static_cast<char>(std::uniform_int_distribution<int>(0, 255)(azar));
    } else {
      texto += kPiezas[std::uniform_int_distribution<std::size_t>(0, kPiezas.size() - 1)(azar)];
    }
  }
  return texto;
}

TEST(Windows1252DesdeUtf8, EqualsThePlainConversionOnRandomTexts) {
  std::mt19937 azar(1252);
  for (int vuelta = 0; vuelta < 20000; ++vuelta) {
    const std::string texto = TextoAlAzar(azar);
    SCOPED_TRACE(texto);
    std::string ansi;
    std::string ansi_plano;
    const int64_t posicion = referencia::DesdeUtf8Plano(texto, ansi_plano);
    ASSERT_EQ(Windows1252DesdeUtf8(texto, ansi), posicion < 0);
    ASSERT_EQ(ansi, ansi_plano);
    ASSERT_EQ(PrimerErrorUtf8(texto), posicion);
    ASSERT_EQ(Utf8DesdeWindows1252(texto), referencia::AUtf8Plano(texto));
  }
}

// Both directions on `camino` equal the plain conversion on `texto`, read as Windows-1252 and as
// UTF-8; the offset of the first error included.
void ComprobarCamino(const std::string& texto, detail::Camino camino) {
  ASSERT_EQ(detail::Utf8DesdeWindows1252(texto, camino), referencia::AUtf8Plano(texto));
  std::string ansi;
  std::string ansi_plano;
  const int64_t posicion = referencia::DesdeUtf8Plano(texto, ansi_plano);
  ASSERT_EQ(detail::DeUtf8(texto, ansi, camino), posicion);
  if (posicion < 0) {
    ASSERT_EQ(ansi, ansi_plano);
  }
}

TEST(Utf8, EveryPathEqualsThePlainConversion) {
  // Texts long enough for the blocks of 16 bytes, each piece at every offset of a block: the
  // letters of two bytes that the blocks write, the euro sign and the other bytes 0x80-0x9F that
  // the plain path writes between blocks, and a letter cut by a block's end.
  std::mt19937 azar(16);
  for (const prueba::Camino& camino : prueba::kCaminos) {
    if (!detail::Disponible(camino.camino)) continue;
    SCOPED_TRACE(camino.nombre);
    for (int vuelta = 0; vuelta < 4000; ++vuelta) {
      std::string texto;
      while (texto.size() < 40) texto += TextoAlAzar(azar);
      texto.resize(40 + static_cast<std::size_t>(vuelta % 70), 'x');
      SCOPED_TRACE(texto);
      ComprobarCamino(texto, camino.camino);
      // The same length of text in Windows-1252, every byte equally likely.
      std::string bytes(texto.size(), ' ');
      for (char& c : bytes) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(azar));
      ComprobarCamino(bytes, camino.camino);
      ComprobarCamino(referencia::AUtf8Plano(bytes), camino.camino);
    }
  }
}

TEST(Utf8, EveryPathTakesEachPieceAtEachLaneOfABlock) {
  // A piece after k ASCII bytes, then more ASCII: the piece lands on every lane of the first
  // blocks of 16 and of 32 bytes, and on the lanes where one block ends and the next begins.
  const std::string kPiezas[] = {
      "\xC3\xA9", "\xC2\xA0", "\xC2\xBF",         "\xC3\x80", "\xC3\xBF", "\xE2\x82\xAC",
      "\xC2\x81", "\xC2\x80", "\xC2\x9F",         "\xC3",     "\xC2",     "\xBF",
      "\xC0\xAF", "\xE2\x82", "\xF0\x9F\x98\x80", "\x80",     "\xE9",     "\xFF",
  };
  for (const prueba::Camino& camino : prueba::kCaminos) {
    if (!detail::Disponible(camino.camino)) continue;
    SCOPED_TRACE(camino.nombre);
    for (const std::string& pieza : kPiezas) {
      for (std::size_t k = 0; k < 70; ++k) {
        const std::string texto = std::string(k, 'a') + pieza + std::string(70, 'z');
        SCOPED_TRACE(texto);
        ComprobarCamino(texto, camino.camino);
        ComprobarCamino(std::string(k, 'a') + pieza + pieza + pieza + std::string(20, 'z'),
                        camino.camino);
      }
    }
  }
}

TEST(Utf8, EveryPathConvertsLongInvoiceText) {
  std::string factura;
  for (int i = 0; i < 500; ++i) {
    factura += "Factura n\xFAm. 2026/0147, Se\xF1or Mu\xF1oz: 1.234,56 \x80 \x93pagado\x94 ";
  }
  const std::string utf8 = referencia::AUtf8Plano(factura);
  for (const prueba::Camino& camino : prueba::kCaminos) {
    if (!detail::Disponible(camino.camino)) continue;
    SCOPED_TRACE(camino.nombre);
    EXPECT_EQ(detail::Utf8DesdeWindows1252(factura, camino.camino), utf8);
    std::string ansi;
    EXPECT_EQ(detail::DeUtf8(utf8, ansi, camino.camino), -1);
    EXPECT_EQ(ansi, factura);
    // The first error where the plain conversion finds it, far into the text.
    std::string roto = utf8;
    roto[utf8.size() - 100] = '\xFF';
    std::string plano;
    const int64_t posicion = referencia::DesdeUtf8Plano(roto, plano);
    EXPECT_GE(posicion, static_cast<int64_t>(utf8.size() - 101));
    EXPECT_EQ(detail::DeUtf8(roto, ansi, camino.camino), posicion);
  }
}

}  // namespace
}  // namespace moneda
