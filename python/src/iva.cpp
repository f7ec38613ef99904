// python/src/iva.cpp: moneda.iva, the EU VAT numbers of moneda/iva_europeo.h.
#include "moneda/iva_europeo.h"

#include "columnas.h"
#include "documentacion.h"
#include "familias.h"
#include "veredictos.h"

namespace moneda::python {

namespace {

using Texto = std::string_view;

}  // namespace

// The verdict here has only motivo and control, so Inmutable below compares and hashes those two
// fields.
void RegistrarIVA(py::module_& moneda) {
  py::module_ m = moneda.def_submodule("iva", doc::kCabecera_iva_europeo);
  py::class_<VeredictoIVA> veredicto(m, "Veredicto", doc::kExaminarIVA);
  // The IVA verdict's control is not the two-character array that Caracteres reads; it has
  // empty(), so this family checks for emptiness itself before calling APython.
  veredicto.def_property_readonly("motivo", [](const VeredictoIVA& v) { return v.motivo; })
      .def_property_readonly("control", [](const VeredictoIVA& v) -> py::object {
        // None where no check character is given, as in every other family.
        if (v.control.empty()) return py::none();
        return APython(v.control);
      });
  Inmutable(veredicto, {"motivo", "control"});

  m.def(
      "valido", [](py::handle t) { return Aplicar<Texto>(t, IVAValido); }, py::arg("texto"),
      doc::kIVAValido);
  m.def(
      "examinar", [](py::handle t) { return Aplicar<Texto>(t, ExaminarIVA); }, py::arg("texto"),
      doc::kExaminarIVA);
  // CompactarIVA runs only after ExaminarIVA has returned valido; otherwise moneda.NoValido is
  // raised, with a message that begins "NIF-IVA no válido".
  m.def(
      "validar",
      [](py::handle t) { return Validar(t, "NIF-IVA no válido", ExaminarIVA, CompactarIVA); },
      py::arg("texto"),
      "La forma compacta (compactar()) de un NIF-IVA válido; moneda.NoValido, con el motivo y el\n"
      "veredicto de examinar(), para cualquier otro texto.");
  m.def(
      "compactar", [](py::handle t) { return Aplicar<Texto>(t, CompactarIVA); }, py::arg("texto"),
      doc::kCompactarIVA);
  // pais hands the text to PaisIVA through Aplicar, with no examination first.
  m.def(
      "pais", [](py::handle t) { return Aplicar<Texto>(t, PaisIVA); }, py::arg("texto"),
      doc::kPaisIVA);
}

}  // namespace moneda::python
