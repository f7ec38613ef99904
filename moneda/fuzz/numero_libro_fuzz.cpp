// moneda/fuzz/numero_libro_fuzz.cpp: the book-number check on any text equals the plain check.
//
// The two ISBN conversions give valid numbers that convert back to the digits they came from.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "moneda/filtros.h"
#include "moneda/numero_libro.h"
#include "referencia/numero_libro_plano.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  fuzz::Exigir(moneda::ValidarNumeroLibro(texto) == moneda::referencia::NumeroLibroPlano(texto));

  std::string limpio = moneda::QuitarCaracteres(moneda::kSeparadores, texto);
  if (!limpio.empty() && limpio.back() == 'x') limpio.back() = 'X';
  const std::string isbn13 = moneda::ISBN13DesdeISBN10(texto);
  if (!isbn13.empty()) {
    fuzz::Exigir(isbn13.size() == 13 && moneda::ValidarNumeroLibro(texto));
    fuzz::Exigir(moneda::ValidarNumeroLibro(isbn13));
    fuzz::Exigir(moneda::ISBN10DesdeISBN13(isbn13) == limpio);
  }
  const std::string isbn10 = moneda::ISBN10DesdeISBN13(texto);
  if (!isbn10.empty()) {
    fuzz::Exigir(isbn10.size() == 10 && moneda::ValidarNumeroLibro(texto));
    fuzz::Exigir(moneda::ValidarNumeroLibro(isbn10));
    fuzz::Exigir(moneda::ISBN13DesdeISBN10(isbn10) == limpio);
  }
  return 0;
}
