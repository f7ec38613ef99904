// python/src/cups.cpp: moneda.cups, the supply point codes of moneda/cups.h.
#include "moneda/cups.h"

#include "columnas.h"
#include "documentacion.h"
#include "familias.h"
#include "veredictos.h"

namespace moneda::python {

namespace {

using Texto = std::string_view;

}  // namespace

// modulo.cpp calls RegistrarVeredictos before this function, so the Motivo returned by the motivo
// property is already a registered Python enum when the submodule is built.
void RegistrarCUPS(py::module_& moneda) {
  py::module_ m = moneda.def_submodule("cups", doc::kCabecera_cups);
  py::class_<VeredictoCUPS> veredicto(m, "Veredicto", doc::kExaminarCUPS);
  veredicto.def_property_readonly("motivo", [](const VeredictoCUPS& v) { return v.motivo; })
      .def_property_readonly("control",
                             [](const VeredictoCUPS& v) { return Caracteres(v.control); });
  // Inmutable reads these two properties by name to build __repr__, __eq__ and __hash__, so two
  // CUPS verdicts with the same motivo and control compare equal and hash alike; each name listed
  // must match a property defined above.
  Inmutable(veredicto, {"motivo", "control"});

  m.def(
      "valido", [](py::handle t) { return Aplicar<Texto>(t, CUPSValido); }, py::arg("texto"),
      doc::kCUPSValido);
  m.def(
      "examinar", [](py::handle t) { return Aplicar<Texto>(t, ExaminarCUPS); }, py::arg("texto"),
      doc::kExaminarCUPS);
  // CompactarCUPS runs only after ExaminarCUPS has returned valido; any other reason raises
  // moneda.NoValido, whose message begins with "CUPS no válido" and carries the verdict.
  m.def(
      "validar",
      [](py::handle t) { return Validar(t, "CUPS no válido", ExaminarCUPS, CompactarCUPS); },
      py::arg("texto"),
      "La forma compacta (compactar()) de un CUPS válido; moneda.NoValido, con el motivo y el\n"
      "veredicto de examinar(), para cualquier otro texto.");
  // compactar and formatear take the text as given, without examining it first as validar does.
  m.def(
      "compactar", [](py::handle t) { return Aplicar<Texto>(t, CompactarCUPS); }, py::arg("texto"),
      doc::kCompactarCUPS);
  m.def(
      "formatear", [](py::handle t) { return Aplicar<Texto>(t, FormatearCUPS); }, py::arg("texto"),
      doc::kFormatearCUPS);
}

}  // namespace moneda::python
