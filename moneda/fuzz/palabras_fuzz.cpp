// moneda/fuzz/palabras_fuzz.cpp: NumeroEnPalabras, EurosEnPalabras and PesetasEnPalabras equal the
// plain writing of their rules for any value, form and capitals. Input: eight bytes of value, then
// one byte whose value modulo 9 picks the form (by thirds) and the capitals.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "exigir.h"
#include "moneda/palabras.h"
#include "referencia/palabras_plano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  if (largo < 9) return 0;
  uint64_t bits = 0;
  std::memcpy(&bits, datos, sizeof bits);
  const auto valor = static_cast<int64_t>(bits);
  const int forma = datos[8] % 9 / 3;
  const int mayusculas = datos[8] % 3;
  const auto m = static_cast<moneda::Mayusculas>(mayusculas);
  fuzz::Exigir(moneda::NumeroEnPalabras(valor, static_cast<moneda::Genero>(forma), m) ==
               moneda::referencia::NumeroPalabrasPlano(valor, forma, mayusculas));
  fuzz::Exigir(moneda::EurosEnPalabras(valor, m) ==
               moneda::referencia::EurosPalabrasPlano(valor, mayusculas));
  fuzz::Exigir(moneda::PesetasEnPalabras(valor, m) ==
               moneda::referencia::PesetasPalabrasPlano(valor, mayusculas));
  return 0;
}
