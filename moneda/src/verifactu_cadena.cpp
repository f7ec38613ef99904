// moneda/src/verifactu_cadena.cpp: the check of a chain of invoicing records read from a file.
#include <optional>
#include <string>
#include <utility>  // std::move

#include "detail/registros.h"
#include "moneda/verifactu.h"

namespace moneda {
namespace {

using detail::Campo;

// The fingerprint a record read from the file should have, or why there is none: a field of the
// wrong form is refused as the typed field would be.
Huella HuellaLeida(const std::array<std::string, detail::kCampos>& c, bool& tipo_conocido) {
  const std::string& tipo = c[Campo::kTipoRegistro];
  const bool anulacion = tipo == "anulacion";
  tipo_conocido = anulacion || tipo.empty() || tipo == "alta";
  const std::optional<COleDateTime> fecha = FechaDesdeTexto(c[Campo::kFechaExpedicionFactura]);
  const std::optional<MarcaHoraria> generado =
      MarcaHorariaDesdeTexto(c[Campo::kFechaHoraHusoGenRegistro]);
  // An invalid date stands for one that does not read, to be refused in the field's turn.
  COleDateTime invalida;
  invalida.SetStatus(COleDateTime::invalid);
  const COleDateTime fecha_expedicion = fecha.value_or(invalida);
  const MarcaHoraria marca = generado.value_or(MarcaHoraria{invalida, 0});
  if (anulacion) {
    return HuellaDesdeRegistro(RegistroAnulacion{c[Campo::kIDEmisorFactura],
                                                 c[Campo::kNumSerieFactura], fecha_expedicion,
                                                 c[Campo::kHuellaAnterior], marca});
  }
  const std::optional<int64_t> cuota = ImporteDesdeTexto(c[Campo::kCuotaTotal]);
  const std::optional<int64_t> importe = ImporteDesdeTexto(c[Campo::kImporteTotal]);
  RegistroAlta alta{c[Campo::kIDEmisorFactura], c[Campo::kNumSerieFactura],
                    fecha_expedicion,           c[Campo::kTipoFactura],
                    cuota.value_or(0),          importe.value_or(0),
                    c[Campo::kHuellaAnterior],  marca};
  Huella huella = HuellaDesdeRegistro(alta);
  // The amounts that did not read, refused in their turn: after the fields before them.
  const auto antes = [&huella](FalloRegistro campo) {
    return huella.fallo == FalloRegistro::ninguno || huella.fallo > campo;
  };
  if (!cuota && antes(FalloRegistro::cuota_total)) return Huella{FalloRegistro::cuota_total, {}};
  if (!importe && antes(FalloRegistro::importe_total)) {
    return Huella{FalloRegistro::importe_total, {}};
  }
  return huella;
}

}  // namespace

VeredictoCadena ComprobarCadena(std::string_view contenido) {
  detail::LectorRegistros lector(contenido, detail::kNecesariosCadena);
  uint64_t registro = 0;
  std::string anterior;  // the fingerprint the previous record gives itself
  while (lector.Siguiente()) {
    ++registro;
    const auto& campos = lector.Campos();
    const auto fallo = [&](FalloCadena como, FalloRegistro campo, std::string esperada) {
      return VeredictoCadena{como, campo, registro, lector.Linea(), std::move(esperada)};
    };
    if (campos[Campo::kHuellaAnterior] != anterior) {
      return fallo(FalloCadena::encadenamiento, FalloRegistro::ninguno, anterior);
    }
    bool tipo_conocido = true;
    Huella huella = HuellaLeida(campos, tipo_conocido);
    if (!tipo_conocido) return fallo(FalloCadena::lectura, FalloRegistro::ninguno, {});
    if (huella.fallo != FalloRegistro::ninguno) {
      return fallo(FalloCadena::campo, huella.fallo, {});
    }
    if (campos[Campo::kHuella] != huella.huella) {
      return fallo(FalloCadena::huella, FalloRegistro::ninguno, std::move(huella.huella));
    }
    anterior = campos[Campo::kHuella];
  }
  if (lector.Error()) {
    return VeredictoCadena{
        FalloCadena::lectura, FalloRegistro::ninguno, registro + 1, lector.Linea(), {}};
  }
  return VeredictoCadena{FalloCadena::ninguno, FalloRegistro::ninguno, registro, 0, {}};
}

VeredictoCadena HuellaDesdeArchivo(std::string_view contenido) {
  detail::LectorRegistros lector(contenido, detail::kNecesariosRegistro);
  const auto veredicto = [&lector](FalloCadena fallo, FalloRegistro campo, uint64_t registro,
                                   std::string huella) {
    return VeredictoCadena{fallo, campo, registro, lector.Linea(), std::move(huella)};
  };
  if (!lector.Siguiente()) return veredicto(FalloCadena::lectura, FalloRegistro::ninguno, 1, {});
  bool tipo_conocido = true;
  Huella huella = HuellaLeida(lector.Campos(), tipo_conocido);
  if (!tipo_conocido) return veredicto(FalloCadena::lectura, FalloRegistro::ninguno, 1, {});
  if (huella.fallo != FalloRegistro::ninguno) {
    return veredicto(FalloCadena::campo, huella.fallo, 1, {});
  }
  // One record only: a second, or a line that does not read, is no record of this one.
  if (lector.Siguiente() || lector.Error()) {
    return veredicto(FalloCadena::lectura, FalloRegistro::ninguno, 2, {});
  }
  return VeredictoCadena{FalloCadena::ninguno, FalloRegistro::ninguno, 1, 0,
                         std::move(huella.huella)};
}

}  // namespace moneda
