// moneda/fuzz/division_fuzz.cpp: zero fill and the division routines on any input.
//
// No trap, and the stated laws hold.
// Input: four bytes of width, four of dividend, four of divisor, then the text.
#include <algorithm>  // std::min, std::max
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "exigir.h"
#include "moneda/division.h"

namespace {

int32_t Leer32(const uint8_t* datos) {
  uint32_t valor;
  std::memcpy(&valor, datos, sizeof valor);
  return static_cast<int32_t>(valor);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  if (largo < 12) return 0;
  // Widths up to 2^16 keep the run fast; the law is the same beyond.
  const int32_t ancho = Leer32(datos) % 65536;
  const int32_t dividendo = Leer32(datos + 4);
  const int32_t divisor = Leer32(datos + 8);
  const std::string texto(reinterpret_cast<const char*>(datos + 12), largo - 12);

  const std::string relleno = moneda::RellenarCeros(texto, ancho);
  const std::size_t esperado =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(ancho, 0)), texto.size() + 46);
  fuzz::Exigir(relleno.size() == esperado);
  const std::size_t comun = std::min(relleno.size(), texto.size());
  fuzz::Exigir(relleno.compare(relleno.size() - comun, comun, texto, texto.size() - comun, comun) ==
               0);
  fuzz::Exigir(relleno.find_first_not_of('0') >= relleno.size() - comun);
  (void)moneda::RellenarCeros(dividendo, ancho);

  const int32_t entera = moneda::DivisionEntera(dividendo, divisor);
  const int32_t resto = moneda::RestoDivision(dividendo, divisor);
  const int32_t redondeada = moneda::DivisionRedondeada(dividendo, divisor);
  // dividendo == divisor * entera + resto, with wrap-around
  const uint32_t producto = static_cast<uint32_t>(divisor) * static_cast<uint32_t>(entera);
  fuzz::Exigir(producto + static_cast<uint32_t>(resto) == static_cast<uint32_t>(dividendo));
  fuzz::Exigir(resto == 0 || (resto < 0) == (dividendo < 0));
  fuzz::Exigir(static_cast<uint32_t>(redondeada) - static_cast<uint32_t>(entera) <= 1);
  return 0;
}
