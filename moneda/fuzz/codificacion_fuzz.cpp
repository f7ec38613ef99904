// moneda/fuzz/codificacion_fuzz.cpp: the scrambler pair on any bytes.
//
// Every text comes back from its stored form, the stored form is printable and three times as
// long, and any bytes at all decode to a third of their length.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "moneda/codificacion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);

  const std::string guardado = moneda::CodificarTexto(texto);
  fuzz::Exigir(guardado.size() == 3 * texto.size());
  for (const char c : guardado) {
    fuzz::Exigir(c >= 32 && c <= 121);
  }
  fuzz::Exigir(moneda::DecodificarTexto(guardado) == texto);

  fuzz::Exigir(moneda::DecodificarTexto(texto).size() == texto.size() / 3);
  return 0;
}
