// moneda/fuzz/cuenta_fuzz.cpp: bank check digits of any parts always pass their own check.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "identificadores.h"
#include "moneda/cuenta.h"
#include "moneda/division.h"  // RellenarCeros

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider datos(data, size);
  const std::string entidad = datos.ConsumeRandomLengthString(16);
  const std::string oficina = datos.ConsumeRandomLengthString(16);
  const std::string dc = datos.ConsumeRandomLengthString(16);
  const std::string cuenta = datos.ConsumeRandomLengthString();

  const std::string digitos = moneda::DigitosControlCuenta(entidad, oficina, cuenta);
  fuzz::Exigir(digitos.size() == 2);
  fuzz::Exigir(moneda::CuentaValida(entidad, oficina, digitos, cuenta) == 1);
  const int32_t valida = moneda::CuentaValida(entidad, oficina, dc, cuenta);
  fuzz::Exigir(fuzz::EsVeredicto(valida));
  fuzz::Exigir((valida == 1) == (digitos == moneda::RellenarCeros(dc, 2)));
  // Only the last characters of each part count.
  fuzz::Exigir(moneda::DigitosControlCuenta("0000" + entidad, "0000" + oficina,
                                            "0000000000" + cuenta) == digitos);
  return 0;
}
