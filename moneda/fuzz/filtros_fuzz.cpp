// moneda/fuzz/filtros_fuzz.cpp: the character filters equal their plain versions on any bytes, on
// every path this processor runs, and SoloDigitos and SinDigitos share out every byte of the text
// between them.
//
// Input: the first byte is the length of the set of QuitarCaracteres, the rest is the set and text.
#include <algorithm>  // std::min
#include <cstddef>
#include <cstdint>
#include <string>

#include "ayuda/caminos.h"
#include "detail/filtrar.h"
#include "exigir.h"
#include "moneda/filtros.h"
#include "referencia/filtros_planos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  if (largo == 0) return 0;
  const std::size_t largo_conjunto = std::min<std::size_t>(datos[0], largo - 1);
  const std::string conjunto(reinterpret_cast<const char*>(datos + 1), largo_conjunto);
  const std::string texto(reinterpret_cast<const char*>(datos + 1 + largo_conjunto),
                          largo - 1 - largo_conjunto);

  const std::string digitos = moneda::SoloDigitos(texto);
  const std::string resto = moneda::SinDigitos(texto);
  fuzz::Exigir(digitos == moneda::referencia::SoloDigitosPlano(texto));
  fuzz::Exigir(resto == moneda::referencia::SinDigitosPlano(texto));
  fuzz::Exigir(moneda::QuitarCaracteres(conjunto, texto) ==
               moneda::referencia::QuitarCaracteresPlano(conjunto, texto));

  for (const moneda::prueba::Camino& camino : moneda::prueba::kCaminos) {
    if (!moneda::detail::Disponible(camino.camino)) continue;
    fuzz::Exigir(moneda::prueba::Filtrado(texto, moneda::detail::kDigitosYBlanco, true,
                                          camino.camino) == digitos);
    fuzz::Exigir(moneda::prueba::Filtrado(texto, moneda::detail::kDigitosYBlanco, false,
                                          camino.camino) == resto);
    fuzz::Exigir(moneda::prueba::Filtrado(texto, moneda::detail::Clase(false, conjunto), false,
                                          camino.camino) ==
                 moneda::referencia::QuitarCaracteresPlano(conjunto, texto));
  }

  // Every byte lands in exactly one of the two, in the text's order.
  fuzz::Exigir(digitos.size() + resto.size() == texto.size());
  std::size_t d = 0;
  std::size_t r = 0;
  for (const char c : texto) {
    fuzz::Exigir(c == (moneda::referencia::DigitoOBlanco(c) ? digitos[d++] : resto[r++]));
  }
  return 0;
}
