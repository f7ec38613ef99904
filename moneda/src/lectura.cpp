// moneda/src/lectura.cpp: tolerant readers of numbers written the Spanish way.
#include "moneda/lectura.h"

#include <algorithm>  // std::min
#include <bit>        // std::bit_cast
#include <limits>
#include <string_view>
#include <type_traits>  // std::is_floating_point_v

#include "detail/ascii.h"
#include "detail/como_double.h"

namespace moneda {
namespace {

// One digit more: valor * 10 + the digit, each operation of a double rounded as written.
template <typename T>
T AnadirCifra(T valor, char c) {
  if constexpr (std::is_floating_point_v<T>) {
    return detail::ComoDouble(detail::ComoDouble(valor * 10.0) + (c - '0'));
  } else {
    return static_cast<T>(valor * T{10} + static_cast<T>(c - '0'));
  }
}

// Adds the digits of `texto` to `valor` (valor * 10 + digit) up to the first ','; every other
// character is passed over. T is an unsigned type (wrap-around) or double.
template <typename T>
T Escanear(std::string_view texto, T valor) {
  for (const char c : texto) {
    if (c == ',') break;
    if (detail::EsDigito(c)) valor = AnadirCifra(valor, c);
  }
  return valor;
}

// The whole-number readers: only a '-' in the very first position negates.
template <typename T>
T LeerEntero(std::string_view texto) {
  if (texto.empty()) return T{0};
  const T valor = Escanear(texto, T{0});
  return texto.front() == '-' ? static_cast<T>(-valor) : valor;
}

// A number of the expression reader: its digits so far and its decimal counter (0 in the whole
// part; 1 once a ',' is read, plus one per digit after it). 64 bits, so no text can overflow it.
struct Numero {
  double digitos;
  int64_t decimales;
};

constexpr bool EsTerminador(char c) {
  return c == '+' || c == '-' || c == '*' || c == '/' || c == ',';
}

// Reads a stretch of text that holds no terminator into `numero`.
Numero LeerNumero(std::string_view texto, Numero numero) {
  for (const char c : texto) {
    if (detail::EsDigito(c)) {
      numero.digitos = AnadirCifra(numero.digitos, c);
      if (numero.decimales != 0) ++numero.decimales;
    } else if (c == '.') {
      numero.decimales = 0;
    }
  }
  return numero;
}

// The value a number has reached: its digits scaled by its decimals.
double Valor(Numero numero) {
  if (numero.decimales < 1) return numero.digitos;
  const int64_t exponente =
      std::min<int64_t>(numero.decimales - 1, std::numeric_limits<int32_t>::max());
  return detail::ComoDouble(numero.digitos / Potencia(10.0, static_cast<int32_t>(exponente)));
}

double Operar(double izquierda, char operador, double derecha) {
  switch (operador) {
    case '-': return detail::ComoDouble(izquierda - derecha);
    case '*': return detail::ComoDouble(izquierda * derecha);
    case '/': return detail::ComoDouble(izquierda / derecha);
    default: return detail::ComoDouble(izquierda + derecha);  // '+' and ','
  }
}

}  // namespace

int32_t AcumularNumero(std::string_view texto, int32_t valor) {
  return static_cast<int32_t>(Escanear(texto, static_cast<uint32_t>(valor)));
}

int32_t NumeroANumero(std::string_view texto) {
  return static_cast<int32_t>(LeerEntero<uint32_t>(texto));
}

double NumeroANumeroDouble(std::string_view texto) {
  return LeerEntero<double>(texto);
}

int64_t NumeroANumeroInt64(std::string_view texto) {
  return static_cast<int64_t>(LeerEntero<uint64_t>(texto));
}

// The rules read a number, then combine it with the value of everything after the operator or
// comma that ends it: v0 op1 (v1 op2 (v2 ...)). So the text is taken from its right end, one number
// at a time, each read forward from the terminator before it: no recursion, no stack.
double NumeroANumeroDoubleEx(std::string_view s, double acumulado, int32_t decimales) {
  double resultado = 0.0;
  char derecha = '\0';  // the terminator after the current number; '\0' is the end of the text
  std::size_t fin = s.size();
  while (true) {
    std::size_t inicio = fin;
    while (inicio > 0 && !EsTerminador(s[inicio - 1])) --inicio;
    // The first number starts from the caller's values; one after a ',' is a fraction.
    Numero numero{acumulado, decimales};
    if (inicio > 0) numero = {0.0, s[inicio - 1] == ',' ? 1 : 0};
    numero = LeerNumero(s.substr(inicio, fin - inicio), numero);
    // Before a ',' the digits count unscaled; before an operator or the end, scaled.
    const double valor = derecha == ',' ? numero.digitos : Valor(numero);
    resultado = derecha == '\0' ? valor : Operar(valor, derecha, resultado);
    if (inicio == 0) return resultado;
    derecha = s[inicio - 1];
    fin = inicio - 1;
  }
}

double Potencia(double base, int32_t exponente) {
  double resultado = 1.0;
  for (int32_t hechas = 0; hechas < exponente; ++hechas) {
    const double siguiente = detail::ComoDouble(resultado * base);
    // When two more products come back to the same bits (an infinity, a zero, a base of 1 or -1)
    // the rest repeats with period two: finish at once instead of looping up to 2^31 times.
    if (std::bit_cast<uint64_t>(detail::ComoDouble(siguiente * base)) ==
        std::bit_cast<uint64_t>(resultado)) {
      return (exponente - hechas) % 2 == 1 ? siguiente : resultado;
    }
    resultado = siguiente;
  }
  return resultado;
}

}  // namespace moneda
