// The book-number check on any text equals the check written the plain way: filter the text,
// then weigh each digit by its place from the end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "check/numero_libro.h"
#include "moneda/filtros.h"

namespace {

bool Referencia(const std::string& texto) {
  const std::string digitos = moneda::QuitarCaracteres(moneda::kSeparadores, moneda::SoloDigitos(texto));
  const std::size_t fin = texto.find_last_not_of(moneda::kSeparadores);
  const bool x = fin != std::string::npos && (texto[fin] == 'X' || texto[fin] == 'x');
  if (digitos.size() == 13 && !x) {
    int suma = 0;
    for (std::size_t i = 0; i < 13; ++i) suma += (digitos[i] - '0') * (i % 2 == 0 ? 1 : 3);
    return suma % 10 == 0;
  }
  uint64_t suma = x ? 10 : 0;
  const std::size_t n = digitos.size() + (x ? 1 : 0);
  for (std::size_t i = 0; i < digitos.size(); ++i) suma += static_cast<uint64_t>(digitos[i] - '0') * (n - i);
  return suma % 11 == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  if (moneda::ValidarNumeroLibro(texto) != Referencia(texto)) __builtin_trap();
  return 0;
}
