// moneda/src/filtros.cpp: character filters that clean a text before it is read.
#include "moneda/filtros.h"

#include "detail/filtrar.h"

namespace moneda {

std::string SoloDigitos(std::string texto) {
  detail::Filtrar(texto, detail::kDigitosYBlanco, true);
  return texto;
}

std::string SinDigitos(std::string texto) {
  detail::Filtrar(texto, detail::kDigitosYBlanco, false);
  return texto;
}

std::string QuitarCaracteres(std::string caracteres, std::string texto) {
  if (caracteres.empty()) return texto;
  detail::Filtrar(texto, detail::Clase(false, caracteres), false);
  return texto;
}

}  // namespace moneda
