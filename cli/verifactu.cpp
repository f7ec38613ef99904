// cli/verifactu.cpp: `moneda verifactu`: the options read into the library's typed fields, and
// its verdicts written as messages.
#include "verifactu.h"

#include <array>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <vector>

#include "moneda/verifactu.h"
#include "moneda/verifactu_qr.h"
#include "proceso.h"  // Estado

namespace moneda::cli {
namespace {

// Why a field is refused, in words, by FalloRegistro.
constexpr std::array<const char*, 15> kMotivos = {
    "",
    "el NIF del emisor no es válido (nueve caracteres, en mayúsculas, sin separadores)",
    "la serie y número está vacía, pasa de 60 caracteres o no es UTF-8",
    "la fecha de expedición no existe o no es DD-MM-AAAA",
    "el tipo de factura no es F1, F2, F3, R1, R2, R3, R4 ni R5",
    "la cuota total no es un importe de hasta doce cifras enteras y dos decimales con punto",
    "el importe total no es un importe de hasta doce cifras enteras y dos decimales con punto",
    "la huella anterior no son 64 cifras hexadecimales en mayúsculas",
    "la fecha y hora de generación no existe o no es AAAA-MM-DDThh:mm:ss+hh:mm",
    "el NIF del productor no es válido",
    "el identificador del sistema informático no es válido",
    "la versión no es válida",
    "el número de instalación no es válido",
    "el NIF del obligado no es válido",
    "el tipo de evento no son dos cifras",
};

const char* Motivo(FalloRegistro fallo) {
  return kMotivos[static_cast<std::size_t>(fallo)];
}

int Rechazado(FalloRegistro fallo) {
  std::cout << "no se calcula: " << Motivo(fallo) << '\n';
  return std::cout.flush() ? kAlgunoNoValido : kErrorDeEntradaSalida;
}

int Escrito(const std::string& linea) {
  std::cout << linea << '\n';
  return std::cout.flush() ? kTodosValidos : kErrorDeEntradaSalida;
}

// The whole of the file `nombre` ("-": standard input) into `contenido`; false, said on standard
// error, when it does not read.
bool Leido(const std::string& nombre, std::string& contenido) {
  if (nombre == "-") {
    contenido.assign(std::istreambuf_iterator<char>(std::cin), {});
    return true;
  }
  std::ifstream archivo(nombre, std::ios::binary);
  std::ostringstream leido;
  if (archivo) leido << archivo.rdbuf();
  if (!archivo || archivo.bad()) {
    std::cerr << "moneda: no se puede leer " << nombre << '\n';
    return false;
  }
  contenido = leido.str();
  return true;
}

// The options that name an invoice, each one a subcommand needs.
void OpcionesDeFactura(CLI::App& orden, std::string& nif, std::string& serie, std::string& fecha,
                       std::vector<CLI::Option*>& necesarias) {
  necesarias.push_back(orden.add_option("--nif", nif, "El NIF del emisor"));
  necesarias.push_back(orden.add_option("--serie", serie, "La serie y número de la factura"));
  necesarias.push_back(orden.add_option("--fecha", fecha, "La fecha de expedición, DD-MM-AAAA"));
}

}  // namespace

OrdenVerifactu::OrdenVerifactu(CLI::App& app) {
  orden_ = app.add_subcommand(
      "verifactu",
      "Registros de facturación VERI*FACTU: su huella, la comprobación de su cadena y el QR "
      "tributario (sin envío a la AEAT)");
  orden_->group("Órdenes");
  orden_->get_help_ptr()->group("Opciones");
  orden_->require_subcommand(1);
  orden_->footer("Ejemplo: moneda verifactu comprobar registros.csv");

  huella_ = orden_->add_subcommand("huella",
                                   "La huella (SHA-256) de un registro de alta o de "
                                   "anulación");
  OpcionesDeFactura(*huella_, nif_, serie_, fecha_, necesarias_huella_);
  huella_->add_option("--tipo", tipo_, "El tipo de factura: F1 (por defecto), F2, F3, R1 a R5");
  huella_->add_option("--cuota", cuota_, "La cuota total, con punto decimal (por defecto 0)");
  huella_->add_option("--importe", importe_, "El importe total, con punto decimal");
  huella_->add_option("--anterior", anterior_,
                      "La huella del registro anterior (ninguna en el primero)");
  necesarias_huella_.push_back(huella_->add_option(
      "--generado", generado_, "Fecha, hora y huso de generación, AAAA-MM-DDThh:mm:ss+hh:mm"));
  huella_->add_flag("--anulacion", anulacion_, "Un registro de anulación");
  huella_->add_option("archivo", entrada_,
                      "En lugar de las opciones, el registro de este archivo CSV (con cabecera) o "
                      "JSON lines, como los de comprobar; - para la entrada estándar");
  huella_->footer(
      "Ejemplo: moneda verifactu huella --nif 89890001K --serie 12345678/G33 --fecha 01-01-2024 "
      "--cuota 12.35 --importe 123.45 --generado 2024-01-01T19:20:30+01:00");

  comprobar_ = orden_->add_subcommand(
      "comprobar",
      "Comprueba la huella y el encadenamiento de cada registro de un archivo CSV "
      "(con cabecera) o JSON lines, y nombra el primero que falla");
  necesarias_comprobar_.push_back(
      comprobar_->add_option("archivo", archivo_, "El archivo; - para la entrada estándar"));
  comprobar_->footer("Ejemplo: moneda verifactu comprobar registros.csv");

  qr_ = orden_->add_subcommand("qr",
                               "La URL del QR tributario de una factura y, con --svg, su "
                               "imagen");
  OpcionesDeFactura(*qr_, nif_, serie_, fecha_, necesarias_qr_);
  necesarias_qr_.push_back(
      qr_->add_option("--importe", importe_, "El importe total, con punto decimal"));
  qr_->add_flag("--no-verificable", no_verificable_,
                "Un sistema que no envía sus registros (ValidarQRNoVerifactu)");
  qr_->add_flag("--pruebas", pruebas_, "El servicio de pruebas de la AEAT");
  qr_->add_option("--svg", svg_, "Escribe la imagen del código en este archivo SVG");
  qr_->add_option("--lado", lado_, "El lado del código en milímetros, de 30 (por defecto) a 40");
  qr_->footer(
      "Ejemplo: moneda verifactu qr --nif 89890001K --serie 12345678/G33 "
      "--fecha 01-01-2024 --importe 123.45 --svg qr.svg");
  for (CLI::App* sub : {huella_, comprobar_, qr_}) sub->get_help_ptr()->group("Opciones");
}

std::string OrdenVerifactu::Falta() const {
  if (huella_->parsed() && !entrada_.empty()) return {};  // the record comes from a file
  const std::vector<CLI::Option*>& necesarias = huella_->parsed()      ? necesarias_huella_
                                                : comprobar_->parsed() ? necesarias_comprobar_
                                                                       : necesarias_qr_;
  for (const CLI::Option* opcion : necesarias) {
    if (opcion->count() == 0) {
      return opcion->get_positional() ? "falta el archivo" : "falta " + opcion->get_name();
    }
  }
  return {};
}

int OrdenVerifactu::Ejecutar() const {
  if (huella_->parsed()) return Huella();
  if (comprobar_->parsed()) return Comprobar();
  return Qr();
}

int OrdenVerifactu::Huella() const {
  if (!entrada_.empty()) return HuellaLeida();
  const std::optional<COleDateTime> fecha = FechaDesdeTexto(fecha_);
  if (!fecha) return Rechazado(FalloRegistro::fecha_expedicion);
  const std::optional<MarcaHoraria> generado = MarcaHorariaDesdeTexto(generado_);
  if (anulacion_) {
    if (!generado) return Rechazado(FalloRegistro::generado);
    const moneda::Huella h =
        HuellaDesdeRegistro(RegistroAnulacion{nif_, serie_, *fecha, anterior_, *generado});
    return h.fallo == FalloRegistro::ninguno ? Escrito(h.huella) : Rechazado(h.fallo);
  }
  const std::optional<int64_t> cuota = ImporteDesdeTexto(cuota_);
  if (!cuota) return Rechazado(FalloRegistro::cuota_total);
  const std::optional<int64_t> importe = ImporteDesdeTexto(importe_);
  if (!importe) return Rechazado(FalloRegistro::importe_total);
  if (!generado) return Rechazado(FalloRegistro::generado);
  const moneda::Huella h = HuellaDesdeRegistro(
      RegistroAlta{nif_, serie_, *fecha, tipo_, *cuota, *importe, anterior_, *generado});
  return h.fallo == FalloRegistro::ninguno ? Escrito(h.huella) : Rechazado(h.fallo);
}

int OrdenVerifactu::HuellaLeida() const {
  std::string contenido;
  if (!Leido(entrada_, contenido)) return kErrorDeEntradaSalida;
  const VeredictoCadena v = HuellaDesdeArchivo(contenido);
  if (v.fallo == FalloCadena::ninguno) return Escrito(v.esperada);
  if (v.fallo == FalloCadena::lectura && v.registro == 2) {  // something after the record
    Escrito("línea " + std::to_string(v.linea) + ": huella lee un solo registro");
    return std::cout ? kAlgunoNoValido : kErrorDeEntradaSalida;
  }
  return Fallido(v);
}

int OrdenVerifactu::Comprobar() const {
  std::string contenido;
  if (!Leido(archivo_, contenido)) return kErrorDeEntradaSalida;
  const VeredictoCadena v = ComprobarCadena(contenido);
  return v.fallo == FalloCadena::ninguno
             ? Escrito(std::to_string(v.registro) + " registros: la cadena es correcta")
             : Fallido(v);
}

int OrdenVerifactu::Fallido(const VeredictoCadena& v) {
  const std::string donde =
      "registro " + std::to_string(v.registro) + " (línea " + std::to_string(v.linea) + "): ";
  switch (v.fallo) {
    case FalloCadena::ninguno: break;  // no fault to name: the callers write their result
    case FalloCadena::lectura:
      Escrito("línea " + std::to_string(v.linea) + ": no se puede leer");
      break;
    case FalloCadena::campo: Escrito(donde + Motivo(v.campo)); break;
    case FalloCadena::encadenamiento:
      Escrito(
          donde + "el encadenamiento no es la huella del registro anterior, " +
          (v.esperada.empty() ? "debería estar vacío (el primero)" : "debería ser " + v.esperada));
      break;
    case FalloCadena::huella:
      Escrito(donde + "la huella no corresponde a sus datos, debería ser " + v.esperada);
      break;
  }
  return std::cout ? kAlgunoNoValido : kErrorDeEntradaSalida;
}

int OrdenVerifactu::Qr() const {
  const std::optional<COleDateTime> fecha = FechaDesdeTexto(fecha_);
  if (!fecha) return Rechazado(FalloRegistro::fecha_expedicion);
  const std::optional<int64_t> importe = ImporteDesdeTexto(importe_);
  if (!importe) return Rechazado(FalloRegistro::importe_total);
  const UrlQR url = UrlCotejo(RegistroAlta{nif_, serie_, *fecha, "F1", 0, *importe, "", {}},
                              no_verificable_ ? SistemaQR::no_verificable : SistemaQR::verificable,
                              pruebas_ ? EntornoQR::pruebas : EntornoQR::produccion);
  if (url.fallo != FalloRegistro::ninguno) return Rechazado(url.fallo);
  if (!svg_.empty()) {
    if (!QRDisponible()) {
      std::cerr << "moneda: esta compilación no dibuja códigos QR\n";
      return kErrorDeEntradaSalida;
    }
    const std::string svg = SvgQR(url.url, lado_);
    if (svg.empty()) {
      std::cerr << "moneda: --lado toma de 30 a 40 milímetros\n";
      return kErrorDeUso;
    }
    std::ofstream archivo(svg_, std::ios::binary);
    if (!(archivo << svg) || !archivo.flush()) {
      std::cerr << "moneda: no se puede escribir " << svg_ << '\n';
      return kErrorDeEntradaSalida;
    }
  }
  return Escrito(url.url);
}

}  // namespace moneda::cli
