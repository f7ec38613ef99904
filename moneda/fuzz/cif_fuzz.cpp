// moneda/fuzz/cif_fuzz.cpp: the CIF check on any bytes gives 0 or 1, never changed by separators.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "identificadores.h"
#include "moneda/cif.h"
#include "moneda/filtros.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  const int32_t valido = moneda::CIFValido(texto);
  fuzz::Exigir(fuzz::EsVeredicto(valido));
  fuzz::Exigir(valido == moneda::CIFValido(fuzz::ConSeparadores(texto)));
  const std::string limpio = moneda::QuitarCaracteres(moneda::kSeparadores, texto);
  fuzz::Exigir(valido == moneda::CIFValido(limpio));
  fuzz::Exigir(valido == 0 || limpio.size() == 9);
  if (!texto.empty()) (void)moneda::TipoEntidadCIF(texto[0]);
  return 0;
}
