// The number readers on any text: no crash, no undefined behaviour, and they agree with each
// other: the 32-bit reader is the 64-bit one wrapped, and the expression reader equals its rules
// (written out recursively here, for short texts).
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/lectura.h"

namespace {

void Exigir(bool condicion) {
  if (!condicion) __builtin_trap();
}

double Reglas(std::string_view texto, double a, int32_t k) {
  const double l = k >= 1 ? a / moneda::Potencia(10.0, k - 1) : a;
  if (texto.empty()) return l;
  const char c = texto.front();
  const std::string_view resto = texto.substr(1);
  if (c >= '0' && c <= '9') return Reglas(resto, a * 10 + (c - '0'), k == 0 ? 0 : k + 1);
  switch (c) {
    case '.': return Reglas(resto, a, 0);
    case ',': return a + Reglas(resto, 0.0, 1);
    case '+': return l + Reglas(resto, 0.0, 0);
    case '-': return l - Reglas(resto, 0.0, 0);
    case '*': return l * Reglas(resto, 0.0, 0);
    case '/': return l / Reglas(resto, 0.0, 0);
    default: return Reglas(resto, a, k);
  }
}

bool MismoValor(double a, double b) {
  return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
  const std::string texto(reinterpret_cast<const char*>(datos), largo);
  const int64_t ancho = moneda::NumeroANumeroInt64(texto);
  Exigir(moneda::NumeroANumero(texto) == static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ancho))));
  const auto acumulado = static_cast<uint32_t>(moneda::AcumularNumero(texto, 0));
  const bool negativo = !texto.empty() && texto[0] == '-';
  Exigir(static_cast<uint32_t>(moneda::NumeroANumero(texto)) == (negativo ? 0u - acumulado : acumulado));
  (void)moneda::NumeroANumeroDouble(texto);
  const double valor = moneda::NumeroANumeroDoubleEx(texto, 0.0, 0);
  if (largo <= 256) Exigir(MismoValor(valor, Reglas(texto, 0.0, 0)));
  return 0;
}
