// moneda/tests/referencia/nif_plano.h: the tax number rules written the slow, plain way: normalise
// the text into a new string, then read its digits one at a time and apply each kind's rule. The
// tests and the fuzz target hold ClasificarNIF() and LetraNIE() equal to it.
#ifndef TESTS_REFERENCIA_NIF_PLANO_H_
#define TESTS_REFERENCIA_NIF_PLANO_H_

#include <cstdint>
#include <string>

#include "moneda/dni.h"
#include "moneda/nif.h"

namespace moneda::referencia {

// The value of the digits of `t` from `desde` to the end, or -1 when one is not a digit.
inline int32_t CifrasPlano(const std::string& t, std::size_t desde, std::size_t hasta) {
  int32_t valor = 0;
  for (std::size_t i = desde; i < hasta; ++i) {
    if (t[i] < '0' || t[i] > '9') return -1;
    valor = valor * 10 + (t[i] - '0');
  }
  return valor;
}

inline char LetraNIEPlano(const std::string& texto) {
  const std::string t = NormalizarNIF(texto);
  if (t.size() != 8 || (t[0] != 'X' && t[0] != 'Y' && t[0] != 'Z')) return '\0';
  const int32_t numero = CifrasPlano(t, 1, 8);
  return numero < 0 ? '\0' : LetraDNI((t[0] - 'X') * 10'000'000 + numero);
}

inline ClaseNIF ClaseNIFPlano(const std::string& texto) {
  std::string t = NormalizarNIF(texto);
  if (t.size() == 8) t = "0" + t;  // seven digits of a DNI
  if (t.size() != 9) return ClaseNIF::ninguna;
  const int32_t numero = CifrasPlano(t, 1, 8);
  if (numero < 0) return ClaseNIF::ninguna;
  const char primera = t[0];
  const char control = t[8];
  if (primera >= '0' && primera <= '9') {
    return control == LetraDNI((primera - '0') * 10'000'000 + numero) ? ClaseNIF::dni
                                                                      : ClaseNIF::ninguna;
  }
  if (primera == 'X' || primera == 'Y' || primera == 'Z') {
    return control == LetraNIEPlano(t.substr(0, 8)) ? ClaseNIF::nie : ClaseNIF::ninguna;
  }
  if (primera == 'K' || primera == 'L' || primera == 'M') {
    return control == LetraDNI(numero) ? ClaseNIF::klm : ClaseNIF::ninguna;
  }
  int32_t suma = 0;
  for (std::size_t i = 1; i <= 7; ++i) {
    const int32_t cifra = t[i] - '0';
    suma += i % 2 == 1 ? (2 * cifra) / 10 + (2 * cifra) % 10 : cifra;
  }
  const int32_t digito = (10 - suma % 10) % 10;
  const bool letra = control == "JABCDEFGHI"[digito];
  const bool cifra = control == '0' + digito;
  const std::string solo_letra = "NPQRSW";
  const std::string solo_cifra = "ABEH";
  const std::string ambas = "CDFGJUV";
  const bool valido = (solo_letra.find(primera) != std::string::npos && letra) ||
                      (solo_cifra.find(primera) != std::string::npos && cifra) ||
                      (ambas.find(primera) != std::string::npos && (letra || cifra));
  return valido ? ClaseNIF::cif : ClaseNIF::ninguna;
}

}  // namespace moneda::referencia

#endif  // TESTS_REFERENCIA_NIF_PLANO_H_
