// moneda/fuzz/iban_fuzz.cpp: the IBAN check on any bytes equals the plain one.
//
// The printed form and the account inside exist exactly for valid IBANs and lead back to them,
// every IBAN built from an account is valid, and no valid IBAN survives a change of a digit. The
// verdict is valid where the check is, and the check digits it gives mend the IBAN; an account
// has an IBAN exactly where its own verdict is valid.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "moneda/blancos.h"
#include "moneda/cuenta.h"
#include "moneda/filtros.h"
#include "moneda/iban.h"
#include "referencia/iban_plano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  const bool valido = moneda::IBANValido(texto);
  fuzz::Exigir(valido == moneda::referencia::IBANPlano(texto));
  // The verdict: valid exactly where the check is, and its check digits mend the IBAN.
  const moneda::VeredictoIBAN veredicto = moneda::ExaminarIBAN(texto);
  fuzz::Exigir((veredicto.motivo == moneda::Motivo::valido) == valido);
  if (veredicto.motivo == moneda::Motivo::control && veredicto.lugar == moneda::kLugarControlIBAN) {
    std::string enmendado = moneda::QuitarCaracteres(moneda::kSeparadores, texto);
    enmendado.replace(moneda::kLugarControlIBAN, 2, veredicto.control.data(), 2);
    fuzz::Exigir(moneda::IBANValido(enmendado));
  }

  const std::string impreso = moneda::FormatearIBAN(texto);
  const std::string cuenta = moneda::CuentaDesdeIBAN(texto);
  fuzz::Exigir(impreso.empty() != valido);
  if (valido) {
    const std::string compacto = moneda::QuitarBlancos(impreso);
    fuzz::Exigir(moneda::IBANValido(impreso) && moneda::FormatearIBAN(compacto) == impreso);
    fuzz::Exigir(cuenta.empty() != (compacto.compare(0, 2, "ES") == 0));
    if (!cuenta.empty()) fuzz::Exigir(moneda::IBANDesdeCuenta(cuenta) == compacto);
    // Each digit after the check digits, changed into the next digit.
    for (std::size_t i = 4; i < compacto.size(); ++i) {
      if (compacto[i] < '0' || compacto[i] > '9') continue;
      std::string cambiado = compacto;
      cambiado[i] = static_cast<char>('0' + (cambiado[i] - '0' + 1) % 10);
      fuzz::Exigir(!moneda::IBANValido(cambiado));
    }
  } else {
    fuzz::Exigir(cuenta.empty());
  }

  const std::string iban = moneda::IBANDesdeCuenta(texto);
  const moneda::VeredictoCuenta cuenta_leida = moneda::ExaminarCuenta(texto);
  fuzz::Exigir(iban.empty() != (cuenta_leida.motivo == moneda::Motivo::valido));
  if (!iban.empty()) {
    fuzz::Exigir(moneda::IBANValido(iban));
    fuzz::Exigir(moneda::CuentaDesdeIBAN(iban) ==
                 moneda::QuitarCaracteres(moneda::kSeparadores, texto));
  }
  return 0;
}
