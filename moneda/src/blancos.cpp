// moneda/src/blancos.cpp: blank filters.
#include "moneda/blancos.h"

#include "detail/filtrar.h"

namespace moneda {

std::string QuitarBlancos(std::string texto) {
  detail::Filtrar(texto, detail::kBlanco, false);
  return texto;
}

std::string ReducirBlancos(std::string texto) {
  detail::ReducirBlancos(texto);
  return texto;
}

}  // namespace moneda
