// moneda/fuzz/alineacion_fuzz.cpp: the alignment routines and the blank runs on any text and width.
//
// Input: two bytes of signed width, then the text.
#include <algorithm>  // std::min
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "moneda/alineacion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const auto ancho = static_cast<int16_t>(static_cast<uint16_t>(data[0] | data[1] << 8));
  const std::string texto(reinterpret_cast<const char*>(data + 2), size - 2);

  const std::size_t posiciones = ancho > 0 ? static_cast<std::size_t>(ancho) : 0;
  const std::size_t comun = std::min(posiciones, texto.size());
  const std::string izquierda = moneda::AlinearIzquierda(texto, ancho);
  const std::string derecha = moneda::AlinearDerecha(texto, ancho);
  const std::string centrado = moneda::Centrar(texto, ancho);
  fuzz::Exigir(izquierda.size() == posiciones && derecha.size() == posiciones &&
               centrado.size() == posiciones);
  fuzz::Exigir(izquierda.compare(0, comun, texto, 0, comun) == 0);
  fuzz::Exigir(derecha.compare(posiciones - comun, comun, texto, texto.size() - comun, comun) == 0);
  fuzz::Exigir(moneda::Blancos(ancho) == std::string(posiciones, ' '));
  fuzz::Exigir(moneda::Espacios(ancho) == moneda::Blancos(ancho));
  return 0;
}
