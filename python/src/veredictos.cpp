// python/src/veredictos.cpp: the reasons, the verdicts' Python face, and NoValido.
#include "veredictos.h"

#include "documentacion.h"

namespace moneda::python {

namespace {

// moneda.NoValido, made once with the module.
PyObject* no_valido = nullptr;

// What each reason says in NoValido's message.
std::string_view Explicacion(Motivo motivo) {
  // The switch has no default: valido breaks out to the final return, which also covers any value
  // outside the listed cases.
  switch (motivo) {
    case Motivo::valido: break;
    case Motivo::caracter: return "un carácter que no le corresponde";
    case Motivo::largo: return "un número de caracteres que no tiene";
    case Motivo::forma: return "caracteres fuera de su sitio o una parte que no existe";
    case Motivo::control: return "el carácter de control no es el correcto";
  }
  return "válido";
}

}  // namespace

void RegistrarVeredictos(py::module_& modulo) {
  py::enum_<Motivo>(modulo, "Motivo", doc::kCabecera_veredicto)
      .value("valido", Motivo::valido)
      .value("caracter", Motivo::caracter)
      .value("largo", Motivo::largo)
      .value("forma", Motivo::forma)
      .value("control", Motivo::control);
  // NoValido subclasses ValueError, so a caller's except ValueError also catches it; the pointer
  // is kept in no_valido for LanzarNoValido.
  no_valido = PyErr_NewExceptionWithDoc(
      "moneda.NoValido",
      "Un texto que no es un identificador válido de su familia (validar()): un ValueError con\n"
      "`motivo` (moneda.Motivo) y `veredicto`, el de examinar().",
      PyExc_ValueError, nullptr);
  modulo.add_object("NoValido", py::handle(no_valido));
}

void Inmutable(py::handle clase, std::initializer_list<const char*> campos) {
  // The field names become Python str objects once, and the three methods below capture and reuse
  // them on each call.
  const py::tuple nombres(campos.size());
  size_t i = 0;
  for (const char* campo : campos) nombres[i++] = py::str(campo);
  // valores reads each field through getattr, in the order given to Inmutable, so the tuple order
  // is the same for __eq__, __hash__ and the repr.
  const auto valores = [nombres](py::handle yo) {
    py::tuple tupla(nombres.size());
    for (size_t j = 0; j < nombres.size(); ++j) tupla[j] = yo.attr(nombres[j]);
    return tupla;
  };
  py::setattr(clase, "__repr__",
              py::cpp_function(
                  [nombres, valores](py::handle yo) {
                    const py::tuple tupla = valores(yo);
                    py::list partes;
                    for (size_t j = 0; j < nombres.size(); ++j) {
                      const py::handle valor = tupla[j];
                      // An enum's member as Python writes it in code (Motivo.control), not
                      // <Motivo.control: 4>.
                      const bool miembro = py::hasattr(py::type::handle_of(valor), "__members__");
                      partes.append(py::str("{}={}").format(
                          nombres[j], miembro ? py::str(valor) : py::repr(valor)));
                    }
                    // The class name is taken from the object's type, so each family's verdict
                    // prints as Veredicto(...).
                    return py::str("{}({})").format(py::type::handle_of(yo).attr("__name__"),
                                                    py::str(", ").attr("join")(partes));
                  },
                  py::is_method(clase)));
  py::setattr(clase, "__eq__",
              py::cpp_function(
                  [valores](py::handle yo, py::handle otro) -> py::object {
                    // Returning NotImplemented for another type lets Python try the other operand
                    // and fall back to identity, so verdicts of two families never compare equal
                    // even when their fields match.
                    if (!py::type::handle_of(yo).is(py::type::handle_of(otro)))
                      return py::reinterpret_borrow<py::object>(Py_NotImplemented);
                    return py::bool_(valores(yo).equal(valores(otro)));
                  },
                  py::is_method(clase)));
  // Hashing the same tuple that __eq__ compares keeps the two consistent: equal verdicts hash
  // alike and can serve as set members or dict keys.
  py::setattr(clase, "__hash__",
              py::cpp_function([valores](py::handle yo) { return py::hash(valores(yo)); },
                               py::is_method(clase)));
}

py::object Caracteres(const std::array<char, 2>& control) {
  // Only the first character is tested; a NUL there means the verdict has no check characters.
  if (control[0] == '\0') return py::none();
  return py::str(std::string(control.data(), control.size()));
}

void LanzarNoValido(std::string_view sujeto, py::handle texto, Motivo motivo,
                    py::object veredicto) {
  // For example "NIF no válido, el carácter de control no es el correcto: '12345678A'"; repr
  // quotes the text exactly as the caller passed it.
  const std::string mensaje = std::string(sujeto) + ", " + std::string(Explicacion(motivo)) + ": " +
                              py::repr(texto).cast<std::string>();
  // Calling the exception class with the message builds an instance, on which the reason and the
  // verdict are then set as attributes.
  py::object error = py::reinterpret_borrow<py::object>(no_valido)(mensaje);
  error.attr("motivo") = py::cast(motivo);
  error.attr("veredicto") = std::move(veredicto);
  // The instance is set as the current Python error before error_already_set captures it, so the
  // caller receives this object with its motivo and veredicto, not a fresh exception.
  PyErr_SetObject(no_valido, error.ptr());
  throw py::error_already_set();
}

}  // namespace moneda::python
