// moneda/fuzz/formato_isbn_fuzz.cpp: the hyphenated ISBN and its group's name on any text equal
// the plain reading of the range table.
//
// A hyphenated number is a valid ISBN of the same digits, hyphenated again unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "moneda/numero_libro.h"
#include "referencia/formato_isbn_plano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  const moneda::referencia::IsbnPlano plano = moneda::referencia::PartirISBNPlano(texto);
  const std::string formateado = moneda::FormatearISBN(texto);
  fuzz::Exigir(formateado == plano.formateado);
  fuzz::Exigir(moneda::GrupoISBN(texto) == plano.grupo);
  if (!formateado.empty()) {
    fuzz::Exigir(moneda::FormatearISBN(formateado) == formateado);
    fuzz::Exigir(moneda::ValidarNumeroLibro(formateado));
  }
  return 0;
}
