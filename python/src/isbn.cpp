// python/src/isbn.cpp: moneda.isbn, the book numbers of moneda/numero_libro.h.
#include "moneda/numero_libro.h"

#include "columnas.h"
#include "documentacion.h"
#include "familias.h"
#include "moneda/filtros.h"  // SoloDigitos, QuitarCaracteres
#include "veredictos.h"

namespace moneda::python {

namespace {

using Texto = std::string_view;

// Any reason other than valido gives False, whether the failure lies in a character, the length,
// the form or the check.
bool Valido(Texto texto) {
  return ExaminarNumeroLibro(texto).motivo == Motivo::valido;
}

// A valid ISBN as the check reads it: its digits, and the final X of ten that has one.
std::string Compacto(Texto texto) {
  // Only the digits survive this step, so a ten-character ISBN whose check is X comes out with
  // nine digits, and the X is put back as the tenth; eleven or thirteen digits are left as they
  // are.
  std::string isbn = QuitarCaracteres(" ", SoloDigitos(texto));
  // Compacto is called only for a text that ExaminarNumeroLibro found valid, and such a text has
  // ten or thirteen characters, so nine digits can only mean a final X.
  if (isbn.size() == 9) isbn.push_back('X');
  return isbn;
}

}  // namespace

void RegistrarISBN(py::module_& moneda) {
  py::module_ m = moneda.def_submodule("isbn", doc::kCabecera_numero_libro);
  // Clase is the type of the verdict's clase field; ninguna is there for text of neither form.
  py::enum_<ClaseLibro>(m, "Clase", "La forma de un número de libro: diez cifras o trece.")
      .value("ninguna", ClaseLibro::ninguna)
      .value("isbn10", ClaseLibro::isbn10)
      .value("isbn13", ClaseLibro::isbn13);
  py::class_<VeredictoLibro> veredicto(m, "Veredicto", doc::kExaminarNumeroLibro);
  veredicto.def_property_readonly("clase", [](const VeredictoLibro& v) { return v.clase; })
      .def_property_readonly("motivo", [](const VeredictoLibro& v) { return v.motivo; })
      .def_property_readonly("control", [](const VeredictoLibro& v) { return APython(v.control); })
      .def_property_readonly("suma_once", [](const VeredictoLibro& v) { return v.suma_once; });
  // All four fields, suma_once included, take part in equality, hashing and the repr.
  Inmutable(veredicto, {"clase", "motivo", "control", "suma_once"});

  m.def(
      "valido", [](py::handle t) { return Aplicar<Texto>(t, Valido); }, py::arg("texto"),
      "True cuando examinar(texto).motivo es Motivo.valido: un ISBN de diez o trece cifras.");
  m.def(
      "examinar", [](py::handle t) { return Aplicar<Texto>(t, ExaminarNumeroLibro); },
      py::arg("texto"), doc::kExaminarNumeroLibro);
  // On failure the message begins with "ISBN no válido"; on success the returned string comes from
  // Compacto.
  m.def(
      "validar",
      [](py::handle t) { return Validar(t, "ISBN no válido", ExaminarNumeroLibro, Compacto); },
      py::arg("texto"),
      "Un ISBN válido sin separadores (la X final en mayúscula); moneda.NoValido, con el motivo\n"
      "y el veredicto de examinar(), para cualquier otro texto.");
  // valido_dialogo exposes ValidarNumeroLibro directly, while valido above goes through
  // ExaminarNumeroLibro.
  m.def(
      "valido_dialogo", [](py::handle t) { return Aplicar<Texto>(t, ValidarNumeroLibro); },
      py::arg("texto"), doc::kValidarNumeroLibro);
  // isbn13 and isbn10 convert in opposite directions between the two forms, each through Aplicar
  // like the other routines.
  m.def(
      "isbn13", [](py::handle t) { return Aplicar<Texto>(t, ISBN13DesdeISBN10); }, py::arg("texto"),
      doc::kISBN13DesdeISBN10);
  m.def(
      "isbn10", [](py::handle t) { return Aplicar<Texto>(t, ISBN10DesdeISBN13); }, py::arg("texto"),
      doc::kISBN10DesdeISBN13);
  m.def(
      "formatear", [](py::handle t) { return Aplicar<Texto>(t, FormatearISBN); }, py::arg("texto"),
      doc::kFormatearISBN);
  m.def(
      "grupo", [](py::handle t) { return Aplicar<Texto>(t, GrupoISBN); }, py::arg("texto"),
      doc::kGrupoISBN);
}

}  // namespace moneda::python
