// moneda/fuzz/iva_europeo_fuzz.cpp: the EU VAT number on any bytes.
//
// The check is the verdict's valido; the compact form exists exactly for valid numbers, is valid
// and its own compact form, and names the same country; the separators of kSeparadores between
// the characters and lower case change nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "identificadores.h"
#include "moneda/iva_europeo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  const moneda::VeredictoIVA veredicto = moneda::ExaminarIVA(texto);
  const bool valido = moneda::IVAValido(texto);
  fuzz::Exigir((veredicto.motivo == moneda::Motivo::valido) == valido);
  fuzz::Exigir(veredicto.control.size() <= 2);
  fuzz::Exigir(veredicto.control.empty() || veredicto.motivo == moneda::Motivo::control);

  const std::string compacto = moneda::CompactarIVA(texto);
  fuzz::Exigir(compacto.empty() != valido);
  if (valido) {
    fuzz::Exigir(moneda::IVAValido(compacto) && moneda::CompactarIVA(compacto) == compacto);
    fuzz::Exigir(moneda::PaisIVA(compacto) == moneda::PaisIVA(texto));
    fuzz::Exigir(!moneda::PaisIVA(texto).empty());
  }

  const moneda::VeredictoIVA separado = moneda::ExaminarIVA(fuzz::ConSeparadores(texto));
  fuzz::Exigir(separado.motivo == veredicto.motivo && separado.control == veredicto.control);
  std::string minusculas = texto;
  for (char& c : minusculas) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  const moneda::VeredictoIVA en_minusculas = moneda::ExaminarIVA(minusculas);
  fuzz::Exigir(en_minusculas.motivo == veredicto.motivo &&
               en_minusculas.control == veredicto.control);
  return 0;
}
