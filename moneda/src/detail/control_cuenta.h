// moneda/src/detail/control_cuenta.h: the check digits of a Spanish bank account code (CCC).
// Internal to the library: shared by the account check and the IBAN check.
#ifndef MONEDA_DETAIL_CONTROL_CUENTA_H_
#define MONEDA_DETAIL_CONTROL_CUENTA_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "detail/ocho_cifras.h"  // kUnos, Palabra

namespace moneda::detail {

// Weights from left to right; the first check digit uses the last eight (bank and office).
inline constexpr std::array<int32_t, 10> kPesosCuenta = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};

// The check character of a weighted sum: 11 minus its remainder by 11, with 10 written 1 and 11
// written 0. For a signed sum, suma % 11 keeps its sign: a negative sum gives d from 12 to 21.
template <typename Entero>
constexpr char CifraDeSuma(Entero suma) {
  auto d = static_cast<int32_t>(11 - suma % 11);
  if (d == 10) d = 1;
  if (d == 11) d = 0;
  return static_cast<char>('0' + d);
}

// The check character of `texto` (at most ten characters), weighed from its end with the last
// weights of the table. Each character weighs its code minus 48, so a non-digit can give a check
// character that is not a digit. Each term lies in [-48 * 10, 207 * 10], so ten of them fit
// easily in 32 bits.
constexpr char CifraControlCuenta(std::string_view texto) {
  int32_t suma = 0;
  std::size_t peso = kPesosCuenta.size() - texto.size();
  for (const char c : texto) suma += (static_cast<unsigned char>(c) - '0') * kPesosCuenta[peso++];
  return CifraDeSuma(suma);
}

// Eight digits in a word (ocho_cifras.h's order) weighed with the table's last eight weights, the
// bytes in 16-bit lanes, even and odd bytes apart: one multiplication each gathers its four
// products (at most 9 * 10 each) in the top 16 bits.
constexpr uint32_t SumaOchoCifras(uint64_t palabra) {
  constexpr auto kMultiplicador = [](std::size_t primero) {
    uint64_t multiplicador = 0;
    for (std::size_t lane = 0; lane < 4; ++lane) {
      const auto peso = static_cast<uint64_t>(kPesosCuenta[2 + primero + 2 * lane]);
      multiplicador |= peso << (16 * (3 - lane));
    }
    return multiplicador;
  };
  constexpr uint64_t kLanes = 0x00FF'00FF'00FF'00FF;
  const uint64_t v = palabra - 0x30 * kUnos;
  return static_cast<uint32_t>(
      ((v & kLanes) * kMultiplicador(0) + (v >> 8 & kLanes) * kMultiplicador(1)) >> 48);
}

// The two check digits of the twenty digits of a CCC, every one a digit: over bank and office
// (its first eight), then over the account number (its last ten), each eight digits read at once.
// The same as CifraControlCuenta() of each part.
[[gnu::always_inline]] inline std::array<char, 2> DigitosControlCCC(std::string_view ccc) {
  const auto primeros_de_cuenta =
      static_cast<uint32_t>((ccc[10] - '0') * kPesosCuenta[0] + (ccc[11] - '0') * kPesosCuenta[1]);
  return {CifraDeSuma(SumaOchoCifras(Palabra(ccc.data()))),
          CifraDeSuma(primeros_de_cuenta + SumaOchoCifras(Palabra(ccc.data() + 12)))};
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_CONTROL_CUENTA_H_
