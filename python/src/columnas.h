// python/src/columnas.h: one value or a whole column, for every routine of the module.
//
// Each function of the module takes one value or a column of them: a list or tuple, a NumPy
// array (of str, of bytes, of integers for numbers and amounts, or of Python objects), or a
// pandas Series. A column's values are converted once into C++ values (texts copied as UTF-8),
// the library works on them with the GIL released, and the answers come back in the column's
// form: a list for a list or tuple, an array of the same shape for an array, a Series with the
// same index and name for a Series. A column is read, worked and answered a block at a time, so
// that the copies stay in the processor's caches however long the column.
#ifndef MONEDA_PYTHON_COLUMNAS_H_
#define MONEDA_PYTHON_COLUMNAS_H_

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <algorithm>  // std::min
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>  // std::invoke_result_t, std::conditional_t
#include <utility>
#include <vector>

namespace moneda::python {

namespace py = pybind11;

// Raises TypeError with a Spanish message that names what came instead.
[[noreturn]] void ErrorDeTipo(const std::string& esperado, py::handle valor);

// The UTF-8 bytes of a Python str (valid as long as the str lives).
[[nodiscard]] std::string_view Utf8(py::handle texto);

// The texts of a block, copied as UTF-8 into one buffer.
class Textos {
 public:
  [[nodiscard]] size_t size() const { return fines_.size(); }
  [[nodiscard]] std::string_view operator[](size_t i) const {
    const size_t inicio = i == 0 ? 0 : fines_[i - 1];
    return {datos_.data() + inicio, fines_[i] - inicio};
  }
  void clear() {
    datos_.clear();
    fines_.clear();
  }
  void push_back(std::string_view texto) {
    datos_.append(texto);
    fines_.push_back(datos_.size());
  }

 private:
  std::string datos_;
  std::vector<size_t> fines_;
};

// A column's values of one kind: texts (std::string_view), whole numbers (int64_t), amounts,
// dates. Lector<E> reads them: `Uno(valor)` tells one value from a column, `Leer(valor)` converts
// one value (or raises TypeError), `kEsperado` names them for the errors; `Preparar(arreglo)`
// makes a NumPy array of the values' own kind ready once (null for another kind) and
// `LeerArreglo(arreglo, inicio, fin, bloque)` reads a block of it, with no Python object per
// value.
template <class E>
struct Lector;

template <>
struct Lector<std::string_view> {
  using Bloque = Textos;
  static constexpr const char* kEsperado = "un texto (str)";
  static bool Uno(py::handle valor) { return PyUnicode_Check(valor.ptr()); }
  static std::string_view Leer(py::handle valor) {
    if (!PyUnicode_Check(valor.ptr())) ErrorDeTipo(kEsperado, valor);
    return Utf8(valor);
  }
  // Arrays of str (UCS-4) and of bytes, their trailing NULs the padding of a fixed width.
  static py::object Preparar(const py::array& arreglo);
  static void LeerArreglo(const py::array& arreglo, size_t inicio, size_t fin, Textos& bloque);
};

template <>
struct Lector<int64_t> {
  using Bloque = std::vector<int64_t>;
  static constexpr const char* kEsperado = "un número entero (int)";
  // A float is one value too, which Leer() refuses with its reason.
  static bool Uno(py::handle valor) {
    return PyLong_Check(valor.ptr()) || PyFloat_Check(valor.ptr());
  }
  static int64_t Leer(py::handle valor);
  // Arrays of integers, as int64 (an array of floats is refused).
  static py::object Preparar(const py::array& arreglo);
  static void LeerArreglo(const py::array& arreglo, size_t inicio, size_t fin,
                          std::vector<int64_t>& bloque);
};

// A column as it was given: the items of a list, a tuple or an object array, or a typed array
// that its Lector reads; and the form its answers take back.
class Fuente {
 public:
  // Reads `valor` as a column of what Lector<E> reads; TypeError for anything else (None
  // included), and for an array of a kind it does not read.
  template <class E>
  [[nodiscard]] static Fuente De(py::handle valor) {
    Fuente fuente(valor, Lector<E>::kEsperado);
    if (!fuente.DeObjetos()) {
      const py::array arreglo = fuente.datos_;
      fuente.datos_ = Lector<E>::Preparar(arreglo);
      if (!fuente.datos_) fuente.TipoDeArreglo(arreglo, Lector<E>::kEsperado);
    }
    return fuente;
  }

  [[nodiscard]] size_t size() const { return tamano_; }
  [[nodiscard]] bool EsLista() const { return !forma_; }
  // Whether the values are Python objects (a list, a tuple, an object array), and the i-th.
  [[nodiscard]] bool DeObjetos() const { return lista_ || objetos_ != nullptr; }
  [[nodiscard]] PyObject* Objeto(size_t i) const;
  [[nodiscard]] py::array Arreglo() const { return datos_; }

