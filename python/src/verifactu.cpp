// python/src/verifactu.cpp: moneda.verifactu, the fingerprints of the invoicing records and the
// check of their chain (moneda/verifactu.h), and the tax QR code (moneda/verifactu_qr.h).
//
// The records are Python objects that own their fields, built with keyword arguments: texts as
// str, the invoice's date as a datetime.date or its text DD-MM-AAAA, amounts as the module reads
// them (int hundredths, decimal.Decimal or text; never a float), the moment of generation as a
// datetime.datetime with its zone or its text AAAA-MM-DDThh:mm:ss+hh:mm.
#include "moneda/verifactu.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "columnas.h"
#include "documentacion.h"
#include "familias.h"
#include "lectores.h"
#include "moneda/verifactu_qr.h"
#include "veredictos.h"

namespace moneda::python {

namespace {

// A text field, kept by the record: a str, TypeError for anything else.
std::string Texto(py::handle valor) {
  // Lector<std::string_view> gives a view of the Python text; building a std::string from it
  // copies the characters, so the record keeps its field after the argument is gone.
  return std::string(Lector<std::string_view>::Leer(valor));
}

// A field given as the text the records write, read by `desde_texto`; ValueError for a text it
// does not read.
template <class DesdeTexto>
auto DeTexto(py::handle valor, const char* forma, DesdeTexto desde_texto) {
  // desde_texto gets the value's UTF-8 form and returns something testable and dereferenceable,
  // empty where the text does not match `forma`; the error then quotes the argument's repr after
  // the expected form.
  const auto leido = desde_texto(Utf8(valor));
  if (!leido) {
    throw py::value_error(std::string("se escribe ") + forma + ": " +
                          py::repr(valor).cast<std::string>());
  }
  return *leido;
}

COleDateTime Fecha(py::handle valor) {
  // A str is parsed as DD-MM-AAAA here; every other value is left to Lector<COleDateTime>, which
  // decides what else it reads as a date.
  if (PyUnicode_Check(valor.ptr())) return DeTexto(valor, "DD-MM-AAAA", FechaDesdeTexto);
  return Lector<COleDateTime>::Leer(valor);
}

// A datetime.datetime with its zone, to the second (the records write no fraction of a second),
// or its text.
MarcaHoraria Marca(py::handle valor) {
  // Text is tested first, so a str never reaches the datetime and zone checks below.
  if (PyUnicode_Check(valor.ptr())) {
    return DeTexto(valor, "AAAA-MM-DDThh:mm:ss+hh:mm", MarcaHorariaDesdeTexto);
  }
  // datetime.datetime is the subclass of datetime.date, not the other way round, so a plain date
  // with no time of day fails here and goes to ErrorDeTipo.
  if (!py::isinstance(valor, py::module_::import("datetime").attr("datetime"))) {
    ErrorDeTipo("un momento (datetime.datetime con su huso, o su texto)", valor);
  }
  // utcoffset() is None for a naive moment and a timedelta otherwise; a negative zone such as
  // -05:00 is days=-1, seconds=68400, which is still a multiple of 60, so the test below holds for
  // both signs.
  const py::object huso = valor.attr("utcoffset")();
  // A zone is whole minutes in the records; None is a moment with no zone.
  if (huso.is_none() || huso.attr("seconds").cast<int64_t>() % 60 != 0 ||
      huso.attr("microseconds").cast<int64_t>() != 0) {
    throw py::value_error("un momento de generación lleva su huso horario en minutos (tzinfo): " +
                          py::repr(valor).cast<std::string>());
  }
  // Only year through second are read; microsecond is never read, so any fraction of a second is
  // dropped, not rounded.
  const auto leer = [&valor](const char* nombre) { return valor.attr(nombre).cast<int32_t>(); };
  // total_seconds() carries the sign that the seconds field hides: +02:00 gives 7200 / 60 = 120
  // and -05:00 gives -18000 / 60 = -300. The division is exact because the check above lets only
  // whole minutes through.
  const auto minutos = huso.attr("total_seconds")().cast<double>() / 60;
  return {COleDateTime(leer("year"), leer("month"), leer("day"), leer("hour"), leer("minute"),
                       leer("second")),
          static_cast<int32_t>(minutos)};
}

// A new datetime.date is built on each read, because the record keeps only the COleDateTime.
py::object APythonFecha(const COleDateTime& fecha) {
  return py::module_::import("datetime")
      .attr("date")(fecha.GetYear(), fecha.GetMonth(), fecha.GetDay());
}

// The inverse of Marca for what it keeps: huso_minutos 120 becomes
// timezone(timedelta(minutes=120)), so generado reads back with the same wall time and offset and
// with microsecond 0.
py::object APythonMarca(const MarcaHoraria& marca) {
  const py::module_ datetime = py::module_::import("datetime");
  const py::object huso = datetime.attr("timezone")(
      datetime.attr("timedelta")(py::arg("minutes") = marca.huso_minutos));
  const COleDateTime& f = marca.fecha_hora;
  return datetime.attr("datetime")(f.GetYear(), f.GetMonth(), f.GetDay(), f.GetHour(),
                                   f.GetMinute(), f.GetSecond(), py::arg("tzinfo") = huso);
}

// The records, owning what the library's records view.
struct Alta {
  // The member order is also the order in which the constructor's braced list reads the arguments,
  // so tipo_factura and huella_anterior are checked before fecha_expedicion.
  std::string nif_emisor, num_serie, tipo_factura, huella_anterior;
  COleDateTime fecha_expedicion;
  // Amounts are hundredths, as Lector<Importe> hands them back in .centimos.
  int64_t cuota_total = 0, importe_total = 0;
  MarcaHoraria generado{};

