// The blank filters equal their plain versions on any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/exigir.h"
#include "moneda/blancos.h"
#include "tests/referencia/filtros_planos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  fuzz::Exigir(moneda::QuitarBlancos(texto) == moneda::referencia::QuitarBlancosPlano(texto));
  fuzz::Exigir(moneda::ReducirBlancos(texto) == moneda::referencia::ReducirBlancosPlano(texto));
  return 0;
}
