// moneda/src/edicion.cpp: replacement of a text or a character, and a capital first letter.
#include "moneda/edicion.h"

#include <utility>  // std::move

#include "detail/ascii.h"     // Mayuscula
#include "detail/busqueda.h"  // Buscar

namespace moneda {
namespace {

// The text of one character, as "%c" formats it into a C string: '\0' ends it at once.
std::string TextoDeCaracter(char c) {
  return c == '\0' ? std::string() : std::string(1, c);
}

}  // namespace

std::string ReemplazarTexto(std::string texto, std::string buscado, std::string nuevo) {
  const std::string::size_type posicion = detail::Buscar(texto, buscado);
  if (posicion != std::string::npos) texto.replace(posicion, buscado.size(), nuevo);
  return texto;
}

std::string ReemplazarCaracter(std::string texto, char viejo, char nuevo) {
  return ReemplazarTexto(std::move(texto), TextoDeCaracter(viejo), TextoDeCaracter(nuevo));
}

std::string PrimeraMayuscula(std::string texto) {
  if (!texto.empty()) texto[0] = detail::Mayuscula(texto[0]);
  return texto;
}

}  // namespace moneda
