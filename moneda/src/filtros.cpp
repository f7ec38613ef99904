// moneda/src/filtros.cpp: character filters that clean a text before it is read.
#include "moneda/filtros.h"

#include "detail/filtrar.h"

namespace moneda::clasico {

// Each filter writes the text it returns straight from the one it reads, a piece at a time.

std::string SoloDigitos(std::string_view texto) {
  return detail::Filtrado(texto, detail::kDigitosYBlanco, true);
}

std::string SinDigitos(std::string_view texto) {
  return detail::Filtrado(texto, detail::kDigitosYBlanco, false);
}

std::string QuitarCaracteres(std::string_view caracteres, std::string_view texto) {
  if (caracteres.empty()) return std::string(texto);
  return detail::Filtrado(texto, detail::Clase(false, caracteres), false);
}

}  // namespace moneda::clasico
