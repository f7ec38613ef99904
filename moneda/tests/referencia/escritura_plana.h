// moneda/tests/referencia/escritura_plana.h: the number writers written the plain way: one digit at
// a time from the right, each '.' put where the digit count says, the sign and the '*' fill in
// front; and DoubleATexto()'s digits from std::floor of each rounded product by 10. The tests and
// the fuzz target hold FormatearEntero(), FormatearImporte() and DoubleATexto() equal to them.
#ifndef TESTS_REFERENCIA_ESCRITURA_PLANA_H_
#define TESTS_REFERENCIA_ESCRITURA_PLANA_H_

#include <charconv>  // std::to_chars
#include <cmath>     // std::floor, std::isinf, std::isnan, std::modf, std::round
#include <cstdint>
#include <string>

#include "detail/como_double.h"

namespace moneda::referencia {

// The fill of the writers: with `relleno` 0 and n digits no more than `ancho`, ancho - n + 1
// asterisks in front.
inline std::string RellenoPlano(const std::string& texto, int32_t n, int32_t relleno,
                                int32_t ancho) {
  if (relleno != 0 || n > ancho) return texto;
  return std::string(static_cast<std::size_t>(int64_t{ancho} - n + 1), '*') + texto;
}

inline std::string FormatearEnteroPlano(int64_t valor, int32_t relleno, int32_t ancho) {
  uint64_t m = valor < 0 ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
  std::string texto = m == 0 ? "0" : "";
  int32_t n = 0;
  for (; m != 0; m /= 10, ++n) {
    if (n == 3 || n == 6 || n == 9 || n == 12) texto.insert(0, 1, '.');
    texto.insert(0, 1, static_cast<char>('0' + m % 10));
  }
  if (valor < 0) texto.insert(0, 1, '-');
  return RellenoPlano(texto, n, relleno, ancho);
}

inline std::string FormatearImportePlano(double importe, int32_t relleno, int32_t ancho) {
  const double centesimas = std::round(detail::ComoDouble(importe * 100.0));
  if (!(centesimas >= -0x1p63 && centesimas < 0x1p63)) return "";
  const auto h = static_cast<int64_t>(centesimas);
  uint64_t m = h < 0 ? 0 - static_cast<uint64_t>(h) : static_cast<uint64_t>(h);
  std::string texto;
  int32_t n = 0;
  for (; m != 0 || n < 3; m /= 10, ++n) {
    if (n == 2) texto.insert(0, 1, ',');
    if (n >= 5 && (n - 5) % 3 == 0) texto.insert(0, 1, '.');
    texto.insert(0, 1, static_cast<char>('0' + m % 10));
  }
  if (h < 0) texto.insert(0, 1, '-');
  return RellenoPlano(texto, n, relleno, ancho);
}

inline std::string DoubleATextoPlano(double valor) {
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
    char buffer[320];
    const auto fin =
        std::to_chars(buffer, buffer + sizeof buffer, entero, std::chars_format::fixed, 0).ptr;
    texto.append(buffer, fin);
  }
  texto += ',';
  while (fraccion > 0) {
    fraccion = detail::ComoDouble(fraccion * 10.0);
    const double digito = std::floor(fraccion);
    texto += static_cast<char>('0' + static_cast<int>(digito));
    fraccion -= digito;
  }
  return texto;
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_ESCRITURA_PLANA_H_
