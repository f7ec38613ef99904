// moneda/fuzz/lectura_fuzz.cpp: the number readers on any text.
//
// No crash, no undefined behaviour, and they agree with each other: the 32-bit reader is the
// 64-bit one wrapped; each whole-number reader equals its plain twin, and the expression reader
// its rules (written out recursively in moneda/tests/referencia, for short texts).
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "moneda/lectura.h"
#include "referencia/lectura_plana.h"
#include "referencia/reglas_lectura.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  const int64_t ancho = moneda::NumeroANumeroInt64(texto);
  fuzz::Exigir(moneda::NumeroANumero(texto) ==
               static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ancho))));
  const auto acumulado = static_cast<uint32_t>(moneda::AcumularNumero(texto, 0));
  const bool negativo = !texto.empty() && texto[0] == '-';
  fuzz::Exigir(static_cast<uint32_t>(moneda::NumeroANumero(texto)) ==
               (negativo ? 0u - acumulado : acumulado));
  fuzz::Exigir(ancho == moneda::referencia::NumeroANumeroInt64Plano(texto));
  fuzz::Exigir(moneda::AcumularNumero(texto, 7) ==
               moneda::referencia::AcumularNumeroPlano(texto, 7));
  fuzz::Exigir(moneda::referencia::MismoValor(moneda::NumeroANumeroDouble(texto),
                                              moneda::referencia::NumeroANumeroDoublePlano(texto)));
  const double valor = moneda::NumeroANumeroDoubleEx(texto, 0.0, 0);
  if (largo <= 256)
    fuzz::Exigir(moneda::referencia::MismoValor(valor, moneda::referencia::Reglas(texto, 0.0, 0)));
  return 0;
}
