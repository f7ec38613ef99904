// moneda/tests/referencia/utf8_plano.h: the UTF-8 bridge written the slow, plain way: one character
// at a time, decoding by the general rule (lead byte, continuation bytes, smallest code point for
// the length) and finding a code point's Windows-1252 byte by trying all 256 bytes. The tests and
// the fuzz target hold Utf8DesdeWindows1252(), Windows1252DesdeUtf8() and PrimerErrorUtf8() equal
// to it.
#ifndef TESTS_REFERENCIA_UTF8_PLANO_H_
#define TESTS_REFERENCIA_UTF8_PLANO_H_

#include <cstdint>
#include <string>

#include "detail/windows1252.h"

namespace moneda::referencia {

inline std::string AUtf8Plano(const std::string& texto) {
  std::string utf8;
  for (const char c : texto) {
    const uint32_t p = detail::PuntoWindows1252(static_cast<unsigned char>(c));
    if (p < 0x80) {
      utf8 += static_cast<char>(p);
    } else if (p < 0x800) {
      utf8 += static_cast<char>(0xC0 + p / 64);
      utf8 += static_cast<char>(0x80 + p % 64);
    } else {
      utf8 += static_cast<char>(0xE0 + p / 4096);
      utf8 += static_cast<char>(0x80 + p / 64 % 64);
      utf8 += static_cast<char>(0x80 + p % 64);
    }
  }
  return utf8;
}

// The Windows-1252 form in `ansi` and -1, or the offset of the first sequence that does not
// convert (then `ansi` is left empty).
inline int64_t DesdeUtf8Plano(const std::string& utf8, std::string& ansi) {
  ansi.clear();
  std::string resultado;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    std::size_t n = 0;
    uint32_t p = 0;
    uint32_t minimo = 0;
    if (b < 0x80) {
      n = 1, p = b;
    } else if (b >= 0xC0 && b < 0xE0) {
      n = 2, p = b - 0xC0u, minimo = 0x80;
    } else if (b >= 0xE0 && b < 0xF0) {
      n = 3, p = b - 0xE0u, minimo = 0x800;
    } else if (b >= 0xF0 && b < 0xF8) {
      n = 4, p = b - 0xF0u, minimo = 0x10000;
    } else {
      return static_cast<int64_t>(i);
    }
    if (i + n > utf8.size()) return static_cast<int64_t>(i);
    for (std::size_t k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      if (c < 0x80 || c > 0xBF) return static_cast<int64_t>(i);
      p = p * 64 + (c - 0x80u);
    }
    if (p < minimo || p > 0x10FFFF || (p >= 0xD800 && p <= 0xDFFF)) {
      return static_cast<int64_t>(i);
    }
    int byte = 0;
    while (byte < 256 && detail::PuntoWindows1252(static_cast<unsigned char>(byte)) != p) ++byte;
    if (byte == 256) return static_cast<int64_t>(i);
    resultado += static_cast<char>(byte);
    i += n;
  }
  ansi = resultado;
  return -1;
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_UTF8_PLANO_H_
