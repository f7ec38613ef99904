// moneda/fuzz/formato_isbn_fuzz.cpp: the hyphenated ISBN and its group's name equal the plain
// reading of the range table, on any text and on a valid number made of the text's bytes (its
// first byte picks the prefix and the form, the next nine or ten the digits, the check digit made
// right), which reaches the groups and ranges that random texts would seldom hit.
//
// A hyphenated number is a valid ISBN of the same digits, hyphenated again unchanged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "moneda/numero_libro.h"
#include "moneda/utf8.h"  // Utf8DesdeWindows1252
#include "referencia/formato_isbn_plano.h"
#include "referencia/numero_libro_plano.h"

namespace {

void Comparar(const std::string& texto) {
  const moneda::referencia::IsbnPlano plano = moneda::referencia::PartirISBNPlano(texto);
  const std::string formateado = moneda::FormatearISBN(texto);
  fuzz::Exigir(formateado == plano.formateado);
  fuzz::Exigir(moneda::GrupoISBN(texto) ==
               moneda::Utf8DesdeWindows1252(plano.grupo));  // table bytes
  if (!formateado.empty()) {
    fuzz::Exigir(moneda::FormatearISBN(formateado) == formateado);
    fuzz::Exigir(moneda::ValidarNumeroLibro(formateado));
  }
}

// A valid ISBN-13 of the bytes (978 or 979, then the bytes' values as digits), or its ISBN-10.
std::string Valido(const uint8_t* datos, std::size_t largo) {
  std::string isbn = datos[0] % 2 == 0 ? "978" : "979";
  for (std::size_t i = 1; i < largo && isbn.size() < 12; ++i)
    isbn += static_cast<char>('0' + datos[i] % 10);
  isbn.resize(12, '0');
  isbn += moneda::referencia::ControlEanPlano(isbn);
  return datos[0] % 4 == 0 ? moneda::ISBN10DesdeISBN13(isbn) : isbn;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  Comparar(std::string(reinterpret_cast<const char*>(datos), largo));
  if (largo > 0) Comparar(Valido(datos, largo));
  return 0;
}
