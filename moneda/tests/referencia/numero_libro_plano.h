// moneda/tests/referencia/numero_libro_plano.h: the book-number check written the slow, plain way:
// filter the text into its digits, then weigh each digit by its place from the end (or, for
// thirteen digits, by 1 and 3 where they begin with 978 or 979, and never a book otherwise). The
// tests and the fuzz target hold ValidarNumeroLibro() equal to it.
#ifndef TESTS_REFERENCIA_NUMERO_LIBRO_PLANO_H_
#define TESTS_REFERENCIA_NUMERO_LIBRO_PLANO_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/filtros.h"

namespace moneda::referencia {

// The thirteen-digit rule's check digit of the first twelve digits of `digitos`: weighted 1, 3,
// 1, 3, ... from the first, the digit that takes the sum to a multiple of 10. The tests,
// benchmarks and fuzz targets that make valid ISBN-13s take it from here.
inline char ControlEanPlano(std::string_view digitos) {
  int suma = 0;
  for (std::size_t i = 0; i < 12; ++i) suma += (digitos[i] - '0') * (i % 2 == 0 ? 1 : 3);
  return static_cast<char>('0' + (10 - suma % 10) % 10);
}

inline bool NumeroLibroPlano(const std::string& texto) {
  const std::string digitos = QuitarCaracteres(kSeparadores, SoloDigitos(texto));
  const std::size_t fin = texto.find_last_not_of(kSeparadores);
  const bool x = fin != std::string::npos && (texto[fin] == 'X' || texto[fin] == 'x');
  const bool libro = digitos.starts_with("978") || digitos.starts_with("979");
  if (digitos.size() == 13 && !x) return libro && digitos[12] == ControlEanPlano(digitos);
  uint64_t suma = x ? 10 : 0;
  const std::size_t n = digitos.size() + (x ? 1 : 0);
  for (std::size_t i = 0; i < digitos.size(); ++i) {
    suma += static_cast<uint64_t>(digitos[i] - '0') * (n - i);
  }
  return suma % 11 == 0;
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_NUMERO_LIBRO_PLANO_H_
