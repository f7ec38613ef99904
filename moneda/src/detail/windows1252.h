// moneda/src/detail/windows1252.h: the code points of the Windows-1252 bytes 0x80 to 0x9F, as the
// WHATWG Encoding Standard maps them. Every other byte b stands for the code point b itself.
// Internal to the library: shared by both directions of the UTF-8 bridge (utf8.h).
#ifndef MONEDA_DETAIL_WINDOWS1252_H_
#define MONEDA_DETAIL_WINDOWS1252_H_

#include <array>
#include <cstdint>

namespace moneda::detail {

// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) are the C1
// controls of the same value.
inline constexpr std::array<uint16_t, 32> kWindows1252Altos = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// The code point of one Windows-1252 byte.
constexpr uint32_t PuntoWindows1252(unsigned char byte) {
  return byte >= 0x80 && byte <= 0x9F ? kWindows1252Altos[byte - 0x80u] : byte;
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_WINDOWS1252_H_
