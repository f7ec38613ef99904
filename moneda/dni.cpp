// moneda/dni.cpp: the control letter of a Spanish national identity number (DNI).
#include "moneda/dni.h"

#include <array>
#include <bit>      // std::endian
#include <cstddef>  // std::size_t
#include <cstdint>
#include <cstring>  // std::memcpy
#include <utility>  // std::move

#include "moneda/lectura.h"  // NumeroANumero

namespace moneda {
namespace {

constexpr std::array<char, 23> kLetras = {'T', 'R', 'W', 'A', 'G', 'M', 'Y', 'F',
                                          'P', 'D', 'X', 'B', 'N', 'J', 'Z', 'S',
                                          'Q', 'V', 'H', 'L', 'C', 'K', 'E'};

constexpr uint64_t OchoVeces(uint8_t byte) {
  return uint64_t{byte} * 0x0101010101010101u;
}

// The usual text of a DNI is its eight digits and nothing else. Read as one 64-bit word (first
// character in the low byte), they are checked and turned into the number together: pairs of
// digits, then groups of four, then all eight. Any other text gives false.
bool OchoDigitos(const std::string& texto, uint32_t& numero) {
  if constexpr (std::endian::native != std::endian::little) return false;
  if (texto.size() != 8) return false;
  uint64_t bytes = 0;
  std::memcpy(&bytes, texto.data(), 8);
  // A digit is 0x30-0x39: high half 3, and still 3 once 6 is added to the low half.
  const uint64_t altas = OchoVeces(0xF0);
  if ((bytes & altas) != OchoVeces(0x30) ||
      ((bytes + OchoVeces(0x06)) & altas) != OchoVeces(0x30)) {
    return false;
  }
  bytes -= OchoVeces(0x30);
  bytes = bytes * 10 + (bytes >> 8);  // each even byte: two digits, 0-99
  constexpr uint64_t kPares = 0x000000FF000000FFu;
  bytes = ((bytes & kPares) * (100 + (uint64_t{1000000} << 32)) +
           ((bytes >> 16) & kPares) * (1 + (uint64_t{10000} << 32))) >>
          32;
  numero = static_cast<uint32_t>(bytes);
  return true;
}

}  // namespace

char LetraDNI(int32_t numero) {
  return numero < 0 ? '\0' : kLetras[static_cast<std::size_t>(numero % 23)];
}

char LetraDNI(std::string texto) {
  uint32_t numero = 0;
  if (OchoDigitos(texto, numero)) return kLetras[numero % 23];
  return LetraDNI(NumeroANumero(std::move(texto)));
}

}  // namespace moneda