  [[nodiscard]] RegistroAlta Vista() const {
    // This uses the library record's field order, not the struct's: fecha_expedicion comes before
    // tipo_factura. The view is used only within the call that builds it, while the record is
    // alive.
    return {nif_emisor,  num_serie,     fecha_expedicion, tipo_factura,
            cuota_total, importe_total, huella_anterior,  generado};
  }
};

struct Anulacion {
  std::string nif_emisor, num_serie, huella_anterior;
  COleDateTime fecha_expedicion;
  MarcaHoraria generado{};

  [[nodiscard]] RegistroAnulacion Vista() const {
    return {nif_emisor, num_serie, fecha_expedicion, huella_anterior, generado};
  }
};

struct Evento {
  // Every field but generado is text; the constructor's defaults let nif_productor, id_productor
  // and huella_evento_anterior stay empty.
  std::string nif_productor, id_productor, id_sistema, version, numero_instalacion, nif_obligado,
      tipo_evento, huella_evento_anterior;
  MarcaHoraria generado{};

  [[nodiscard]] RegistroEvento Vista() const {
    return {nif_productor, id_productor,           id_sistema,
            version,       numero_instalacion,     nif_obligado,
            tipo_evento,   huella_evento_anterior, generado};
  }
};

// `rutina` over the library's view of any of the three records; TypeError for another value.
template <class F>
auto ConRegistro(py::handle registro, F rutina) {
  // Each branch calls rutina on a different view type, so under auto return deduction the rutina
  // given here must return one type for all three views.
  if (py::isinstance<Alta>(registro)) return rutina(registro.cast<const Alta&>().Vista());
  if (py::isinstance<Anulacion>(registro)) {
    return rutina(registro.cast<const Anulacion&>().Vista());
  }
  if (py::isinstance<Evento>(registro)) return rutina(registro.cast<const Evento&>().Vista());
  ErrorDeTipo("un RegistroAlta, RegistroAnulacion o RegistroEvento", registro);
}

// A file's contents: a str, or the bytes read from it (UTF-8).
std::string_view Contenido(py::handle valor) {
  // bytes are taken as they are, with no UTF-8 check here; the view points into the bytes object's
  // buffer, which the caller's argument keeps alive.
  if (PyBytes_Check(valor.ptr())) {
    return {PyBytes_AS_STRING(valor.ptr()), static_cast<size_t>(PyBytes_GET_SIZE(valor.ptr()))};
  }
  if (!PyUnicode_Check(valor.ptr())) ErrorDeTipo("un texto (str o bytes)", valor);
  return Utf8(valor);
}

// A chain's check over a file's contents, with the GIL released (a file may be long).
template <class F>
VeredictoCadena SobreArchivo(py::handle contenido, F rutina) {
  // The text is read while the GIL is still held, and only the library's check runs without it;
  // str and bytes are immutable, so the text cannot change while other threads run Python.
  const std::string_view texto = Contenido(contenido);
  py::gil_scoped_release sin_gil;
  return rutina(texto);
}

// How every record takes its fields, in its docstring.
constexpr std::string_view kCampos =
    "\nLos campos, por nombre: textos (str); la fecha de expedición, un datetime.date o su texto\n"
    "DD-MM-AAAA; los importes, un int de céntimos, un decimal.Decimal o su texto (nunca un\n"
    "float); generado, un datetime.datetime con su huso (al segundo) o su texto\n"
    "AAAA-MM-DDThh:mm:ss+hh:mm. Un campo que no se lee es ValueError o TypeError; uno que se lee\n"
    "pero no puede ser correcto lo dice huella_desde_registro().";

std::string Documentacion(std::string_view registro) {
  return std::string(registro) + std::string(kCampos);
}

void RegistrarRegistros(py::module_& m) {
  py::class_<Alta> alta(m, "RegistroAlta",
                        Documentacion("Un registro de alta: la factura que registra.").c_str());
  alta.def(py::init([](py::handle nif_emisor, py::handle num_serie, py::handle fecha_expedicion,
                       py::handle tipo_factura, py::handle cuota_total, py::handle importe_total,
                       py::handle generado, py::handle huella_anterior) {
             // Braced initialization runs left to right, so the first field that fails to read
             // raises and the fields after it are never read.
             return Alta{Texto(nif_emisor),
                         Texto(num_serie),
                         Texto(tipo_factura),
                         Texto(huella_anterior),
                         Fecha(fecha_expedicion),
                         Lector<Importe>::Leer(cuota_total).centimos,
                         Lector<Importe>::Leer(importe_total).centimos,
                         Marca(generado)};
           }),
           py::kw_only(), py::arg("nif_emisor"), py::arg("num_serie"), py::arg("fecha_expedicion"),
           py::arg("tipo_factura"), py::arg("cuota_total"), py::arg("importe_total"),
           py::arg("generado"), py::arg("huella_anterior") = "")
      .def_readonly("nif_emisor", &Alta::nif_emisor)
      .def_readonly("num_serie", &Alta::num_serie)
      .def_property_readonly("fecha_expedicion",
                             [](const Alta& r) { return APythonFecha(r.fecha_expedicion); })
      .def_readonly("tipo_factura", &Alta::tipo_factura)
      .def_readonly("cuota_total", &Alta::cuota_total)
      .def_readonly("importe_total", &Alta::importe_total)
      .def_readonly("huella_anterior", &Alta::huella_anterior)
      .def_property_readonly("generado", [](const Alta& r) { return APythonMarca(r.generado); });
  Inmutable(alta, {"nif_emisor", "num_serie", "fecha_expedicion", "tipo_factura", "cuota_total",
                   "importe_total", "huella_anterior", "generado"});

  py::class_<Anulacion> anulacion(
      m, "RegistroAnulacion",
      Documentacion("Un registro de anulación: la factura que anula.").c_str());
  anulacion
      .def(py::init([](py::handle nif_emisor, py::handle num_serie, py::handle fecha_expedicion,
                       py::handle generado, py::handle huella_anterior) {
             // As in Alta, huella_anterior is read before fecha_expedicion, which follows the
             // member order.
             return Anulacion{Texto(nif_emisor), Texto(num_serie), Texto(huella_anterior),
                              Fecha(fecha_expedicion), Marca(generado)};
           }),
           py::kw_only(), py::arg("nif_emisor"), py::arg("num_serie"), py::arg("fecha_expedicion"),
           py::arg("generado"), py::arg("huella_anterior") = "")
      .def_readonly("nif_emisor", &Anulacion::nif_emisor)
      .def_readonly("num_serie", &Anulacion::num_serie)
      .def_property_readonly("fecha_expedicion",
                             [](const Anulacion& r) { return APythonFecha(r.fecha_expedicion); })
      .def_readonly("huella_anterior", &Anulacion::huella_anterior)
      .def_property_readonly("generado",
                             [](const Anulacion& r) { return APythonMarca(r.generado); });
  Inmutable(anulacion,
            {"nif_emisor", "num_serie", "fecha_expedicion", "huella_anterior", "generado"});

  py::class_<Evento> evento(
      m, "RegistroEvento",
      Documentacion("Un registro de evento de un sistema no verificable; los eventos hacen su\n"
                    "propia cadena.")
          .c_str());
  evento
      .def(py::init([](py::handle nif_productor, py::handle id_productor, py::handle id_sistema,
                       py::handle version, py::handle numero_instalacion, py::handle nif_obligado,
                       py::handle tipo_evento, py::handle generado,
                       py::handle huella_evento_anterior) {
             return Evento{Texto(nif_productor), Texto(id_productor),           Texto(id_sistema),
                           Texto(version),       Texto(numero_instalacion),     Texto(nif_obligado),
                           Texto(tipo_evento),   Texto(huella_evento_anterior), Marca(generado)};
           }),
           py::kw_only(), py::arg("nif_productor") = "", py::arg("id_productor") = "",
           py::arg("id_sistema"), py::arg("version"), py::arg("numero_instalacion"),
           py::arg("nif_obligado"), py::arg("tipo_evento"), py::arg("generado"),
           py::arg("huella_evento_anterior") = "")
      .def_readonly("nif_productor", &Evento::nif_productor)
      .def_readonly("id_productor", &Evento::id_productor)
      .def_readonly("id_sistema", &Evento::id_sistema)
      .def_readonly("version", &Evento::version)
      .def_readonly("numero_instalacion", &Evento::numero_instalacion)
      .def_readonly("nif_obligado", &Evento::nif_obligado)
      .def_readonly("tipo_evento", &Evento::tipo_evento)
      .def_readonly("huella_evento_anterior", &Evento::huella_evento_anterior)
      .def_property_readonly("generado", [](const Evento& r) { return APythonMarca(r.generado); });
  Inmutable(evento, {"nif_productor", "id_productor", "id_sistema", "version", "numero_instalacion",
                     "nif_obligado", "tipo_evento", "huella_evento_anterior", "generado"});
}

void RegistrarQR(py::module_& m) {
  // The enum type objects are kept and captured by url_cotejo, which hands each one to Opcion
  // together with the caller's value.
  const py::object sistema =
      py::enum_<SistemaQR>(m, "SistemaQR", "El servicio de cotejo que nombra la URL.")
          .value("verificable", SistemaQR::verificable)
          .value("no_verificable", SistemaQR::no_verificable);
  const py::object entorno =
      py::enum_<EntornoQR>(m, "EntornoQR", "El servidor de la Agencia Tributaria.")
          .value("produccion", EntornoQR::produccion)
          .value("pruebas", EntornoQR::pruebas);
  py::class_<UrlQR> url(m, "UrlQR", "La URL de cotejo de un registro, o por qué no la hay.");
  url.def_readonly("fallo", &UrlQR::fallo).def_readonly("url", &UrlQR::url);
  Inmutable(url, {"fallo", "url"});
  // Each constant is built with an explicit size, so the str does not depend on the string_view
  // ending in a NUL.
  m.attr("ENCABEZADO_QR") = py::str(kEncabezadoQR.data(), kEncabezadoQR.size());
  m.attr("LEYENDA_VERIFICABLE") = py::str(kLeyendaVerificable.data(), kLeyendaVerificable.size());
  m.attr("LEYENDA_VERIFACTU") = py::str(kLeyendaVerifactu.data(), kLeyendaVerifactu.size());

  m.def(
      "url_cotejo",
      [sistema, entorno](py::handle registro, py::handle s, py::handle e) {
        // Only an alta record has a verification URL here; anulacion and evento records are
        // rejected before any view is built.
        if (!py::isinstance<Alta>(registro)) ErrorDeTipo("un RegistroAlta", registro);
        return UrlCotejo(registro.cast<const Alta&>().Vista(), Opcion<SistemaQR>(s, sistema),
                         Opcion<EntornoQR>(e, entorno));
      },
      py::arg("registro"), py::arg("sistema"), py::arg("entorno"), doc::kUrlCotejo);
  // qr_disponible is always defined, so Python code can ask before looking for svg_qr.
  m.def("qr_disponible", QRDisponible, doc::kQRDisponible);
  // The image only where this build draws it: elsewhere the name is absent, not empty.
  if (!QRDisponible()) return;
  m.def(
      "svg_qr",
      [](py::handle texto, py::handle lado_mm) {
        // Python's bool is a subclass of int, so True would pass PyLong_Check and is rejected on
        // its own; an int such as 30 or a float such as 30.0 both reach cast<double>.
        if (!PyFloat_Check(lado_mm.ptr()) &&
            (!PyLong_Check(lado_mm.ptr()) || PyBool_Check(lado_mm.ptr()))) {
          ErrorDeTipo("un número de milímetros (float o int)", lado_mm);
        }
        return SvgQR(Lector<std::string_view>::Leer(texto), lado_mm.cast<double>());
      },
      py::arg("texto"), py::arg("lado_mm") = 30.0, doc::kSvgQR);
}

}  // namespace

void RegistrarVerifactu(py::module_& moneda) {
  py::module_ m = moneda.def_submodule("verifactu", doc::kCabecera_verifactu);
  // There is one Python name for each enum value, with ninguno for a record whose fields can all
  // be correct.
  py::enum_<FalloRegistro>(m, "FalloRegistro",
                           "Por qué se rechaza un registro: el primer campo, en el orden del "
                           "registro, que no puede\nser correcto; ninguno si todos lo son.")
      .value("ninguno", FalloRegistro::ninguno)
      .value("nif_emisor", FalloRegistro::nif_emisor)
      .value("num_serie", FalloRegistro::num_serie)
      .value("fecha_expedicion", FalloRegistro::fecha_expedicion)
      .value("tipo_factura", FalloRegistro::tipo_factura)
      .value("cuota_total", FalloRegistro::cuota_total)
      .value("importe_total", FalloRegistro::importe_total)
      .value("huella_anterior", FalloRegistro::huella_anterior)
      .value("generado", FalloRegistro::generado)
      .value("nif_productor", FalloRegistro::nif_productor)
      .value("id_sistema", FalloRegistro::id_sistema)
      .value("version", FalloRegistro::version)
      .value("numero_instalacion", FalloRegistro::numero_instalacion)
      .value("nif_obligado", FalloRegistro::nif_obligado)
      .value("tipo_evento", FalloRegistro::tipo_evento);
  py::enum_<FalloCadena>(m, "FalloCadena", "Qué falla en el primer registro erróneo de una cadena.")
      .value("ninguno", FalloCadena::ninguno)
      .value("lectura", FalloCadena::lectura)
      .value("campo", FalloCadena::campo)
      .value("encadenamiento", FalloCadena::encadenamiento)
      .value("huella", FalloCadena::huella);
  // The result types are registered before the functions that return them, so those functions are
  // defined with their types already known to pybind11.
  py::class_<Huella> huella(m, "Huella", "Una huella, o por qué no la hay (huella vacía).");
  huella.def_readonly("fallo", &Huella::fallo).def_readonly("huella", &Huella::huella);
  Inmutable(huella, {"fallo", "huella"});
  py::class_<VeredictoCadena> cadena(m, "VeredictoCadena", doc::kComprobarCadena);
  cadena.def_readonly("fallo", &VeredictoCadena::fallo)
      .def_readonly("campo", &VeredictoCadena::campo)
      .def_readonly("registro", &VeredictoCadena::registro)
      .def_readonly("linea", &VeredictoCadena::linea)
      .def_readonly("esperada", &VeredictoCadena::esperada);
  Inmutable(cadena, {"fallo", "campo", "registro", "linea", "esperada"});
  // The record classes exist before texto_huella and huella_desde_registro, which test their
  // arguments against them.
  RegistrarRegistros(m);

  // ConRegistro picks the record's view, and the generic lambda is instantiated once for each of
  // the three view types.
  m.def(
      "texto_huella",
      [](py::handle r) { return ConRegistro(r, [](const auto& v) { return TextoHuella(v); }); },
      py::arg("registro"), doc::kTextoHuella);
  m.def(
      "huella_desde_registro",
      [](py::handle r) {
        return ConRegistro(r, [](const auto& v) { return HuellaDesdeRegistro(v); });
      },
      py::arg("registro"), doc::kHuellaDesdeRegistro);
  // Both file checks take str or bytes and run the library's check with the GIL released.
  m.def(
      "comprobar_cadena",
      [](py::handle contenido) { return SobreArchivo(contenido, ComprobarCadena); },
      py::arg("contenido"), doc::kComprobarCadena);
  m.def(
      "huella_desde_archivo",
      [](py::handle contenido) { return SobreArchivo(contenido, HuellaDesdeArchivo); },
      py::arg("contenido"), doc::kHuellaDesdeArchivo);
  // The QR part comes last; it may stop early without svg_qr, and nothing is registered after it.
  RegistrarQR(m);
}

}  // namespace moneda::python
