// moneda/tests/referencia/escritura_plana.h: the number writers written the plain way: one digit at
// a time from the right, each '.' put where the digit count says, the sign and the '*' fill in
// front; and a double's exact decimal digits, worked out on decimal digits. The tests and the
// fuzz target hold FormatearEntero(), FormatearImporte() and DoubleATexto() equal to them.
#ifndef TESTS_REFERENCIA_ESCRITURA_PLANA_H_
#define TESTS_REFERENCIA_ESCRITURA_PLANA_H_

#include <cmath>  // std::fabs, std::frexp, std::isinf, std::isnan, std::ldexp, std::round
#include <cstdint>
#include <string>
#include <vector>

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

// The exact decimal digits of a double, the way DoubleATexto() lays them out ("-12,375", ",5",
// "1024,", "0"): every finite double is a whole number n times 2^e, and for e < 0 that is
// n * 5^-e over 10^-e, worked out on decimal digits. DoubleATexto() takes its digits from
// products by 10 rounded to double, which are exact while the fraction has at most 49 bits below
// the point; the tests and the fuzz target hold the two equal there.
inline std::string DecimalExacto(double valor) {
  if (std::isnan(valor)) return "nan";
  if (std::isinf(valor)) return valor < 0 ? "-inf" : "inf";
  if (valor == 0.0) return "0";
  int exponente = 0;
  auto n = static_cast<uint64_t>(std::ldexp(std::frexp(std::fabs(valor), &exponente), 53));
  exponente -= 53;
  for (; exponente < 0 && n % 2 == 0; ++exponente) n /= 2;
  // The digits of n, least significant first, then multiplied by 2 or by 5 once per power.
  std::vector<uint8_t> cifras;
  for (; n != 0; n /= 10) cifras.push_back(static_cast<uint8_t>(n % 10));
  const auto multiplicar = [&cifras](uint32_t factor) {
    uint32_t llevada = 0;
    for (uint8_t& cifra : cifras) {
      const uint32_t producto = cifra * factor + llevada;
      cifra = static_cast<uint8_t>(producto % 10);
      llevada = producto / 10;
    }
    for (; llevada != 0; llevada /= 10) cifras.push_back(static_cast<uint8_t>(llevada % 10));
  };
  const auto decimales = static_cast<std::size_t>(exponente < 0 ? -exponente : 0);
  for (int i = 0; i < (exponente < 0 ? -exponente : exponente); ++i) {
    multiplicar(exponente < 0 ? 5 : 2);
  }
  if (cifras.size() <= decimales) cifras.resize(decimales + 1, 0);  // a whole part of 0
  std::string texto = valor < 0 ? "-" : "";
  for (std::size_t i = cifras.size(); i-- > decimales;) {
    if (i + 1 == cifras.size() && cifras[i] == 0) continue;  // no whole part is written as ""
    texto += static_cast<char>('0' + cifras[i]);
  }
  texto += ',';
  std::size_t ultima = 0;  // the fraction without its trailing zeros
  while (ultima < decimales && cifras[ultima] == 0) ++ultima;
  for (std::size_t i = decimales; i-- > ultima;) texto += static_cast<char>('0' + cifras[i]);
  return texto;
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_ESCRITURA_PLANA_H_
