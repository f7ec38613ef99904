// moneda/fuzz/seguridad_social_fuzz.cpp: the Social Security check on any bytes gives 0 or 1,
// never changed by separators; its verdict is valid only where the check is, and its control
// digits mend the number.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "identificadores.h"
#include "moneda/filtros.h"
#include "moneda/seguridad_social.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  const int32_t valido = moneda::NumeroSeguridadSocialValido(texto);
  fuzz::Exigir(fuzz::EsVeredicto(valido));
  fuzz::Exigir(valido == moneda::NumeroSeguridadSocialValido(fuzz::ConSeparadores(texto)));
  const std::size_t largo = moneda::QuitarCaracteres(moneda::kSeparadores, texto).size();
  fuzz::Exigir(valido == 0 || largo == 11 || largo == 12);
  // The verdict: valid only where the check is, and its control digits mend the number.
  const moneda::VeredictoSeguridadSocial veredicto = moneda::ExaminarNumeroSeguridadSocial(texto);
  if (veredicto.motivo == moneda::Motivo::valido) fuzz::Exigir(valido == 1);
  if (veredicto.motivo == moneda::Motivo::control) {
    std::string enmendado = moneda::QuitarCaracteres(moneda::kSeparadores, texto);
    enmendado.replace(enmendado.size() - 2, 2, veredicto.control.data(), 2);
    fuzz::Exigir(moneda::ExaminarNumeroSeguridadSocial(enmendado).motivo == moneda::Motivo::valido);
  }
  return 0;
}
