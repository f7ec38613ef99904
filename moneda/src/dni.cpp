// moneda/src/dni.cpp: the control letter of a Spanish national identity number (DNI).
#include "moneda/dni.h"

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>

#include "detail/ocho_cifras.h"  // Palabra, OchoCifras, ValorOchoCifras
#include "moneda/lectura.h"      // NumeroANumero

namespace moneda {
namespace {

constexpr std::array<char, 23> kLetras = {'T', 'R', 'W', 'A', 'G', 'M', 'Y', 'F',
                                          'P', 'D', 'X', 'B', 'N', 'J', 'Z', 'S',
                                          'Q', 'V', 'H', 'L', 'C', 'K', 'E'};

}  // namespace

char LetraDNI(int32_t numero) {
  return numero < 0 ? '\0' : kLetras[static_cast<std::size_t>(numero % 23)];
}

char LetraDNI(std::string_view texto) {
  // Eight digits, the common case, read at once: the value NumeroANumero() reads too.
  if (texto.size() == 8) {
    const uint64_t palabra = detail::Palabra(texto.data());
    if (detail::OchoCifras(palabra)) return LetraDNI(detail::ValorOchoCifras(palabra));
  }
  return LetraDNI(NumeroANumero(texto));
}

}  // namespace moneda
