// moneda/tests/ayuda/caminos.h: the paths through a text by name, and the byte filters on each,
// for the tests and fuzz targets.
#ifndef TESTS_AYUDA_CAMINOS_H_
#define TESTS_AYUDA_CAMINOS_H_

#include <string>

#include "detail/filtrar.h"

namespace moneda::prueba {

struct Camino {
  const char* nombre;
  detail::Camino camino;
};

// Every path, whichever the filters take on this processor; skip those it cannot run
// (detail::Disponible).
inline constexpr Camino kCaminos[] = {
    {"plain", detail::Camino::kPlano},
    {"SSE2", detail::Camino::kSse2},
    {"SSSE3", detail::Camino::kSsse3},
    {"AVX2", detail::Camino::kAvx2},
};

// `texto` with the bytes of `clase` kept (`conservar` true) or removed, on `camino`.
inline std::string Filtrado(std::string texto, const detail::Clase& clase, bool conservar,
                            detail::Camino camino) {
  texto.resize(detail::Filtrar(texto.data(), texto.size(), texto.data(), clase, conservar, camino));
  return texto;
}

// `texto` with its runs of blanks reduced as ReducirBlancos() does, on `camino`.
inline std::string Reducido(std::string texto, detail::Camino camino) {
  texto.resize(detail::ReducirBlancos(texto.data(), texto.size(), texto.data(), ' ', camino));
  return texto;
}

}  // namespace moneda::prueba

#endif  // TESTS_AYUDA_CAMINOS_H_
