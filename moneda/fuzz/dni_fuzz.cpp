// moneda/fuzz/dni_fuzz.cpp: the DNI letter of any bytes is the plain letter of the number they
// read as.
//
// The letter comes from the table, or is '\0' for a negative number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/letra_dni.h"
#include "exigir.h"
#include "moneda/dni.h"
#include "moneda/lectura.h"
#include "referencia/dni_plano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  const char letra = moneda::LetraDNI(texto);
  const int32_t numero = moneda::NumeroANumero(texto);
  fuzz::Exigir(letra == moneda::referencia::LetraDNIPlana(texto));
  fuzz::Exigir(letra == moneda::LetraDNI(numero));
  fuzz::Exigir((numero < 0) == (letra == '\0'));
  fuzz::Exigir(letra == '\0' || moneda::detail::kLetrasDNI.find(letra) != std::string_view::npos);
  return 0;
}
