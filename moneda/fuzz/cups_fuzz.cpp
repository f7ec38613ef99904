// moneda/fuzz/cups_fuzz.cpp: the CUPS on any bytes equals the plain one.
//
// The verdict is the plain twin's; the control letters it gives mend the CUPS; the compact and
// printed forms exist exactly for valid ones and lead back to the same compact form.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "identificadores.h"
#include "moneda/cups.h"
#include "referencia/cups_plano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  const moneda::VeredictoCUPS veredicto = moneda::ExaminarCUPS(texto);
  const moneda::VeredictoCUPS plano = moneda::referencia::ExaminarCUPSPlano(texto);
  fuzz::Exigir(veredicto.motivo == plano.motivo && veredicto.control == plano.control);
  const bool valido = moneda::CUPSValido(texto);
  fuzz::Exigir((veredicto.motivo == moneda::Motivo::valido) == valido);
  fuzz::Exigir(moneda::ExaminarCUPS(fuzz::ConSeparadores(texto)).motivo == veredicto.motivo);

  const std::string compacto = moneda::CompactarCUPS(texto);
  const std::string impreso = moneda::FormatearCUPS(texto);
  fuzz::Exigir(compacto.empty() != valido && impreso.empty() != valido);
  if (valido) {
    fuzz::Exigir(moneda::CompactarCUPS(impreso) == compacto);
    fuzz::Exigir(moneda::FormatearCUPS(compacto) == impreso);
  }
  if (veredicto.motivo == moneda::Motivo::control) {
    bool caracter = false;
    std::string enmendado = moneda::referencia::SinSeparadoresPlano(texto, caracter);
    enmendado.replace(18, 2, veredicto.control.data(), 2);
    fuzz::Exigir(moneda::CUPSValido(enmendado));
  }
  return 0;
}
