// moneda/src/detail/letra_dni.h: the DNI letter table, and the letter of eight digits read as one
// word. Internal to the library: shared by the DNI letter and the tax number checks, and the one
// copy of the table the tests' plain twin, the benchmarks and the fuzz targets read.
#ifndef MONEDA_DETAIL_LETRA_DNI_H_
#define MONEDA_DETAIL_LETRA_DNI_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "detail/ocho_cifras.h"  // kUnos

namespace moneda::detail {

// The published table: the letter of each remainder by 23, from 'T' (0) to 'E' (22).
inline constexpr std::string_view kLetrasDNI = "TRWAGMYFPDXBNJZSQVHLCKE";

// The letter of the number of eight digits in `palabra` (ocho_cifras.h's order, every byte a
// digit), by the remainder alone: the digits are folded into pairs, and the pairs weighted by
// 100^3, 100^2, 100 and 1 modulo 23 (6, 18, 8, 1) in one multiplication, whose top 16 bits
// gather the four products (at most 99 * 33).
constexpr char LetraOchoCifras(uint64_t palabra) {
  uint64_t v = palabra - 0x30 * kUnos;
  v = (v * 10 + (v >> 8)) & 0x00FF'00FF'00FF'00FF;  // the pairs d0d1, d2d3, d4d5, d6d7
  constexpr uint64_t kPesos = 0x0006'0012'0008'0001;
  const auto suma = static_cast<uint32_t>((v * kPesos) >> 48);
  return kLetrasDNI[suma % 23];
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_LETRA_DNI_H_
