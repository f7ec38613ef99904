// moneda/src/utf8.cpp: Windows-1252 to UTF-8 and back, with runs of ASCII copied a word at a time.
#include "moneda/utf8.h"

#include <array>
#include <bit>  // std::countr_zero, std::countl_zero, std::endian
#include <cstddef>
#include <cstdint>
#include <cstring>     // std::memcpy
#include <functional>  // std::less
#include <string>
#include <string_view>

#include "detail/windows1252.h"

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

// What one step of a conversion read and wrote; nothing read stops the conversion there.
struct Paso {
  std::size_t leidos;
  std::size_t escritos;
};

// Converts `entrada` into `salida`: runs of ASCII are copied a word at a time, a lone ASCII byte
// as it is, and for every other byte `caracter(entrada + i, quedan, salida + j)` writes its
// character and says how far it went. Returns where reading and writing ended: short of `largo`
// when a step read nothing.
template <typename Caracter>
Paso Convertir(const char* entrada, std::size_t largo, char* salida, Caracter caracter) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < largo) {
    const std::size_t ascii = CopiarAscii(entrada + i, largo - i, salida + j);
    i += ascii;
    j += ascii;
    if (i == largo) break;
    if (static_cast<unsigned char>(entrada[i]) < 0x80) {
      salida[j++] = entrada[i++];
      continue;
    }
    const Paso paso = caracter(entrada + i, largo - i, salida + j);
    if (paso.leidos == 0) break;
    i += paso.leidos;
    j += paso.escritos;
  }
  return {i, j};
}

// One UTF-8 character (its first byte above 127) as its Windows-1252 byte; nothing read when
// the sequence is malformed or the code page has no byte for it.
Paso CaracterUtf8(const char* entrada, std::size_t quedan, char* salida) {
  const auto* u = reinterpret_cast<const unsigned char*>(entrada);
  const unsigned char b = u[0];
  uint32_t punto;
  std::size_t bytes;
  if (b >= 0xC2 && b <= 0xDF && quedan >= 2 && EsContinuacion(u[1])) {
    punto = (b & 0x1Fu) << 6 | (u[1] & 0x3Fu);
    bytes = 2;
  } else if (b >= 0xE0 && b <= 0xEF && quedan >= 3 && SegundoDeTresValido(b, u[1]) &&
             EsContinuacion(u[2])) {
    punto = (b & 0x0Fu) << 12 | (u[1] & 0x3Fu) << 6 | (u[2] & 0x3Fu);
    bytes = 3;
  } else {
    // Malformed, or four bytes long: no code point beyond U+FFFF has a Windows-1252 byte.
    return {0, 0};
  }
  const int32_t byte = ByteWindows1252(punto);
  if (byte < 0) return {0, 0};
  salida[0] = static_cast<char>(byte);
  return {bytes, 1};
}

// `utf8` into `ansi`; -1, or the offset of the first sequence that does not convert (then `ansi`
// holds the text before it).
int64_t DeUtf8(std::string_view utf8, std::string& ansi) {
  ansi.resize(utf8.size());  // never more bytes than UTF-8 has
  const Paso fin = Convertir(utf8.data(), utf8.size(), ansi.data(), CaracterUtf8);
  ansi.resize(fin.escritos);
  return fin.leidos == utf8.size() ? -1 : static_cast<int64_t>(fin.leidos);
}

}  // namespace

std::string AUtf8(std::string_view texto) {
  // One byte for each ASCII byte, at most three for each other: one allocation, cut at the end.
  std::string utf8(texto.size() + 2 * BytesAltos(texto.data(), texto.size()), '\0');
  const Paso fin = Convertir(
      texto.data(), texto.size(), utf8.data(), [](const char* entrada, std::size_t, char* salida) {
        const Secuencia& s = kSecuencias[static_cast<unsigned char>(*entrada)];
        std::memcpy(salida, s.bytes.data(), s.bytes.size());  // room: above
        return Paso{1, s.largo};
      });
  utf8.resize(fin.escritos);
  return utf8;
}

bool DesdeUtf8(std::string_view utf8, std::string& ansi) {
  // A view of `ansi` itself, which the conversion overwrites, is read from a copy.
  const std::less<const char*> antes;
  if (!antes(utf8.data(), ansi.data()) && antes(utf8.data(), ansi.data() + ansi.size())) {
    return DesdeUtf8(std::string(utf8), ansi);
  }
  if (DeUtf8(utf8, ansi) < 0) return true;
  ansi.clear();
  return false;
}

int64_t PrimerErrorUtf8(std::string_view utf8) {
  std::string ansi;
  return DeUtf8(utf8, ansi);
}

}  // namespace moneda
