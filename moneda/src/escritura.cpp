// moneda/src/escritura.cpp: numbers written as Spanish-style text.
#include "moneda/escritura.h"

#include <charconv>  // std::to_chars
#include <cmath>     // std::floor, std::isinf, std::isnan, std::modf, std::round

#include "detail/como_double.h"
#include "detail/magnitud.h"
#include "detail/rodear.h"

namespace moneda {
namespace {

// Writes a text right to left into a buffer large enough for any 64-bit figure.
class Cifras {
 public:
  void Poner(char c) { buffer_[--inicio_] = c; }
  void PonerDigito(uint64_t d) { Poner(static_cast<char>('0' + d)); }
  std::string Texto() const { return std::string(buffer_ + inicio_, buffer_ + kTamano); }

 private:
  static constexpr int kTamano = 48;  // 20 digits, 7 separators, a sign, and room to spare
  char buffer_[kTamano];
  int inicio_ = kTamano;
};

// Puts the '*' fill in front of `texto` when `relleno` is 0 and the digit count `n` fits the width.
std::string ConRelleno(std::string texto, int32_t n, int32_t relleno, int32_t ancho) {
  if (relleno != 0 || n > ancho) return texto;
  const auto asteriscos = static_cast<std::size_t>(int64_t{ancho} - n + 1);
  return detail::Rodear(asteriscos, texto, 0, '*');
}

}  // namespace

std::string FormatearEntero(int64_t valor, int32_t relleno, int32_t ancho) {
  uint64_t m = detail::Magnitud(valor);
  Cifras cifras;
  int32_t n = 0;
  if (m == 0) cifras.Poner('0');
  for (; m != 0; m /= 10, ++n) {
    if (n == 3 || n == 6 || n == 9 || n == 12) cifras.Poner('.');
    cifras.PonerDigito(m % 10);
  }
  if (valor < 0) cifras.Poner('-');
  return ConRelleno(cifras.Texto(), n, relleno, ancho);
}

std::string FormatearEntero(int32_t valor, int32_t relleno, int32_t ancho) {
  return FormatearEntero(int64_t{valor}, relleno, ancho);
}

std::string FormatearImporte(double importe, int32_t relleno, int32_t ancho) {
  const double centesimas =
      std::round(detail::ComoDouble(importe * 100.0));  // halves away from zero
  // Exactly the range of int64_t, -2^63 included; written so that a NaN fails too.
  if (!(centesimas >= -0x1p63 && centesimas < 0x1p63)) return "";
  return FormatearCentesimas(static_cast<int64_t>(centesimas), relleno, ancho);
}

std::string FormatearCentesimas(int64_t centesimas, int32_t relleno, int32_t ancho) {
  uint64_t m = detail::Magnitud(centesimas);
  Cifras cifras;
  int32_t n = 0;
  for (; m != 0 || n < 3; m /= 10, ++n) {  // at least "0,dd"
    if (n == 2) cifras.Poner(',');
    if (n >= 5 && (n - 5) % 3 == 0) cifras.Poner('.');
    cifras.PonerDigito(m % 10);
  }
  if (centesimas < 0) cifras.Poner('-');
  return ConRelleno(cifras.Texto(), n, relleno, ancho);
}

std::string EnteroATexto(int32_t valor) {
  char buffer[12];
  const auto fin = std::to_chars(buffer, buffer + sizeof buffer, valor).ptr;
  return std::string(buffer, fin);
}

std::string DoubleATexto(double valor) {
  if (std::isnan(valor)) return "nan";
  if (std::isinf(valor)) return valor < 0 ? "-inf" : "inf";
  if (valor == 0.0) return "0";
  std::string texto;
  if (valor < 0) {
    texto = "-";
    valor = -valor;
  }
  double entero;
  double fraccion = std::modf(valor, &entero);
  if (entero > 0) {
    char buffer[320];  // the largest double has 309 whole digits
    const auto fin =
        std::to_chars(buffer, buffer + sizeof buffer, entero, std::chars_format::fixed, 0).ptr;
    texto.append(buffer, fin);
  }
  texto += ',';
  while (fraccion > 0) {  // each product by 10 is exact or rounded: at most 1074 digits
    fraccion = detail::ComoDouble(fraccion * 10.0);
    const double digito = std::floor(fraccion);
    texto += static_cast<char>('0' + static_cast<int>(digito));
    fraccion -= digito;
  }
  return texto;
}

}  // namespace moneda
