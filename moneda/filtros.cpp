#include "moneda/filtros.h"

#include <array>
#include <utility>  // std::move

namespace moneda {
namespace {

// Keeps the bytes for which `conservar` is true, in order. Branch-free: every byte is written and
// the write position only moves past the kept ones, so mixed texts cost no mispredictions.
template <typename Conservar>
std::string Filtrar(std::string texto, Conservar conservar) {
  std::size_t destino = 0;
  for (const char c : texto) {
    texto[destino] = c;
    destino += conservar(c) ? 1u : 0u;
  }
  texto.resize(destino);
  return texto;
}

}  // namespace

std::string SoloDigitos(std::string texto) {
  return Filtrar(std::move(texto), [](char c) { return (c >= '0' && c <= '9') || c == ' '; });
}

std::string QuitarCaracteres(std::string caracteres, std::string texto) {
  if (caracteres.empty()) return texto;
  std::array<bool, 256> quitar{};
  for (const char c : caracteres) quitar[static_cast<unsigned char>(c)] = true;
  return Filtrar(std::move(texto), [&quitar](char c) { return !quitar[static_cast<unsigned char>(c)]; });
}

}  // namespace moneda
