// python/src/clasico.cpp: moneda.clasico, the classic routines' texts (Windows-1252 in the
// library), decoded for Python.
#include "columnas.h"
#include "documentacion.h"
#include "familias.h"
#include "moneda/cif.h"
#include "moneda/letras.h"
#include "moneda/utf8.h"  // Utf8DesdeWindows1252
#include "veredictos.h"

namespace moneda::python {

void RegistrarClasico(py::module_& moneda) {
  py::module_ m = moneda.def_submodule(
      "clasico",
      "Las rutinas clásicas de la biblioteca, con sus textos de siempre byte a byte "
      "(peculiaridades\n"
      "incluidas), leídos de Windows-1252: para quien ha de imprimir lo mismo que antes.");
  m.def(
      "numero_a_letras",
      [](py::handle valor, py::handle genero, py::handle caso) {
        const auto codigo = [](py::handle c) {
          return static_cast<int32_t>(Lector<int64_t>::Leer(c));  // any code has a meaning
        };
        return Aplicar<int64_t>(valor, [g = codigo(genero), c = codigo(caso)](int64_t v) {
          return Utf8DesdeWindows1252(clasico::NumeroALetras(v, g, c));
        });
      },
      py::arg("valor"), py::arg("genero") = clasico::kGeneroMasculinoCompleto,
      py::arg("caso") = clasico::kCasoTalCual, doc::kNumeroALetras);
  m.attr("GENERO_MASCULINO") = clasico::kGeneroMasculino;
  m.attr("GENERO_FEMENINO") = clasico::kGeneroFemenino;
  m.attr("GENERO_MASCULINO_COMPLETO") = clasico::kGeneroMasculinoCompleto;
  m.attr("CASO_MAYUSCULAS") = clasico::kCasoMayusculas;
  m.attr("CASO_MINUSCULAS") = clasico::kCasoMinusculas;
  m.attr("CASO_TAL_CUAL") = clasico::kCasoTalCual;
  m.def(
      "entidad_cif",
      [](py::handle letra) {
        const std::string_view texto = Lector<std::string_view>::Leer(letra);
        if (texto.size() != 1) throw py::value_error("se esperaba una sola letra");
        return APython(Utf8DesdeWindows1252(clasico::TipoEntidadCIF(texto[0])));
      },
      py::arg("letra"), doc::kTipoEntidadCIF);
}

}  // namespace moneda::python
