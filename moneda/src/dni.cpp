// moneda/src/dni.cpp: the control letter of a Spanish national identity number (DNI).
#include "moneda/dni.h"

#include <cstddef>  // std::size_t
#include <cstdint>

#include "detail/letra_dni.h"    // kLetrasDNI, LetraOchoCifras
#include "detail/ocho_cifras.h"  // Palabra, OchoCifras
#include "moneda/lectura.h"      // NumeroANumero

namespace moneda::clasico {

char LetraDNI(int32_t numero) {
  return numero < 0 ? '\0' : detail::kLetrasDNI[static_cast<std::size_t>(numero % 23)];
}

char LetraDNI(std::string_view texto) {
  // Eight digits, the common case, read at once: the letter of the value NumeroANumero() reads.
  if (texto.size() == 8) {
    const uint64_t palabra = detail::Palabra(texto.data());
    if (detail::OchoCifras(palabra)) return detail::LetraOchoCifras(palabra);
  }
  return LetraDNI(NumeroANumero(texto));
}

}  // namespace moneda::clasico
