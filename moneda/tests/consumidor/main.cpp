// moneda/tests/consumidor/main.cpp: a user's program over the installed moneda: a number in words,
// in UTF-8, and a book check through the user's own shared library (isbn.h).
//
// Prints the words and ends with status 0 when both give what they should.
#include <cstdint>
#include <iostream>
#include <string>

#include "isbn.h"
#include "moneda/letras.h"
#include "moneda/utf8.h"

int main() {
  const std::string palabras = moneda::Utf8DesdeWindows1252(
      moneda::NumeroALetras(int64_t{16}, moneda::kGeneroMasculinoCompleto, moneda::kCasoTalCual));
  std::cout << palabras << '\n';
  const bool bien = palabras == " Diecis\xC3\xA9is" && consumidor::LibroValido("0-306-40615-2");
  return bien ? 0 : 1;
}
