// moneda/src/alineacion.cpp: a text laid out in a fixed number of positions, filled with blanks.
#include "moneda/alineacion.h"

#include <cstddef>  // std::size_t

#include "detail/rodear.h"
#include "moneda/division.h"  // DivisionEntera, RestoDivision

namespace moneda::clasico {
namespace {

// The width as a count of characters, 0 for a width of 0 or less.
std::size_t Posiciones(int32_t ancho) {
  return ancho > 0 ? static_cast<std::size_t>(ancho) : 0;
}

}  // namespace

std::string AlinearIzquierda(std::string_view texto, int32_t ancho) {
  const std::size_t posiciones = Posiciones(ancho);
  // A text cut to the width keeps only the characters it shows; a shorter one is laid out.
  if (texto.size() >= posiciones) return std::string(texto.substr(0, posiciones));
  return detail::Rodear(0, texto, posiciones - texto.size(), ' ');
}

std::string AlinearDerecha(std::string_view texto, int32_t ancho) {
  const std::size_t posiciones = Posiciones(ancho);
  if (texto.size() >= posiciones) return std::string(texto.substr(texto.size() - posiciones));
  return detail::Rodear(posiciones - texto.size(), texto, 0, ' ');
}

std::string Centrar(std::string_view texto, int32_t ancho) {
  if (texto.size() >= Posiciones(ancho)) return AlinearIzquierda(texto, ancho);
  // Here the text is shorter than a positive 32-bit width, so the margin fits in 32 bits.
  const int32_t margen = ancho - static_cast<int32_t>(texto.size());
  const int32_t izquierda = DivisionEntera(margen, 2);
  return detail::Rodear(static_cast<std::size_t>(izquierda), texto,
                        static_cast<std::size_t>(izquierda + RestoDivision(margen, 2)), ' ');
}

std::string Blancos(int32_t n) {
  return std::string(Posiciones(n), ' ');
}

std::string Espacios(int32_t n) {
  return Blancos(n);
}

}  // namespace moneda::clasico
