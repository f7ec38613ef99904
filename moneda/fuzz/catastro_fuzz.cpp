// moneda/fuzz/catastro_fuzz.cpp: the cadastral reference on any bytes equals the plain one.
//
// The verdict is the plain twin's; the control letters it gives mend the reference; the compact
// and printed forms exist exactly for valid ones and lead back to the same compact form.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "exigir.h"
#include "identificadores.h"
#include "moneda/catastro.h"
#include "moneda/filtros.h"  // kSeparadores
#include "referencia/catastro_plano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  const moneda::VeredictoCatastro veredicto = moneda::ExaminarReferenciaCatastral(texto);
  const moneda::VeredictoCatastro plano = moneda::referencia::ExaminarCatastroPlano(texto);
  fuzz::Exigir(veredicto.clase == plano.clase && veredicto.motivo == plano.motivo &&
               veredicto.control == plano.control);
  const bool valido = moneda::ReferenciaCatastralValida(texto);
  fuzz::Exigir((veredicto.motivo == moneda::Motivo::valido) == valido);

  const std::string compacto = moneda::CompactarReferenciaCatastral(texto);
  const std::string impreso = moneda::FormatearReferenciaCatastral(texto);
  fuzz::Exigir(compacto.empty() != valido && impreso.empty() != valido);
  if (valido) {
    fuzz::Exigir(moneda::CompactarReferenciaCatastral(impreso) == compacto);
    fuzz::Exigir(moneda::FormatearReferenciaCatastral(compacto) == impreso);
  }
  if (veredicto.motivo == moneda::Motivo::control) {
    // The letters are the text's last two characters once the separators are passed over.
    std::string enmendado = texto;
    const std::string_view separadores = moneda::kSeparadores;
    while (separadores.find(enmendado.back()) != std::string_view::npos) enmendado.pop_back();
    enmendado.resize(enmendado.size() - 1);
    while (separadores.find(enmendado.back()) != std::string_view::npos) enmendado.pop_back();
    enmendado.resize(enmendado.size() - 1);
    enmendado.append(veredicto.control.data(), 2);
    fuzz::Exigir(moneda::ReferenciaCatastralValida(enmendado));
  }
  return 0;
}
