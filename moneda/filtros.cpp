// moneda/filtros.cpp: character filters that clean a text before it is read.
#include "moneda/filtros.h"

#include <array>

#include "moneda/detail/ascii.h"  // EsDigito
#include "moneda/detail/filtrar.h"

namespace moneda {

std::string SoloDigitos(std::string texto) {
  detail::Filtrar(texto, [](char c) { return detail::EsDigito(c) || c == ' '; });
  return texto;
}

std::string QuitarCaracteres(std::string caracteres, std::string texto) {
  if (caracteres.empty()) return texto;
  std::array<bool, 256> quitar{};
  for (const char c : caracteres) quitar[static_cast<unsigned char>(c)] = true;
  detail::Filtrar(texto, [&quitar](char c) { return !quitar[static_cast<unsigned char>(c)]; });
  return texto;
}

}  // namespace moneda
