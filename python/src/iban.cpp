// python/src/iban.cpp: moneda.iban, the IBANs of moneda/iban.h.
#include "moneda/iban.h"

#include <algorithm>  // std::erase

#include "columnas.h"
#include "documentacion.h"
#include "familias.h"
#include "veredictos.h"

namespace moneda::python {

namespace {

using Texto = std::string_view;

// The electronic form of a valid IBAN: the printed one without its blanks.
std::string Electronico(Texto texto) {
  // FormatearIBAN gives the printed form; erasing every blank from it leaves the electronic form
  // that validar returns, with no other character changed.
  std::string iban = FormatearIBAN(texto);
  std::erase(iban, ' ');
  return iban;
}

}  // namespace

void RegistrarIBAN(py::module_& moneda) {
  py::module_ m = moneda.def_submodule("iban", doc::kCabecera_iban);
  py::class_<VeredictoIBAN> veredicto(m, "Veredicto", doc::kExaminarIBAN);
  veredicto.def_property_readonly("motivo", [](const VeredictoIBAN& v) { return v.motivo; })
      .def_property_readonly("control",
                             [](const VeredictoIBAN& v) { return Caracteres(v.control); });
  // lugar exists only on the IBAN verdict, and it is exposed as it is, with no conversion.
  veredicto.def_property_readonly("lugar", [](const VeredictoIBAN& v) { return v.lugar; });
  // Because lugar is listed here, two IBAN verdicts that differ only in lugar compare unequal, and
  // the field shows in their repr.
  Inmutable(veredicto, {"motivo", "control", "lugar"});

  m.def(
      "valido", [](py::handle t) { return Aplicar<Texto>(t, IBANValido); }, py::arg("texto"),
      doc::kIBANValido);
  m.def(
      "examinar", [](py::handle t) { return Aplicar<Texto>(t, ExaminarIBAN); }, py::arg("texto"),
      doc::kExaminarIBAN);
  // Electronico is reached only after ExaminarIBAN has returned valido, so FormatearIBAN always
  // receives a valid IBAN on this path.
  m.def(
      "validar",
      [](py::handle t) { return Validar(t, "IBAN no válido", ExaminarIBAN, Electronico); },
      py::arg("texto"),
      "La forma electrónica (sin blancos, en mayúsculas) de un IBAN válido; moneda.NoValido,\n"
      "con el motivo y el veredicto de examinar(), para cualquier otro texto.");
  m.def(
      "formatear", [](py::handle t) { return Aplicar<Texto>(t, FormatearIBAN); }, py::arg("texto"),
      doc::kFormatearIBAN);
  // desde_cuenta and cuenta convert in opposite directions between a CCC and an IBAN; their
  // keyword names are ccc and iban, unlike the texto of the other routines.
  m.def(
      "desde_cuenta", [](py::handle t) { return Aplicar<Texto>(t, IBANDesdeCuenta); },
      py::arg("ccc"), doc::kIBANDesdeCuenta);
  m.def(
      "cuenta", [](py::handle t) { return Aplicar<Texto>(t, CuentaDesdeIBAN); }, py::arg("iban"),
      doc::kCuentaDesdeIBAN);
}

}  // namespace moneda::python
