// moneda/src/detail/en_windows1252.h: UTF-8 text turned into Windows-1252 bytes at compile time.
// Internal to the library: the classic routines' words and messages are written in the sources as
// readable UTF-8 and reach their callers as the Windows-1252 bytes they have always returned.
//
//   En1252<"Organismo público">().size() == 16      En1252<"año">()[1] == 'ñ' in Windows-1252
// A character the code page lacks, or a text that is not UTF-8, stops the compilation.
#ifndef MONEDA_DETAIL_EN_WINDOWS1252_H_
#define MONEDA_DETAIL_EN_WINDOWS1252_H_

#include <algorithm>  // std::copy_n, std::find
#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <string_view>

#include "detail/windows1252.h"  // kWindows1252Altos

namespace moneda::detail {

// The Windows-1252 byte of a code point; a code point the code page lacks ends a constant
// evaluation (the throw cannot be evaluated), which stops the compilation.
constexpr char ByteWindows1252(uint32_t punto) {
  if (punto < 0x80 || (punto >= 0xA0 && punto <= 0xFF)) return static_cast<char>(punto);
  const auto* const fin = kWindows1252Altos.end();
  const auto* const hallado = std::find(kWindows1252Altos.begin(), fin, punto);
  if (hallado == fin) throw "a character that Windows-1252 lacks";
  return static_cast<char>(0x80 + (hallado - kWindows1252Altos.begin()));
}

// Writes the Windows-1252 bytes of the UTF-8 text `utf8` at `destino` and returns how many: one
// per character, so never more than the text's own bytes. Usable in constant expressions.
constexpr std::size_t EscribirWindows1252(std::string_view utf8, char* destino) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto primero = static_cast<unsigned char>(utf8[i]);
    const std::size_t largo = primero < 0x80 ? 1 : primero < 0xE0 ? 2 : primero < 0xF0 ? 3 : 4;
    if (primero >= 0x80 && primero < 0xC0) throw "a text that is not UTF-8";
    uint32_t punto = largo == 1 ? primero : primero & (0x7Fu >> largo);
    for (std::size_t k = 1; k < largo; ++k) {
      punto = punto << 6 | (static_cast<unsigned char>(utf8.at(i + k)) & 0x3Fu);
    }
    destino[n++] = ByteWindows1252(punto);
    i += largo;
  }
  return n;
}

// A string literal as a template argument.
template <std::size_t N>
struct Literal {
  std::array<char, N> utf8{};
  // Implicit, so that a literal can stand as the template argument: En1252<"año">().
  consteval Literal(const char (&texto)[N]) {  // NOLINT(google-explicit-constructor)
    std::copy_n(texto, N, utf8.begin());
  }
  [[nodiscard]] constexpr std::string_view Texto() const { return {utf8.data(), N - 1}; }
};

// The bytes of one literal, made once.
template <Literal kUtf8>
struct Bytes1252 {
  std::array<char, kUtf8.utf8.size()> bytes{};
  std::size_t largo = 0;
};
template <Literal kUtf8>
inline constexpr Bytes1252<kUtf8> kBytes1252 = [] {
  Bytes1252<kUtf8> resultado;
  resultado.largo = EscribirWindows1252(kUtf8.Texto(), resultado.bytes.data());
  return resultado;
}();

// The Windows-1252 bytes of the UTF-8 literal `kUtf8`.
template <Literal kUtf8>
constexpr std::string_view En1252() {
  return {kBytes1252<kUtf8>.bytes.data(), kBytes1252<kUtf8>.largo};
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_EN_WINDOWS1252_H_
