// fuzz/numero_libro_fuzz.cpp: the book-number check on any text equals the plain check.
#include <cstddef>
#include <cstdint>
#include <string>

#include "check/numero_libro.h"
#include "fuzz/exigir.h"
#include "tests/referencia/numero_libro_plano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  fuzz::Exigir(moneda::ValidarNumeroLibro(texto) == moneda::referencia::NumeroLibroPlano(texto));
  return 0;
}
