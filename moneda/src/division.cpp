// moneda/src/division.cpp: integer quotients and remainders, and zero fill to a fixed width.
#include "moneda/division.h"

#include <algorithm>  // std::min

#include "detail/rodear.h"
#include "moneda/escritura.h"

namespace moneda::clasico {
namespace {

// The quotient and remainder in 64 bits, where INT32_MIN / -1 has room.
struct Cociente {
  int64_t entero;
  int64_t resto;
};

constexpr Cociente Dividir(int32_t dividendo, int32_t divisor) {
  return {int64_t{dividendo} / divisor, int64_t{dividendo} % divisor};
}

// Back to 32 bits with wrap-around: 2^31 becomes INT32_MIN.
constexpr int32_t Envolver(int64_t valor) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(valor)));
}

constexpr std::size_t kMaximoCeros = 46;

}  // namespace

int32_t DivisionEntera(int32_t dividendo, int32_t divisor) {
  if (divisor == 0) return 0;
  return Envolver(Dividir(dividendo, divisor).entero);
}

int32_t RestoDivision(int32_t dividendo, int32_t divisor) {
  if (divisor == 0) return dividendo;
  return static_cast<int32_t>(Dividir(dividendo, divisor).resto);
}

int32_t DivisionRedondeada(int32_t dividendo, int32_t divisor) {
  if (divisor == 0) return 0;
  const Cociente q = Dividir(dividendo, divisor);
  // A quotient of 0 or more goes up from a fraction of one half; a negative one is truncated.
  const bool no_negativo = dividendo == 0 || (dividendo < 0) == (divisor < 0);
  const int64_t resto = q.resto < 0 ? -q.resto : q.resto;
  const int64_t divisor64 = divisor < 0 ? -int64_t{divisor} : int64_t{divisor};
  const bool sube = no_negativo && 2 * resto >= divisor64;
  return Envolver(q.entero + (sube ? 1 : 0));
}

std::string RellenarCeros(std::string_view texto, int32_t ancho) {
  if (ancho <= 0) return "";
  const std::size_t largo = texto.size();
  const std::size_t total = std::min(static_cast<std::size_t>(ancho), largo + kMaximoCeros);
  if (total <= largo) return std::string(texto.substr(largo - total));
  return detail::Rodear(total - largo, texto, 0, '0');
}

std::string RellenarCeros(int32_t valor, int32_t ancho) {
  return RellenarCeros(FormatearEntero(valor, kSinRelleno, 0), ancho);
}

}  // namespace moneda::clasico
