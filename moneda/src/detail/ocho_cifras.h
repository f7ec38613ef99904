// moneda/src/detail/ocho_cifras.h: eight characters checked and eight digits read at once, as the
// bytes of one 64-bit word.
// Internal to the library: shared by the readers of tax numbers.
#ifndef MONEDA_DETAIL_OCHO_CIFRAS_H_
#define MONEDA_DETAIL_OCHO_CIFRAS_H_

#include <bit>  // std::endian
#include <cstddef>
#include <cstdint>
#include <cstring>  // std::memcpy

namespace moneda::detail {

// One in every byte: a byte value times kUnos fills the word with it.
inline constexpr uint64_t kUnos = 0x0101'0101'0101'0101;

// The eight characters from `ocho` on, the first in the lowest byte: one load on little-endian
// machines, byte by byte on the others.
inline uint64_t Palabra(const char* ocho) {
  uint64_t palabra = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&palabra, ocho, sizeof palabra);
  } else {
    for (std::size_t i = 0; i < 8; ++i) {
      palabra |= uint64_t{static_cast<unsigned char>(ocho[i])} << (8 * i);
    }
  }
  return palabra;
}

// Do all eight bytes lie between `desde` and `hasta` (both below 128)? A byte below `desde`
// sets its top bit in the subtraction, a byte above `hasta` in the addition, and a carry or
// borrow between bytes never clears both.
constexpr bool OchoEntre(uint64_t palabra, uint8_t desde, uint8_t hasta) {
  return (((palabra + (0x7F - hasta) * kUnos) | (palabra - desde * kUnos)) & (0x80 * kUnos)) == 0;
}

// Are all eight bytes digits?
constexpr bool OchoCifras(uint64_t palabra) {
  return OchoEntre(palabra, '0', '9');
}

// The value of eight digits, the first the most significant: pairs, then the four pairs at once.
constexpr int32_t ValorOchoCifras(uint64_t palabra) {
  uint64_t v = palabra - 0x30 * kUnos;
  v = v * 10 + (v >> 8);  // bytes 0, 2, 4, 6: the pairs d0d1, d2d3, d4d5, d6d7
  constexpr uint64_t kMascara = 0x0000'00FF'0000'00FF;
  v = ((v & kMascara) * (100 + (uint64_t{1'000'000} << 32)) +
       ((v >> 16) & kMascara) * (1 + (uint64_t{10'000} << 32))) >>
      32;
  return static_cast<int32_t>(v);
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_OCHO_CIFRAS_H_
