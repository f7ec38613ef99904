// moneda/src/blancos.cpp: blank filters.
#include "moneda/blancos.h"

#include "detail/filtrar.h"

namespace moneda::clasico {

// Each filter works in place on the text it returns, a copy of the one it reads.

std::string QuitarBlancos(std::string_view texto) {
  std::string resultado(texto);
  detail::Filtrar(resultado, detail::kBlanco, false);
  return resultado;
}

std::string ReducirBlancos(std::string_view texto) {
  std::string resultado(texto);
  detail::ReducirBlancos(resultado);
  return resultado;
}

}  // namespace moneda::clasico
