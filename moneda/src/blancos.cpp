// moneda/src/blancos.cpp: blank filters.
#include "moneda/blancos.h"

#include "detail/filtrar.h"

namespace moneda::clasico {

// Each filter writes the text it returns straight from the one it reads, a piece at a time.

std::string QuitarBlancos(std::string_view texto) {
  return detail::Filtrado(texto, detail::kBlanco, false);
}

std::string ReducirBlancos(std::string_view texto) {
  return detail::Reducido(texto);
}

}  // namespace moneda::clasico
