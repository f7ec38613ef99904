// python/src/columnas.cpp: reading one value or a column, and giving the answers back.
#include "columnas.h"

#include <cstring>  // std::memcpy

namespace moneda::python {

void ErrorDeTipo(const std::string& esperado, py::handle valor) {
  const std::string vino =
      valor.is_none() ? std::string("None")
                      : "un " + py::type::handle_of(valor).attr("__name__").cast<std::string>();
  throw py::type_error("se esperaba " + esperado + ", no " + vino);
}

std::string_view Utf8(py::handle texto) {
  Py_ssize_t largo = 0;
  const char* bytes = PyUnicode_AsUTF8AndSize(texto.ptr(), &largo);
  if (bytes == nullptr) throw py::error_already_set();  // a lone surrogate has no UTF-8
  return {bytes, static_cast<size_t>(largo)};
}

namespace {

// Appends the UTF-8 form of a code point (one of an array of str: below 0x110000).
void AnadirUtf8(std::string& texto, uint32_t c) {
  if (c < 0x80) {
    texto.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    texto.push_back(static_cast<char>(0xC0 | (c >> 6)));
    texto.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    texto.push_back(static_cast<char>(0xE0 | (c >> 12)));
    texto.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    texto.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    texto.push_back(static_cast<char>(0xF0 | (c >> 18)));
    texto.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    texto.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    texto.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

Fuente::Fuente(py::handle valor, const char* esperado)
    : datos_(py::reinterpret_borrow<py::object>(valor)) {
  if (py::hasattr(valor, "to_numpy") && py::hasattr(valor, "index")) {  // a pandas Series
    serie_ = datos_;
    datos_ = datos_.attr("to_numpy")();
  }
  if (PyList_Check(datos_.ptr())) {
    lista_ = true;
    tamano_ = static_cast<size_t>(PyList_GET_SIZE(datos_.ptr()));
    return;
  }
  if (PyTuple_Check(datos_.ptr())) {
    objetos_ = PySequence_Fast_ITEMS(datos_.ptr());
    tamano_ = static_cast<size_t>(PySequence_Fast_GET_SIZE(datos_.ptr()));
    return;
  }
  const py::handle tipo = py::type::handle_of(datos_);
  if (tipo.attr("__module__").cast<std::string>() != "numpy" ||
      tipo.attr("__name__").cast<std::string>() != "ndarray") {
    ErrorDeTipo(std::string(esperado) +
                    " o una columna de ellos (list, tuple, array de NumPy, Series de pandas)",
                valor);
  }
  forma_ = datos_.attr("shape");
  const py::array plano = datos_.attr("ravel")();  // contiguous, a copy only if it must
  tamano_ = static_cast<size_t>(plano.size());
  if (plano.dtype().kind() != 'O') {
    datos_ = plano;
    return;
  }
  // A copy of the references: another thread may replace the items while the GIL is released.
  const py::array copia = plano.attr("copy")();
  datos_ = copia;
  objetos_ = static_cast<PyObject* const*>(copia.data());
}

PyObject* Fuente::Objeto(size_t i) const {
  if (!lista_) return objetos_[i];
  // Another thread may have changed the list while the GIL was released between blocks.
  if (static_cast<Py_ssize_t>(i) >= PyList_GET_SIZE(datos_.ptr())) {
    throw py::value_error("la lista cambió de longitud mientras se leía");
  }
  return PyList_GET_ITEM(datos_.ptr(), static_cast<Py_ssize_t>(i));
}

void Fuente::TipoDeArreglo(const py::array& arreglo, const char* esperado) const {
  throw py::type_error("se esperaba " + std::string(esperado) +
                       " o una columna de ellos, no un array de tipo " +
                       py::str(arreglo.dtype()).cast<std::string>());
}

py::object Fuente::Devolver(py::object respuestas) const {
  if (!forma_) return respuestas;
  respuestas = respuestas.attr("reshape")(forma_);
  if (!serie_) return respuestas;
  return py::module_::import("pandas").attr("Series")(
      respuestas, py::arg("index") = serie_.attr("index"), py::arg("name") = serie_.attr("name"));
}

py::object Lector<std::string_view>::Preparar(const py::array& arreglo) {
  const char clase = arreglo.dtype().kind();
  if (clase != 'U' && clase != 'S') return {};
  return arreglo;
}

void Lector<std::string_view>::LeerArreglo(const py::array& arreglo, size_t inicio, size_t fin,
                                           Textos& bloque) {
  const bool ucs4 = arreglo.dtype().kind() == 'U';
  const auto ancho = static_cast<size_t>(arreglo.itemsize());
  const auto* datos = static_cast<const char*>(arreglo.data());
  std::string texto;
  for (size_t i = inicio; i < fin; ++i) {
    const char* valor = datos + i * ancho;
    texto.clear();
    if (ucs4) {
      for (size_t j = 0; j < ancho / 4; ++j) {
        uint32_t c = 0;
        std::memcpy(&c, valor + 4 * j, 4);
        AnadirUtf8(texto, c);
      }
    } else {
      texto.assign(valor, ancho);
    }
    const size_t ultimo = texto.find_last_not_of('\0');
    bloque.push_back(
        std::string_view(texto).substr(0, ultimo == std::string::npos ? 0 : ultimo + 1));
  }
}

int64_t Lector<int64_t>::Leer(py::handle valor) {
  // bool is an int to Python, but True is no number to write.
  if (!PyLong_Check(valor.ptr()) || PyBool_Check(valor.ptr())) {
    ErrorDeTipo(PyFloat_Check(valor.ptr()) ? std::string(kEsperado) + " (un float no es exacto)"
                                           : std::string(kEsperado),
                valor);
  }
  int desborde = 0;
  const long long numero = PyLong_AsLongLongAndOverflow(valor.ptr(), &desborde);
  if (desborde != 0) throw py::value_error("el número no cabe en 64 bits con signo");
  return numero;
}

py::object Lector<int64_t>::Preparar(const py::array& arreglo) {
  const char clase = arreglo.dtype().kind();
  if (clase == 'f') ErrorDeTipo("números enteros (un float no es exacto)", arreglo);
  if (clase != 'i' && clase != 'u') return {};
  if (clase == 'u' && arreglo.itemsize() == 8) {
    throw py::type_error("un array de uint64 puede no caber en 64 bits con signo: use int64");
  }
  return arreglo.attr("astype")("int64");
}

void Lector<int64_t>::LeerArreglo(const py::array& arreglo, size_t inicio, size_t fin,
                                  std::vector<int64_t>& bloque) {
  const auto* valores = static_cast<const int64_t*>(arreglo.data());
  bloque.assign(valores + inicio, valores + fin);
}

py::object APython(bool valor) {
  return py::bool_(valor);
}

py::object APython(char caracter) {
  if (caracter == '\0') return py::none();
  return py::str(&caracter, 1);
}

py::object APython(const std::string& texto) {
  PyObject* str =
      PyUnicode_DecodeUTF8(texto.data(), static_cast<Py_ssize_t>(texto.size()), "strict");
  if (str == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::object>(str);
}

}  // namespace moneda::python
