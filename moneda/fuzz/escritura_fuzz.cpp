// moneda/fuzz/escritura_fuzz.cpp: the number writers on any value equal their plain twins, and
// DoubleATexto() the exact digits where its products by 10 are exact.
//
// Input: eight bytes of a 64-bit value (a whole number, and the same bits as a double), then a
// byte for the fill and one for the width (-8 to 247).
#include <bit>    // std::bit_cast
#include <cmath>  // std::isfinite, std::ldexp, std::trunc
#include <cstddef>
#include <cstdint>
#include <cstring>  // std::memcpy
#include <string>

#include "exigir.h"
#include "moneda/escritura.h"
#include "referencia/escritura_plana.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  if (largo < 10) return 0;
  uint64_t bits = 0;
  std::memcpy(&bits, datos, sizeof bits);
  const auto entero = static_cast<int64_t>(bits);
  const auto importe = std::bit_cast<double>(bits);
  const int32_t relleno = datos[8] % 3 == 0 ? moneda::kSinRelleno : moneda::kConRelleno;
  const int32_t ancho = int32_t{datos[9]} - 8;
  fuzz::Exigir(moneda::FormatearEntero(entero, relleno, ancho) ==
               moneda::referencia::FormatearEnteroPlano(entero, relleno, ancho));
  fuzz::Exigir(moneda::FormatearImporte(importe, relleno, ancho) ==
               moneda::referencia::FormatearImportePlano(importe, relleno, ancho));
  // A whole number of hundredths as a double too: the amounts people write.
  const double centesimas = static_cast<double>(entero % 100'000'000'000) / 100.0;
  fuzz::Exigir(moneda::FormatearImporte(centesimas, relleno, ancho) ==
               moneda::referencia::FormatearImportePlano(centesimas, relleno, ancho));
  // The double's fraction cut to 49 bits, where every product by 10 is exact: its exact digits.
  const double entera = std::trunc(importe);
  const double recortado =
      std::isfinite(importe)
          ? entera + std::ldexp(std::trunc(std::ldexp(importe - entera, 49)), -49)
          : importe;
  fuzz::Exigir(moneda::DoubleATexto(recortado) == moneda::referencia::DecimalExacto(recortado));
  return 0;
}
