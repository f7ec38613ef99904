// python/src/nif.cpp: moneda.nif, the tax numbers of moneda/nif.h.
#include "moneda/nif.h"

#include "columnas.h"
#include "documentacion.h"
#include "familias.h"
#include "veredictos.h"

namespace moneda::python {

namespace {

using Texto = std::string_view;

}  // namespace

void RegistrarNIF(py::module_& moneda) {
  py::module_ m = moneda.def_submodule("nif", doc::kCabecera_nif);
  // Clase is the type of both the verdict's clase field and the result of clase(); it is
  // registered before the verdict class that returns it.
  py::enum_<ClaseNIF>(m, "Clase", "La clase de un NIF válido; ninguna para otro texto.")
      .value("ninguna", ClaseNIF::ninguna)
      .value("dni", ClaseNIF::dni)
      .value("nie", ClaseNIF::nie)
      .value("klm", ClaseNIF::klm)
      .value("cif", ClaseNIF::cif);
  py::class_<VeredictoNIF> veredicto(m, "Veredicto", doc::kExaminarNIF);
  veredicto.def_property_readonly("clase", [](const VeredictoNIF& v) { return v.clase; })
      .def_property_readonly("motivo", [](const VeredictoNIF& v) { return v.motivo; })
      .def_property_readonly("control", [](const VeredictoNIF& v) { return APython(v.control); });
  // The three fields listed are the ones read for equality, hashing and the repr, so a NIF
  // verdict's class takes part in comparisons.
  Inmutable(veredicto, {"clase", "motivo", "control"});

  m.def(
      "valido", [](py::handle t) { return Aplicar<Texto>(t, NIFValido); }, py::arg("texto"),
      doc::kNIFValido);
  m.def(
      "examinar", [](py::handle t) { return Aplicar<Texto>(t, ExaminarNIF); }, py::arg("texto"),
      doc::kExaminarNIF);
  // validar returns NormalizarNIF, the same routine exposed as compactar, so for a valid text
  // validar(x) equals compactar(x); it differs only in raising NoValido, whose message begins "NIF
  // no válido", for any other text.
  m.def(
      "validar",
      [](py::handle t) { return Validar(t, "NIF no válido", ExaminarNIF, NormalizarNIF); },
      py::arg("texto"),
      "La forma compacta (compactar()) de un NIF válido; moneda.NoValido, con el motivo y el\n"
      "veredicto de examinar(), para cualquier otro texto.");
  // In Python the routine is named compactar, although the C++ routine and its docstring constant
  // are named NormalizarNIF.
  m.def(
      "compactar", [](py::handle t) { return Aplicar<Texto>(t, NormalizarNIF); }, py::arg("texto"),
      doc::kNormalizarNIF);
  m.def(
      "clase", [](py::handle t) { return Aplicar<Texto>(t, ClasificarNIF); }, py::arg("texto"),
      doc::kClasificarNIF);
  // desde_dni, entidad and letra_nie each take one text through Aplicar, with no examination
  // first.
  m.def(
      "desde_dni", [](py::handle t) { return Aplicar<Texto>(t, NIFDesdeDNI); }, py::arg("texto"),
      doc::kNIFDesdeDNI);
  m.def(
      "entidad", [](py::handle t) { return Aplicar<Texto>(t, EntidadNIF); }, py::arg("texto"),
      doc::kEntidadNIF);
  m.def(
      "letra_nie", [](py::handle t) { return Aplicar<Texto>(t, LetraNIE); }, py::arg("texto"),
      doc::kLetraNIE);
}

}  // namespace moneda::python
