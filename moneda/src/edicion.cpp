// moneda/src/edicion.cpp: replacement of a text or a character, and a capital first letter.
#include "moneda/edicion.h"

#include "detail/ascii.h"     // Mayuscula
#include "detail/busqueda.h"  // Buscar

namespace moneda::clasico {
namespace {

// The text of one character, as "%c" formats it into a C string: '\0' ends it at once. A view
// of `c` itself, which the caller keeps.
std::string_view TextoDeCaracter(const char& c) {
  return {&c, c == '\0' ? 0u : 1u};
}

}  // namespace

std::string ReemplazarTexto(std::string_view texto, std::string_view buscado,
                            std::string_view nuevo) {
  const std::size_t posicion = detail::Buscar(texto, buscado);
  if (posicion == std::string_view::npos) return std::string(texto);
  // The part before, the new text and the part after, in one allocation.
  const std::string_view despues = texto.substr(posicion + buscado.size());
  std::string resultado;
  resultado.reserve(posicion + nuevo.size() + despues.size());
  resultado += texto.substr(0, posicion);
  resultado += nuevo;
  resultado += despues;
  return resultado;
}

std::string ReemplazarCaracter(std::string_view texto, char viejo, char nuevo) {
  return ReemplazarTexto(texto, TextoDeCaracter(viejo), TextoDeCaracter(nuevo));
}

std::string PrimeraMayuscula(std::string_view texto) {
  std::string resultado(texto);
  if (!resultado.empty()) resultado[0] = detail::Mayuscula(resultado[0]);
  return resultado;
}

}  // namespace moneda::clasico
