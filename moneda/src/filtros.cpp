// moneda/src/filtros.cpp: character filters that clean a text before it is read.
#include "moneda/filtros.h"

#include "detail/filtrar.h"

namespace moneda::clasico {

// Each filter works in place on the text it returns, a copy of the one it reads.

std::string SoloDigitos(std::string_view texto) {
  std::string resultado(texto);
  detail::Filtrar(resultado, detail::kDigitosYBlanco, true);
  return resultado;
}

std::string SinDigitos(std::string_view texto) {
  std::string resultado(texto);
  detail::Filtrar(resultado, detail::kDigitosYBlanco, false);
  return resultado;
}

std::string QuitarCaracteres(std::string_view caracteres, std::string_view texto) {
  std::string resultado(texto);
  if (!caracteres.empty()) detail::Filtrar(resultado, detail::Clase(false, caracteres), false);
  return resultado;
}

}  // namespace moneda::clasico
