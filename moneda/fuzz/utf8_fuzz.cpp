// moneda/fuzz/utf8_fuzz.cpp: the UTF-8 bridge on any bytes equals the plain conversion, on every
// path this processor runs, and every text survives the round trip.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ayuda/caminos.h"
#include "detail/utf8.h"
#include "exigir.h"
#include "moneda/utf8.h"
#include "referencia/utf8_plano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  const std::string utf8 = moneda::Utf8DesdeWindows1252(texto);
  fuzz::Exigir(utf8 == moneda::referencia::AUtf8Plano(texto));
  std::string ansi;
  fuzz::Exigir(moneda::Windows1252DesdeUtf8(utf8, ansi) && ansi == texto);

  // The same bytes read as UTF-8.
  std::string plano;
  const int64_t posicion = moneda::referencia::DesdeUtf8Plano(texto, plano);
  fuzz::Exigir(moneda::Windows1252DesdeUtf8(texto, ansi) == (posicion < 0) && ansi == plano);
  fuzz::Exigir(moneda::PrimerErrorUtf8(texto) == posicion);
  fuzz::Exigir(posicion >= 0 || moneda::Utf8DesdeWindows1252(ansi) == texto);

  for (const moneda::prueba::Camino& camino : moneda::prueba::kCaminos) {
    if (!moneda::detail::Disponible(camino.camino)) continue;
    fuzz::Exigir(moneda::detail::Utf8DesdeWindows1252(texto, camino.camino) == utf8);
    fuzz::Exigir(moneda::detail::DeUtf8(utf8, ansi, camino.camino) == -1 && ansi == texto);
    fuzz::Exigir(moneda::detail::DeUtf8(texto, ansi, camino.camino) == posicion);
    fuzz::Exigir(posicion >= 0 || ansi == plano);
  }
  return 0;
}
