// python/src/cuenta.cpp: moneda.cuenta, the bank account codes (CCC) of moneda/cuenta.h.
#include "moneda/cuenta.h"

#include "columnas.h"
#include "documentacion.h"
#include "familias.h"
#include "moneda/iban.h"  // IBANDesdeCuenta(): the CCC's twenty digits, as it reads them
#include "veredictos.h"

namespace moneda::python {

namespace {

using Texto = std::string_view;

bool Valida(Texto texto) {
  return ExaminarCuenta(texto).motivo == Motivo::valido;
}

// The twenty digits of a valid CCC: its IBAN without "ES" and the check digits.
std::string Digitos(Texto texto) {
  return IBANDesdeCuenta(texto).substr(4);
}

}  // namespace

void RegistrarCuenta(py::module_& moneda) {
  py::module_ m = moneda.def_submodule("cuenta", doc::kCabecera_cuenta);
  py::class_<VeredictoCuenta> veredicto(m, "Veredicto", doc::kExaminarCuenta);
  veredicto.def_property_readonly("motivo", [](const VeredictoCuenta& v) { return v.motivo; })
      .def_property_readonly("control",
                             [](const VeredictoCuenta& v) { return Caracteres(v.control); });
  Inmutable(veredicto, {"motivo", "control"});

  m.def(
      "valido", [](py::handle t) { return Aplicar<Texto>(t, Valida); }, py::arg("ccc"),
      "True cuando examinar(ccc).motivo es Motivo.valido.");
  m.def(
      "examinar", [](py::handle t) { return Aplicar<Texto>(t, ExaminarCuenta); }, py::arg("ccc"),
      doc::kExaminarCuenta);
  m.def(
      "validar", [](py::handle t) { return Validar(t, "CCC no válido", ExaminarCuenta, Digitos); },
      py::arg("ccc"),
      "Las veinte cifras de un CCC válido; moneda.NoValido, con el motivo y el veredicto de\n"
      "examinar(), para cualquier otro texto.");
}

}  // namespace moneda::python
