// moneda/tests/consumidor/isbn.cpp: the user's own shared library, built over moneda.
#include "isbn.h"

#include "moneda/numero_libro.h"

namespace consumidor {

bool LibroValido(const std::string& texto) {
  return moneda::ValidarNumeroLibro(texto);
}

}  // namespace consumidor
