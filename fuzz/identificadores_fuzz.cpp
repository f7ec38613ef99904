// The identifier checks on any bytes: no crash, verdicts 0 or 1, a DNI letter from the table (or
// '\0' for a negative number), separators that never change a CIF or Social Security verdict, and
// bank check digits that always pass their own check.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/exigir.h"
#include "moneda/cif.h"
#include "moneda/cuenta.h"
#include "moneda/division.h"
#include "moneda/dni.h"
#include "moneda/filtros.h"
#include "moneda/lectura.h"
#include "moneda/seguridad_social.h"

namespace {

constexpr std::string_view kSeparadores = moneda::kSeparadores;

// The text with one separator after each of its characters, taking the separators in turn.
std::string ConSeparadores(const std::string& texto) {
  std::string resultado;
  resultado.reserve(2 * texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    resultado += texto[i];
    resultado += kSeparadores[i % kSeparadores.size()];
  }
  return resultado;
}

bool EsVeredicto(int32_t v) {
  return v == 0 || v == 1;
}

void ComprobarDNI(const std::string& texto) {
  const char letra = moneda::LetraDNI(texto);
  const int32_t numero = moneda::NumeroANumero(texto);
  fuzz::Exigir(letra == moneda::LetraDNI(numero));
  fuzz::Exigir((numero < 0) == (letra == '\0'));
  fuzz::Exigir(letra == '\0' ||
               std::string_view("TRWAGMYFPDXBNJZSQVHLCKE").find(letra) != std::string_view::npos);
}

void ComprobarCIF(const std::string& texto) {
  const int32_t valido = moneda::CIFValido(texto);
  fuzz::Exigir(EsVeredicto(valido));
  fuzz::Exigir(valido == moneda::CIFValido(ConSeparadores(texto)));
  const std::string limpio = moneda::QuitarCaracteres(moneda::kSeparadores, texto);
  fuzz::Exigir(valido == moneda::CIFValido(limpio));
  fuzz::Exigir(valido == 0 || limpio.size() == 9);
  if (!texto.empty()) (void)moneda::TipoEntidadCIF(texto[0]);
}

void ComprobarSeguridadSocial(const std::string& texto) {
  const int32_t valido = moneda::NumeroSeguridadSocialValido(texto);
  fuzz::Exigir(EsVeredicto(valido));
  fuzz::Exigir(valido == moneda::NumeroSeguridadSocialValido(ConSeparadores(texto)));
  const std::size_t largo = moneda::QuitarCaracteres(moneda::kSeparadores, texto).size();
  fuzz::Exigir(valido == 0 || largo == 11 || largo == 12);
}

void ComprobarCuenta(const uint8_t* data, size_t size) {
  FuzzedDataProvider datos(data, size);
  const std::string entidad = datos.ConsumeRandomLengthString(16);
  const std::string oficina = datos.ConsumeRandomLengthString(16);
  const std::string dc = datos.ConsumeRandomLengthString(16);
  const std::string cuenta = datos.ConsumeRandomLengthString();

  const std::string digitos = moneda::DigitosControlCuenta(entidad, oficina, cuenta);
  fuzz::Exigir(digitos.size() == 2);
  fuzz::Exigir(moneda::CuentaValida(entidad, oficina, digitos, cuenta) == 1);
  const int32_t valida = moneda::CuentaValida(entidad, oficina, dc, cuenta);
  fuzz::Exigir(EsVeredicto(valida));
  fuzz::Exigir((valida == 1) == (digitos == moneda::RellenarCeros(dc, 2)));
  // Only the last characters of each part count.
  fuzz::Exigir(moneda::DigitosControlCuenta("0000" + entidad, "0000" + oficina,
                                            "0000000000" + cuenta) == digitos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string texto(reinterpret_cast<const char*>(data), size);
  ComprobarDNI(texto);
  ComprobarCIF(texto);
  ComprobarSeguridadSocial(texto);
  ComprobarCuenta(data, size);
  return 0;
}
