// moneda/filtros.cpp: character filters that clean a text before it is read.
#include "moneda/filtros.h"

#include "moneda/detail/filtrar.h"

namespace moneda {
namespace {

constexpr detail::Clase kDigitosYBlanco(true, " ");

}  // namespace

std::string SoloDigitos(std::string texto) {
  detail::Filtrar(texto, kDigitosYBlanco, true);
  return texto;
}

std::string SinDigitos(std::string texto) {
  detail::Filtrar(texto, kDigitosYBlanco, false);
  return texto;
}

std::string QuitarCaracteres(std::string caracteres, std::string texto) {
  if (caracteres.empty()) return texto;
  detail::Filtrar(texto, detail::Clase(false, caracteres), false);
  return texto;
}

}  // namespace moneda
