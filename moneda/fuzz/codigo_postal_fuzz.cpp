// moneda/fuzz/codigo_postal_fuzz.cpp: the province of a postal code on any text is named exactly
// when the text without separators is five digits that begin with 01 to 52, and it is the name of
// those two digits.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "moneda/codigo_postal.h"
#include "moneda/filtros.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  const std::string provincia = moneda::ProvinciaCodigoPostal(texto);
  const std::string limpio = moneda::QuitarCaracteres(moneda::kSeparadores, texto);
  const bool cinco_cifras = limpio.size() == 5 && moneda::SinDigitos(limpio).empty();
  const bool valido = cinco_cifras && limpio.substr(0, 2) >= "01" && limpio.substr(0, 2) <= "52";
  fuzz::Exigir(provincia.empty() != valido);
  if (valido) fuzz::Exigir(provincia == moneda::ProvinciaCodigoPostal(limpio.substr(0, 2) + "000"));
  return 0;
}
