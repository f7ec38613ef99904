// moneda/tests/ayuda/azar.h: random texts for the tests that hold a routine reading 16 bytes at a
// time equal to its plain twin.
#ifndef TESTS_AYUDA_AZAR_H_
#define TESTS_AYUDA_AZAR_H_

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace moneda::prueba {

// A text of `largo` bytes drawn from `alfabeto`, after `desplazado` bytes `relleno`: every length
// and every place of the interesting bytes against the 16-byte blocks the routines read.
inline std::string TextoAlAzar(std::mt19937& azar, std::string_view alfabeto,
                               std::size_t desplazado, std::size_t largo, char relleno = 'a') {
  std::uniform_int_distribution<std::size_t> letra(0, alfabeto.size() - 1);
  std::string texto(desplazado, relleno);
  while (texto.size() < largo) texto += alfabeto[letra(azar)];
  texto.resize(largo);
  return texto;
}

}  // namespace moneda::prueba

#endif  // TESTS_AYUDA_AZAR_H_
