// moneda/fuzz/nif_fuzz.cpp: the tax number routines on any bytes equal the plain rules.
//
// The kind only depends on the normalised text and matches its first character, a NIE letter
// completes a valid NIE, and no valid number survives a change of one of its digits. The verdict
// is valid where the kind is, and the control it gives mends the number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/letra_dni.h"
#include "exigir.h"
#include "moneda/nif.h"
#include "referencia/nif_plano.h"

namespace {

// The kind a valid normalised number has, by its length and first character.
moneda::ClaseNIF ClasePorLaPrimera(const std::string& t) {
  if (t.size() == 8 || (t[0] >= '0' && t[0] <= '9')) return moneda::ClaseNIF::dni;
  if (t[0] == 'X' || t[0] == 'Y' || t[0] == 'Z') return moneda::ClaseNIF::nie;
  if (t[0] == 'K' || t[0] == 'L' || t[0] == 'M') return moneda::ClaseNIF::klm;
  return moneda::ClaseNIF::cif;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  const std::string normal = moneda::NormalizarNIF(texto);
  fuzz::Exigir(normal.size() <= texto.size());
  fuzz::Exigir(normal.find_first_of(" -./abcdefghijklmnopqrstuvwxyz") == std::string::npos);

  const moneda::ClaseNIF clase = moneda::ClasificarNIF(texto);
  fuzz::Exigir(clase == moneda::referencia::ClaseNIFPlano(texto));
  // A second reading changes nothing, unless it finds a second "ES" to take away.
  if (normal.compare(0, 2, "ES") != 0) fuzz::Exigir(clase == moneda::ClasificarNIF(normal));
  fuzz::Exigir(moneda::NIFValido(texto) == (clase != moneda::ClaseNIF::ninguna));
  // The verdict: valid exactly where there is a kind, and its control makes the number valid.
  const moneda::VeredictoNIF veredicto = moneda::ExaminarNIF(texto);
  fuzz::Exigir((veredicto.motivo == moneda::Motivo::valido) ==
               (clase != moneda::ClaseNIF::ninguna));
  fuzz::Exigir(clase == moneda::ClaseNIF::ninguna || veredicto.clase == clase);
  fuzz::Exigir((veredicto.control != '\0') == (veredicto.motivo == moneda::Motivo::control));
  if (veredicto.motivo == moneda::Motivo::control) {
    std::string enmendado = normal;
    enmendado.back() = veredicto.control;
    fuzz::Exigir(moneda::ClasificarNIF(enmendado) == veredicto.clase);
  }
  // The NIF of a DNI is a valid DNI that leads back to itself.
  const std::string nif = moneda::NIFDesdeDNI(texto);
  if (!nif.empty()) {
    fuzz::Exigir(nif.size() == 9 && moneda::ClasificarNIF(nif) == moneda::ClaseNIF::dni);
    fuzz::Exigir(moneda::NIFDesdeDNI(nif) == nif);
  }
  if (clase != moneda::ClaseNIF::ninguna) {
    fuzz::Exigir(normal.size() == 8 || normal.size() == 9);
    fuzz::Exigir(clase == ClasePorLaPrimera(normal));
    // Each of the seven digits before the control, changed into the next digit.
    const std::size_t primera = normal.size() - 8;
    for (std::size_t i = primera; i < primera + 7; ++i) {
      std::string cambiado = normal;
      cambiado[i] = static_cast<char>('0' + (cambiado[i] - '0' + 1) % 10);
      fuzz::Exigir(moneda::ClasificarNIF(cambiado) == moneda::ClaseNIF::ninguna);
    }
  }

  const char letra = moneda::LetraNIE(texto);
  fuzz::Exigir(letra == moneda::referencia::LetraNIEPlano(texto));
  if (letra != '\0') {
    fuzz::Exigir(moneda::detail::kLetrasDNI.find(letra) != std::string_view::npos);
    fuzz::Exigir(moneda::ClasificarNIF(texto + letra) == moneda::ClaseNIF::nie);
  }
  return 0;
}
