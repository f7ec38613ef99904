// The scrambler pair: every text comes back from its stored form, the stored form is printable
// and three times as long, and any bytes at all decode to a third of their length.
#include <cstddef>
#include <cstdint>
#include <string>

#include "moneda/codificacion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);

  const std::string guardado = moneda::CodificarTexto(texto);
  if (guardado.size() != 3 * texto.size()) __builtin_trap();
  for (const char c : guardado) {
    if (c < 32 || c > 121) __builtin_trap();
  }
  if (moneda::DecodificarTexto(guardado) != texto) __builtin_trap();

  if (moneda::DecodificarTexto(texto).size() != texto.size() / 3) __builtin_trap();
  return 0;
}
