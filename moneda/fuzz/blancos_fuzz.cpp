// moneda/fuzz/blancos_fuzz.cpp: the blank filters on any bytes equal their plain versions, on every
// path this processor runs, and remove or reduce exactly the blanks.
#include <algorithm>  // std::count
#include <cstddef>
#include <cstdint>
#include <string>

#include "ayuda/caminos.h"
#include "detail/filtrar.h"
#include "exigir.h"
#include "moneda/blancos.h"
#include "referencia/filtros_planos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);

  const std::string sin_blancos = moneda::QuitarBlancos(texto);
  fuzz::Exigir(sin_blancos == moneda::referencia::QuitarBlancosPlano(texto));
  fuzz::Exigir(sin_blancos.find(' ') == std::string::npos);
  fuzz::Exigir(sin_blancos.size() == texto.size() - static_cast<std::size_t>(std::count(
                                                        texto.begin(), texto.end(), ' ')));

  const std::string reducido = moneda::ReducirBlancos(texto);
  fuzz::Exigir(reducido == moneda::referencia::ReducirBlancosPlano(texto));
  fuzz::Exigir(reducido.find("  ") == std::string::npos);
  fuzz::Exigir(reducido.empty() || reducido.back() != ' ');
  fuzz::Exigir(moneda::QuitarBlancos(reducido) == sin_blancos);

  for (const moneda::prueba::Camino& camino : moneda::prueba::kCaminos) {
    if (!moneda::detail::Disponible(camino.camino)) continue;
    fuzz::Exigir(moneda::prueba::Filtrado(texto, moneda::detail::kBlanco, false, camino.camino) ==
                 sin_blancos);
    fuzz::Exigir(moneda::prueba::Reducido(texto, camino.camino) == reducido);
  }
  return 0;
}
