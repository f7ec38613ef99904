// python/src/lectores.cpp: amounts and dates from Python values.
#include "lectores.h"

#include <string>

namespace moneda::python {

namespace {

// decimal.Decimal, looked up in sys.modules once imported.
py::object Decimal() {
  // Both Uno and Leer call this function each time they run, so no reference to the Decimal type
  // is kept in a static between calls.
  return py::module_::import("decimal").attr("Decimal");
}

// The hundredths of an amount in euros, exact: at most two decimals and 64 bits.
Importe DeEuros(py::handle euros, py::handle escrito) {
  // scaleb(2) moves the decimal point two places without rounding: 12.34 becomes 1234 and passes,
  // 1.234 becomes 123.4, which is not integral and is refused; NaN and infinities fail is_finite.
  const py::object centimos = euros.attr("scaleb")(2);
  if (!centimos.attr("is_finite")().cast<bool>() ||
      !centimos.equal(centimos.attr("to_integral_value")())) {
    throw py::value_error("un importe tiene a lo sumo dos decimales: " +
                          py::repr(escrito).cast<std::string>());
  }
  // The integral Decimal becomes a Python int, and the 64-bit reading and its range checks are
  // left to Lector<int64_t>.
  return {Lector<int64_t>::Leer(py::int_(centimos))};
}

}  // namespace

// A float counts as a single value here even though Leer then refuses it, so a float gets the
// explanatory TypeError instead of being taken for something else.
bool Lector<Importe>::Uno(py::handle valor) {
  return PyLong_Check(valor.ptr()) || PyUnicode_Check(valor.ptr()) || PyFloat_Check(valor.ptr()) ||
         py::isinstance(valor, Decimal());
}

Importe Lector<Importe>::Leer(py::handle valor) {
  if (PyFloat_Check(valor.ptr())) {
    throw py::type_error(
        "un importe no se da como float, que no guarda los céntimos exactos: "
        "use decimal.Decimal, un int de céntimos o un texto");
  }
  // bool is a subclass of int in Python, so True and False are excluded from this step and end in
  // ErrorDeTipo below; an int is already hundredths, so 150 stays 150.
  if (PyLong_Check(valor.ptr()) && !PyBool_Check(valor.ptr()))
    return {Lector<int64_t>::Leer(valor)};
  const py::object decimal = Decimal();
  if (py::isinstance(valor, decimal)) return DeEuros(valor, valor);
  if (!PyUnicode_Check(valor.ptr())) ErrorDeTipo(kEsperado, valor);
  try {
    // Surrounding blanks are stripped and the text is read as euros: " 1234.56 " becomes
    // Decimal("1234.56"), which gives 123456 hundredths.
    return DeEuros(decimal(py::reinterpret_borrow<py::str>(valor).attr("strip")()), valor);
  } catch (const py::error_already_set& error) {
    // Only decimal.InvalidOperation, which Decimal raises on unreadable text, turns into this
    // ValueError; the ValueError that DeEuros raises for too many decimals is a C++ exception, is
    // not caught here, and reaches the caller unchanged.
    if (!error.matches(py::module_::import("decimal").attr("InvalidOperation"))) throw;
    throw py::value_error("no es un importe (se escribe como 1234.56): " +
                          py::repr(valor).cast<std::string>());
  }
}

void Lector<Importe>::LeerArreglo(const py::array& arreglo, size_t inicio, size_t fin,
                                  std::vector<Importe>& bloque) {
  // The array's data is read as int64 hundredths, and elements inicio to fin-1 are appended to
  // bloque without clearing what it already holds.
  const auto* centimos = static_cast<const int64_t*>(arreglo.data());
  for (size_t i = inicio; i < fin; ++i) bloque.push_back({centimos[i]});
}

bool Lector<COleDateTime>::Uno(py::handle valor) {
  // datetime.datetime is a subclass of date, so it is accepted too, and Leer keeps only its year,
  // month and day.
  return py::isinstance(valor, py::module_::import("datetime").attr("date"));
}

COleDateTime Lector<COleDateTime>::Leer(py::handle valor) {
  if (!Uno(valor)) ErrorDeTipo(kEsperado, valor);
  return COleDateTime(valor.attr("year").cast<int32_t>(), valor.attr("month").cast<int32_t>(),
                      valor.attr("day").cast<int32_t>());
}

}  // namespace moneda::python
