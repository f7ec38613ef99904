// python/src/catastro.cpp: moneda.catastro, the cadastral references of moneda/catastro.h.
#include "moneda/catastro.h"

#include "columnas.h"
#include "documentacion.h"
#include "familias.h"
#include "veredictos.h"

namespace moneda::python {

namespace {

using Texto = std::string_view;

}  // namespace

void RegistrarCatastro(py::module_& moneda) {
  py::module_ m = moneda.def_submodule("catastro", doc::kCabecera_catastro);
  py::enum_<ClaseCatastro>(
      m, "Clase",
      "La clase de inmueble que dice la forma de la parcela; ninguna para un texto que no tiene\n"
      "los 20 caracteres de una referencia.")
      .value("ninguna", ClaseCatastro::ninguna)
      .value("urbana", ClaseCatastro::urbana)
      .value("rustica", ClaseCatastro::rustica)
      .value("especial", ClaseCatastro::especial);
  py::class_<VeredictoCatastro> veredicto(m, "Veredicto", doc::kExaminarReferenciaCatastral);
  veredicto.def_property_readonly("clase", [](const VeredictoCatastro& v) { return v.clase; })
      .def_property_readonly("motivo", [](const VeredictoCatastro& v) { return v.motivo; })
      .def_property_readonly("control",
                             [](const VeredictoCatastro& v) { return Caracteres(v.control); });
  Inmutable(veredicto, {"clase", "motivo", "control"});

  m.def(
      "valido", [](py::handle t) { return Aplicar<Texto>(t, ReferenciaCatastralValida); },
      py::arg("texto"), doc::kReferenciaCatastralValida);
  m.def(
      "examinar", [](py::handle t) { return Aplicar<Texto>(t, ExaminarReferenciaCatastral); },
      py::arg("texto"), doc::kExaminarReferenciaCatastral);
  m.def(
      "validar",
      [](py::handle t) {
        return Validar(t, "Referencia catastral no válida", ExaminarReferenciaCatastral,
                       CompactarReferenciaCatastral);
      },
      py::arg("texto"),
      "La forma compacta (compactar()) de una referencia catastral válida; moneda.NoValido, con\n"
      "el motivo y el veredicto de examinar(), para cualquier otro texto.");
  m.def(
      "compactar", [](py::handle t) { return Aplicar<Texto>(t, CompactarReferenciaCatastral); },
      py::arg("texto"), doc::kCompactarReferenciaCatastral);
  m.def(
      "formatear", [](py::handle t) { return Aplicar<Texto>(t, FormatearReferenciaCatastral); },
      py::arg("texto"), doc::kFormatearReferenciaCatastral);
}

}  // namespace moneda::python
