// moneda/tests/stdnum/isbn_lineas.cpp: the hyphenated ISBN and the group's name of each line of
// standard input, for the comparison with python-stdnum (isbn_stdnum.py): one line out per line in,
// FormatearISBN(), a tab and GrupoISBN(), in UTF-8.
#include <iostream>
#include <string>

#include "moneda/numero_libro.h"

int main() {
  std::string linea;
  while (std::getline(std::cin, linea)) {
    std::cout << moneda::FormatearISBN(linea) << '\t' << moneda::GrupoISBN(linea) << '\n';
  }
  return std::cout.good() ? 0 : 1;
}
