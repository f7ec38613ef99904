// python/src/veredictos.h: what every identifier family of the module shares: the reasons
// (moneda.Motivo), verdicts as small immutable objects, the exception NoValido of validar(), and
// the options given as an enum's member or its name.
#ifndef MONEDA_PYTHON_VEREDICTOS_H_
#define MONEDA_PYTHON_VEREDICTOS_H_

#include <pybind11/pybind11.h>

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "columnas.h"
#include "moneda/veredicto.h"

namespace moneda::python {

// moneda.Motivo and moneda.NoValido, in the package's top module.
void RegistrarVeredictos(py::module_& modulo);

// Gives a verdict class __repr__, __eq__ and __hash__ over the named read-only fields.
void Inmutable(py::handle clase, std::initializer_list<const char*> campos);

// Two check digits as a str; None for "\0\0".
[[nodiscard]] py::object Caracteres(const std::array<char, 2>& control);

// Raises moneda.NoValido (a ValueError) for `texto`, carrying the reason and the verdict; its
// message begins with `sujeto`, the family's name and its adjective ("NIF no válido",
// "Referencia catastral no válida").
[[noreturn]] void LanzarNoValido(std::string_view sujeto, py::handle texto, Motivo motivo,
                                 py::object veredicto);

// validar(): the compact form of a valid text, moneda.NoValido for any other; one text only.
template <class Examinar, class Compactar>
[[nodiscard]] py::object Validar(py::handle valor, std::string_view sujeto, Examinar examinar,
                                 Compactar compactar) {
  const std::string_view texto = Lector<std::string_view>::Leer(valor);
  const auto veredicto = examinar(texto);
  if (veredicto.motivo != Motivo::valido) {
    LanzarNoValido(sujeto, valor, veredicto.motivo, py::cast(veredicto));
  }
  return APython(compactar(texto));
}

// An option of a routine (Genero, Mayusculas...): a member of its enum `tipo`, or the member's
// name as a str; TypeError for anything else.
template <class E>
[[nodiscard]] E Opcion(py::handle valor, py::handle tipo) {
  if (py::isinstance(valor, tipo)) return valor.cast<E>();
  if (PyUnicode_Check(valor.ptr())) {
    const py::dict miembros = tipo.attr("__members__");
    if (miembros.contains(valor)) return miembros[valor].cast<E>();
    throw py::value_error("'" + valor.cast<std::string>() + "' no es un valor de " +
                          tipo.attr("__name__").cast<std::string>() + ": " +
                          py::str(", ").attr("join")(miembros).cast<std::string>());
  }
  ErrorDeTipo("un " + tipo.attr("__name__").cast<std::string>() + " o su nombre", valor);
}

}  // namespace moneda::python

#endif  // MONEDA_PYTHON_VEREDICTOS_H_
