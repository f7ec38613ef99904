// moneda/fuzz/cmoneda_fuzz.cpp: CMoneda on arbitrary text.
//
// AsignarTexto never fails, and every operation then runs on what it read. An amount written with
// "%.2f" reads back as the same cents.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "exigir.h"
#include "moneda/cmoneda.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  moneda::CMoneda importe;
  importe.AsignarTexto(std::string(reinterpret_cast<const char*>(datos), tamano));

  const int32_t centimos = importe.Centimos();
  const std::string euros = importe.EurosEnLetras(moneda::kCasoTalCual);
  fuzz::Exigir(!euros.empty() && euros[0] == ' ' &&
               (centimos < 0) == (euros.rfind(" Menos", 0) == 0));
  fuzz::Exigir(!importe.PesetasEnLetras(moneda::kCasoMayusculas).empty());
  fuzz::Exigir(!importe.FormatearEuros(moneda::kConRelleno, 12).empty() &&
               !importe.FormatearPesetas(moneda::kConRelleno, 12).empty());
  (void)(importe + importe).DieciseisPorCiento().MenosQuincePorCiento().Pesetas();

  char cifra[32];
  std::snprintf(cifra, sizeof cifra, "%.2f", importe.Euros());
  moneda::CMoneda releido;
  releido.AsignarTexto(cifra);
  fuzz::Exigir(releido.Centimos() == centimos);
  return 0;
}
