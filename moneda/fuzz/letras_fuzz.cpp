// moneda/fuzz/letras_fuzz.cpp: NumeroALetras equals the plain writing of its rules for any value,
// gender code and case code. Input: eight bytes of value, then one byte each of gender and case
// code (as signed bytes).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "exigir.h"
#include "moneda/letras.h"
#include "referencia/letras_plano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  if (largo < 10) return 0;
  uint64_t bits = 0;
  std::memcpy(&bits, datos, sizeof bits);
  const auto valor = static_cast<int64_t>(bits);
  const int32_t genero = static_cast<int8_t>(datos[8]);
  const int32_t caso = static_cast<int8_t>(datos[9]);
  fuzz::Exigir(moneda::NumeroALetras(valor, genero, caso) ==
               moneda::referencia::LetrasPlano(valor, genero, caso));
  return 0;
}
