// moneda/fuzz/identificadores.h: what the identifier checks' fuzz targets share: the verdict's two
// values, and a text with the separators every check ignores put between its characters.
#ifndef FUZZ_IDENTIFICADORES_H_
#define FUZZ_IDENTIFICADORES_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/filtros.h"  // kSeparadores

namespace fuzz {

// A check's verdict is 0 or 1.
inline bool EsVeredicto(int32_t v) {
  return v == 0 || v == 1;
}

// The text with one separator after each of its characters, taking the separators in turn.
//   ConSeparadores("ab") == "a-b/"
inline std::string ConSeparadores(const std::string& texto) {
  constexpr std::string_view kSeparadores = moneda::kSeparadores;
  std::string resultado;
  resultado.reserve(2 * texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    resultado += texto[i];
    resultado += kSeparadores[i % kSeparadores.size()];
  }
  return resultado;
}

}  // namespace fuzz

#endif  // FUZZ_IDENTIFICADORES_H_
