// moneda/utf8.cpp: Windows-1252 to UTF-8 and back, with runs of ASCII copied a word at a time.
#include "moneda/utf8.h"

#include <array>
#include <bit>  // std::countr_zero, std::countl_zero, std::endian
#include <cstddef>
#include <cstdint>
#include <cstring>  // std::memcpy
#include <string>

#include "moneda/detail/windows1252.h"

namespace moneda {
namespace {

constexpr uint64_t kBitsAltos = 0x8080808080808080u;

// How many bytes of a word come before its first byte above 127, given the word's high bits.
int BytesAntesDelAlto(uint64_t altos) {
  if constexpr (std::endian::native == std::endian::little) return std::countr_zero(altos) / 8;
  return std::countl_zero(altos) / 8;
}

// Copies the ASCII bytes at the start of `entrada` (of `largo` bytes) to `salida`, eight at a
// time, and returns how many it copied: it stops at the first byte above 127, or fewer than eight
// bytes from the end. Whole words are written, so the caller keeps room for eight bytes at
// `salida` whenever eight are left.
std::size_t CopiarAscii(const char* entrada, std::size_t largo, char* salida) {
  std::size_t i = 0;
  while (largo - i >= 8) {
    uint64_t palabra;
    std::memcpy(&palabra, entrada + i, 8);
    std::memcpy(salida + i, &palabra, 8);
    const uint64_t altos = palabra & kBitsAltos;
    if (altos != 0) return i + static_cast<std::size_t>(BytesAntesDelAlto(altos));
    i += 8;
  }
  return i;
}

// How many bytes of the text are above 127. Each word adds its high bits, moved down to 0 or 1,
// to eight byte-wide counters, which are added up before any of them can pass 255.
std::size_t BytesAltos(const char* texto, std::size_t largo) {
  std::size_t cuenta = 0;
  std::size_t i = 0;
  while (largo - i >= 8) {
    uint64_t contadores = 0;
    for (int k = 0; k < 255 && largo - i >= 8; ++k, i += 8) {
      uint64_t palabra;
      std::memcpy(&palabra, texto + i, 8);
      contadores += (palabra & kBitsAltos) >> 7;
    }
    constexpr uint64_t kPares = 0x00FF00FF00FF00FFu;
    const uint64_t pares = (contadores & kPares) + (contadores >> 8 & kPares);
    cuenta += static_cast<std::size_t>(pares * 0x0001000100010001u >> 48);
  }
  for (; i < largo; ++i) cuenta += static_cast<unsigned char>(texto[i]) >= 0x80 ? 1u : 0u;
  return cuenta;
}

// The UTF-8 bytes of one Windows-1252 byte: `largo` (1 to 3) of the three are meant.
struct Secuencia {
  std::size_t largo;
  std::array<char, 3> bytes;
};

constexpr std::array<Secuencia, 256> kSecuencias = [] {
  std::array<Secuencia, 256> tabla{};
  for (std::size_t byte = 0; byte < tabla.size(); ++byte) {
    const uint32_t punto = detail::PuntoWindows1252(static_cast<unsigned char>(byte));
    Secuencia& s = tabla[byte];
    if (punto < 0x80) {
      s = {1, {static_cast<char>(punto), 0, 0}};
    } else if (punto < 0x800) {
      s = {2, {static_cast<char>(0xC0 | punto >> 6), static_cast<char>(0x80 | (punto & 0x3F)), 0}};
    } else {
      s = {3,
           {static_cast<char>(0xE0 | punto >> 12), static_cast<char>(0x80 | (punto >> 6 & 0x3F)),
            static_cast<char>(0x80 | (punto & 0x3F))}};
    }
  }
  return tabla;
}();

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int32_t ByteWindows1252(uint32_t punto) {
  if (punto < 0x80 || (punto >= 0xA0 && punto <= 0xFF)) return static_cast<int32_t>(punto);
  for (std::size_t k = 0; k < detail::kWindows1252Altos.size(); ++k) {
    if (detail::kWindows1252Altos[k] == punto) return static_cast<int32_t>(0x80 + k);
  }
  return -1;
}

constexpr bool EsContinuacion(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The second byte of a three-byte sequence: after 0xE0 it must rule out the overlong forms
// (0xA0 and up), after 0xED the surrogates (below 0xA0).
constexpr bool SegundoDeTresValido(unsigned char primero, unsigned char segundo) {
  if (primero == 0xE0) return segundo >= 0xA0 && segundo <= 0xBF;
  if (primero == 0xED) return segundo >= 0x80 && segundo <= 0x9F;
  return EsContinuacion(segundo);
}

// Converts `utf8` into `ansi`; returns -1, or the offset of the first sequence that does not
// convert (then `ansi` holds the text before it).
int64_t Convertir(const std::string& utf8, std::string& ansi) {
  const std::size_t largo = utf8.size();
  ansi.resize(largo);  // never more bytes than UTF-8 has
  // Plain pointers, which the bytes written cannot alias as they could the strings' own.
  const char* entrada = utf8.data();
  const auto* u = reinterpret_cast<const unsigned char*>(entrada);
  char* salida = ansi.data();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < largo) {
    const std::size_t ascii = CopiarAscii(entrada + i, largo - i, salida + j);
    i += ascii;
    j += ascii;
    if (i == largo) break;
    const unsigned char b = u[i];
    uint32_t punto;
    std::size_t bytes;
    if (b < 0x80) {
      punto = b;
      bytes = 1;
    } else if (b >= 0xC2 && b <= 0xDF && largo - i >= 2 && EsContinuacion(u[i + 1])) {
      punto = (b & 0x1Fu) << 6 | (u[i + 1] & 0x3Fu);
      bytes = 2;
    } else if (b >= 0xE0 && b <= 0xEF && largo - i >= 3 && SegundoDeTresValido(b, u[i + 1]) &&
               EsContinuacion(u[i + 2])) {
      punto = (b & 0x0Fu) << 12 | (u[i + 1] & 0x3Fu) << 6 | (u[i + 2] & 0x3Fu);
      bytes = 3;
    } else {
      // Malformed, or four bytes long: no code point beyond U+FFFF has a Windows-1252 byte.
      ansi.resize(j);
      return static_cast<int64_t>(i);
    }
    const int32_t byte = ByteWindows1252(punto);
    if (byte < 0) {
      ansi.resize(j);
      return static_cast<int64_t>(i);
    }
    salida[j++] = static_cast<char>(byte);
    i += bytes;
  }
  ansi.resize(j);
  return -1;
}

}  // namespace

std::string AUtf8(std::string texto) {
  const std::size_t largo = texto.size();
  // One byte for each ASCII byte, at most three for each other: one allocation, cut at the end.
  std::string utf8(largo + 2 * BytesAltos(texto.data(), largo), '\0');
  const char* entrada = texto.data();
  char* salida = utf8.data();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < largo) {
    const std::size_t ascii = CopiarAscii(entrada + i, largo - i, salida + j);
    i += ascii;
    j += ascii;
    if (i == largo) break;
    const Secuencia& s = kSecuencias[static_cast<unsigned char>(entrada[i])];
    if (s.largo == 1) {
      salida[j++] = entrada[i++];
      continue;
    }
    std::memcpy(salida + j, s.bytes.data(), s.bytes.size());  // room for 3: see the size above
    j += s.largo;
    ++i;
  }
  utf8.resize(j);
  return utf8;
}

bool DesdeUtf8(std::string utf8, std::string& ansi) {
  if (Convertir(utf8, ansi) < 0) return true;
  ansi.clear();
  return false;
}

int64_t PrimerErrorUtf8(std::string utf8) {
  std::string ansi;
  return Convertir(utf8, ansi);
}

}  // namespace moneda