  // Gives `respuestas` (a list for a list or tuple, else a flat array) the column's form.
  [[nodiscard]] py::object Devolver(py::object respuestas) const;

 private:
  Fuente(py::handle valor, const char* esperado);
  [[noreturn]] void TipoDeArreglo(const py::array& arreglo, const char* esperado) const;

  py::object datos_;                    // the list, tuple or flat array read
  bool lista_ = false;                  // a list, whose items are read where they are then
  PyObject* const* objetos_ = nullptr;  // the items of a tuple or object array
  size_t tamano_ = 0;
  py::object forma_;  // an array's shape; null for a list or tuple
  py::object serie_;  // a Series given, for its index and name; or null
};

// The Python value of one answer.
[[nodiscard]] py::object APython(bool valor);
[[nodiscard]] py::object APython(const std::string& texto);  // UTF-8
[[nodiscard]] py::object APython(char caracter);             // None for '\0', no character to give
template <class V>
[[nodiscard]] py::object APython(const V& veredicto) {
  return py::cast(veredicto);
}

// An answer as a block keeps it: a yes/no as a byte (std::vector<bool> packs bits).
template <class R>
using Guardada = std::conditional_t<std::is_same_v<R, bool>, uint8_t, R>;

// A column's answers, put in place block after block: yes/no answers in a bool array for an
// array column, every other answer (and every answer of a list or tuple) in a list.
template <class R>
class Salida {
 public:
  explicit Salida(const Fuente& fuente) : fuente_(fuente) {
    if (std::is_same_v<R, bool> && !fuente.EsLista()) {
      py::array_t<bool> arreglo(static_cast<py::ssize_t>(fuente.size()));
      destino_ = arreglo.mutable_data();
      respuestas_ = std::move(arreglo);
    } else {
      respuestas_ = py::list(fuente.size());
    }
  }

  void Poner(size_t inicio, const std::vector<Guardada<R>>& parte) {
    for (size_t i = 0; i < parte.size(); ++i) {
      if constexpr (std::is_same_v<R, bool>) {
        if (destino_ != nullptr) {
          destino_[inicio + i] = parte[i] != 0;
          continue;
        }
        PyList_SET_ITEM(respuestas_.ptr(), static_cast<Py_ssize_t>(inicio + i),
                        APython(parte[i] != 0).release().ptr());
      } else {
        PyList_SET_ITEM(respuestas_.ptr(), static_cast<Py_ssize_t>(inicio + i),
                        APython(parte[i]).release().ptr());
      }
    }
  }

  [[nodiscard]] py::object Terminar() {
    if (fuente_.EsLista()) return std::move(respuestas_);
    if (destino_ != nullptr) return fuente_.Devolver(std::move(respuestas_));
    py::object objetos = py::module_::import("numpy").attr("empty")(fuente_.size(), "object");
    objetos[py::slice(0, static_cast<py::ssize_t>(fuente_.size()), 1)] = respuestas_;
    return fuente_.Devolver(std::move(objetos));
  }

 private:
  const Fuente& fuente_;
  py::object respuestas_;    // a list, or a bool array
  bool* destino_ = nullptr;  // the bool array's values
};

// Values read and answered at a time.
inline constexpr size_t kBloque = 4096;

// Aplicar<E>(valor, rutina): rutina over one value, or over a column with the GIL released.
template <class E, class F>
[[nodiscard]] py::object Aplicar(py::handle valor, F&& rutina) {
  using R = std::invoke_result_t<F&, E>;
  if (Lector<E>::Uno(valor)) return APython(rutina(Lector<E>::Leer(valor)));
  const Fuente fuente = Fuente::De<E>(valor);
  Salida<R> salida(fuente);
  typename Lector<E>::Bloque bloque;
  std::vector<Guardada<R>> parte;
  for (size_t inicio = 0; inicio < fuente.size(); inicio += kBloque) {
    const size_t fin = std::min(fuente.size(), inicio + kBloque);
    bloque.clear();
    if (fuente.DeObjetos()) {
      for (size_t i = inicio; i < fin; ++i) bloque.push_back(Lector<E>::Leer(fuente.Objeto(i)));
    } else {
      Lector<E>::LeerArreglo(fuente.Arreglo(), inicio, fin, bloque);
    }
    parte.resize(fin - inicio);
    {
      py::gil_scoped_release sin_gil;
      for (size_t i = 0; i < parte.size(); ++i) parte[i] = rutina(bloque[i]);
    }
    salida.Poner(inicio, parte);
  }
  return salida.Terminar();
}

}  // namespace moneda::python

#endif  // MONEDA_PYTHON_COLUMNAS_H_
