// moneda/blancos.cpp: blank and digit filters.
#include "moneda/blancos.h"

#include <cstddef>  // std::size_t

#include "moneda/detail/ascii.h"  // EsDigito
#include "moneda/detail/filtrar.h"

namespace moneda {

std::string QuitarBlancos(std::string texto) {
  detail::Filtrar(texto, [](char c) { return c != ' '; });
  return texto;
}

std::string ReducirBlancos(std::string texto) {
  // A run of blanks is written as one blank only when something follows it.
  std::size_t destino = 0;
  bool blanco_pendiente = false;
  for (const char c : texto) {
    if (c == ' ') {
      blanco_pendiente = true;
      continue;
    }
    if (blanco_pendiente) texto[destino++] = ' ';
    blanco_pendiente = false;
    texto[destino++] = c;
  }
  texto.resize(destino);
  return texto;
}

std::string SinDigitos(std::string texto) {
  detail::Filtrar(texto, [](char c) { return c != ' ' && !detail::EsDigito(c); });
  return texto;
}

}  // namespace moneda
