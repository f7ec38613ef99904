// python/src/lectores.h: amounts of money and dates, read as one value or a column
// (columnas.h's Lector for them).
//
// Money never passes through a float: an amount is an int of hundredths (150 is 1,50 euros), a
// decimal.Decimal of euros with at most two decimals, or a text that decimal.Decimal reads
// ("1234.56"); a float is refused with TypeError.
#ifndef MONEDA_PYTHON_LECTORES_H_
#define MONEDA_PYTHON_LECTORES_H_

#include <cstdint>

#include "columnas.h"
#include "moneda/ole_date_time.h"

namespace moneda::python {

// An amount in whole hundredths.
struct Importe {
  int64_t centimos;
};

template <>
struct Lector<Importe> {
  using Bloque = std::vector<Importe>;
  static constexpr const char* kEsperado = "un importe (int de céntimos, decimal.Decimal o texto)";
  static bool Uno(py::handle valor);
  static Importe Leer(py::handle valor);
  // Arrays of integers: hundredths.
  static py::object Preparar(const py::array& arreglo) {
    return Lector<int64_t>::Preparar(arreglo);
  }
  static void LeerArreglo(const py::array& arreglo, size_t inicio, size_t fin,
                          std::vector<Importe>& bloque);
};

template <>
struct Lector<COleDateTime> {
  using Bloque = std::vector<COleDateTime>;
  static constexpr const char* kEsperado = "una fecha (datetime.date)";
  static bool Uno(py::handle valor);
  static COleDateTime Leer(py::handle valor);
  // Dates come one Python object each (a list, an object array).
  static py::object Preparar(const py::array&) { return {}; }
  static void LeerArreglo(const py::array&, size_t, size_t, std::vector<COleDateTime>&) {}
};

}  // namespace moneda::python

#endif  // MONEDA_PYTHON_LECTORES_H_
