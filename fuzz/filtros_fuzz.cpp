// fuzz/filtros_fuzz.cpp: the character filters keep exactly the right bytes, in order.
//
// Input: the first byte is the length of the set of QuitarCaracteres, the rest is the set and text.
#include <algorithm>  // std::min
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/exigir.h"
#include "moneda/blancos.h"  // SinDigitos
#include "moneda/filtros.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  if (largo == 0) return 0;
  const std::size_t largo_conjunto = std::min<std::size_t>(datos[0], largo - 1);
  const std::string conjunto(reinterpret_cast<const char*>(datos + 1), largo_conjunto);
  const std::string texto(reinterpret_cast<const char*>(datos + 1 + largo_conjunto),
                          largo - 1 - largo_conjunto);

  std::string digitos;
  std::string resto;
  std::string sin_conjunto;
  for (const char c : texto) {
    ((c >= '0' && c <= '9') || c == ' ' ? digitos : resto) += c;
    if (conjunto.find(c) == std::string::npos) sin_conjunto += c;
  }
  fuzz::Exigir(moneda::SoloDigitos(texto) == digitos);
  // Every byte lands in exactly one of the two, in the text's order.
  fuzz::Exigir(moneda::SinDigitos(texto) == resto);
  fuzz::Exigir(moneda::QuitarCaracteres(conjunto, texto) == sin_conjunto);
  return 0;
}
