// moneda/fuzz/verifactu_fuzz.cpp: the chain check reads any bytes, as CSV and as JSON lines,
// without fault and with a verdict that holds together; SHA-256's paths agree on them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/registros.h"
#include "detail/sha256.h"
#include "exigir.h"
#include "moneda/verifactu.h"

namespace {

// The verdict's parts agree with each other and with the records the reader gives.
void Comprobar(std::string_view contenido) {
  const moneda::VeredictoCadena v = moneda::ComprobarCadena(contenido);
  uint64_t registros = 0;
  moneda::detail::LectorRegistros lector(contenido, moneda::detail::kNecesariosCadena);
  while (lector.Siguiente()) ++registros;
  switch (v.fallo) {
    case moneda::FalloCadena::ninguno:
      fuzz::Exigir(!lector.Error() && v.registro == registros && v.linea == 0 &&
                   v.esperada.empty());
      break;
    case moneda::FalloCadena::lectura: fuzz::Exigir(v.linea >= 1 && v.esperada.empty()); break;
    case moneda::FalloCadena::campo:
      fuzz::Exigir(v.campo != moneda::FalloRegistro::ninguno && v.registro <= registros);
      break;
    case moneda::FalloCadena::encadenamiento:
      fuzz::Exigir(v.registro >= 1 && v.registro <= registros);
      fuzz::Exigir(v.esperada.empty() == (v.registro == 1));
      break;
    case moneda::FalloCadena::huella:
      fuzz::Exigir(v.registro <= registros && v.esperada.size() == 64);
      break;
  }
  // One record: its fingerprint, or why there is none, never both.
  const moneda::VeredictoCadena uno = moneda::HuellaDesdeArchivo(contenido);
  fuzz::Exigir(uno.fallo == moneda::FalloCadena::ninguno ||
               uno.fallo == moneda::FalloCadena::lectura ||
               uno.fallo == moneda::FalloCadena::campo);
  fuzz::Exigir((uno.fallo == moneda::FalloCadena::ninguno) == (uno.esperada.size() == 64));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  Comprobar(texto);
  // The same bytes as the records of a CSV file with every field named, and as JSON lines.
  Comprobar(
      "TipoRegistro,IDEmisorFactura,NumSerieFactura,FechaExpedicionFactura,TipoFactura,"
      "CuotaTotal,ImporteTotal,FechaHoraHusoGenRegistro,Huella,HuellaAnterior\n" +
      texto);
  Comprobar("{" + texto);

  using moneda::detail::CaminoSha;
  if (moneda::detail::Disponible(CaminoSha::kSha256)) {
    fuzz::Exigir(moneda::detail::ResumenSha256(texto, CaminoSha::kPlano) ==
                 moneda::detail::ResumenSha256(texto, CaminoSha::kSha256));
  }
  return 0;
}
