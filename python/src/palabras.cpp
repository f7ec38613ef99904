// python/src/palabras.cpp: moneda.palabras, numbers, amounts and dates in today's Spanish
// words (moneda/palabras.h).
#include "moneda/palabras.h"

#include "columnas.h"
#include "documentacion.h"
#include "familias.h"
#include "lectores.h"
#include "veredictos.h"

namespace moneda::python {

void RegistrarPalabras(py::module_& moneda) {
  py::module_ m = moneda.def_submodule("palabras", doc::kCabecera_palabras);
  // Each enum class is kept as a py::object so that the lambdas below can capture it and Opcion
  // can accept either a member or the member's name as a str.
  const py::object genero =
      py::enum_<Genero>(m, "Genero", "La forma de uno, de veintiuno y de las centenas.")
          .value("masculino_completo", Genero::masculino_completo)
          .value("masculino", Genero::masculino)
          .value("femenino", Genero::femenino);
  const py::object mayusculas =
      py::enum_<Mayusculas>(m, "Mayusculas", "Qué letras van en mayúscula.")
          .value("ninguna", Mayusculas::ninguna)
          .value("primera", Mayusculas::primera)
          .value("todas", Mayusculas::todas);

  // Both options are resolved once per call, before Aplicar reads the value, so a bad option
  // raises before any value is converted.
  m.def(
      "numero",
      [genero, mayusculas](py::handle valor, py::handle g, py::handle may) {
        // An unknown name such as "neutro" raises a ValueError that lists the members of Genero;
        // anything that is neither a member nor a str raises a TypeError.
        const auto forma = Opcion<Genero>(g, genero);
        const auto letras = Opcion<Mayusculas>(may, mayusculas);
        return Aplicar<int64_t>(
            valor, [forma, letras](int64_t v) { return NumeroEnPalabras(v, forma, letras); });
      },
      py::arg("valor"), py::arg("genero") = "masculino_completo", py::arg("mayusculas") = "ninguna",
      doc::kNumeroEnPalabras);
  m.def(
      "euros",
      [mayusculas](py::handle importe, py::handle may) {
        const auto letras = Opcion<Mayusculas>(may, mayusculas);
        // Lector<Importe> has already turned the value into whole hundredths, so
        // Decimal('1234.56') reaches EurosEnPalabras as 123456.
        return Aplicar<Importe>(
            importe, [letras](Importe i) { return EurosEnPalabras(i.centimos, letras); });
      },
      py::arg("importe"), py::arg("mayusculas") = "ninguna",
      (std::string(doc::kEurosEnPalabras) +
       "\n\nEl importe: un int de céntimos (123456), un decimal.Decimal de euros con dos "
       "decimales\na lo sumo (Decimal('1234.56')) o un texto que Decimal lee ('1234.56'); "
       "nunca un float.")
          .c_str());
  // pesetas reads plain int64 values, with no hundredths and no Decimal or text forms.
  m.def(
      "pesetas",
      [mayusculas](py::handle valor, py::handle may) {
        const auto letras = Opcion<Mayusculas>(may, mayusculas);
        return Aplicar<int64_t>(valor,
                                [letras](int64_t v) { return PesetasEnPalabras(v, letras); });
      },
      py::arg("pesetas"), py::arg("mayusculas") = "ninguna", doc::kPesetasEnPalabras);
  // The date comes from Lector<COleDateTime>, which builds a COleDateTime from year, month and day
  // only.
  m.def(
      "fecha",
      [mayusculas](py::handle valor, py::handle may) {
        const auto letras = Opcion<Mayusculas>(may, mayusculas);
        return Aplicar<COleDateTime>(
            valor, [letras](COleDateTime f) { return FechaEnPalabras(f, letras); });
      },
      py::arg("fecha"), py::arg("mayusculas") = "ninguna", doc::kFechaEnPalabras);
}

}  // namespace moneda::python
