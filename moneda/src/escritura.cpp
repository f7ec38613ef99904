// moneda/src/escritura.cpp: numbers written as Spanish-style text.
#include "moneda/escritura.h"

#include <array>
#include <charconv>  // std::to_chars
#include <cmath>     // std::isinf, std::isnan, std::modf
#include <cstddef>
#include <cstring>  // std::memcpy
#include <string_view>

#include "detail/cifras_double.h"
#include "detail/como_double.h"
#include "detail/magnitud.h"
#include "detail/rodear.h"

namespace moneda {
namespace {

// Three digits and the '.' before them, for each group value 0 to 999: ".000" to ".999".
constexpr auto kGrupos = [] {
  std::array<std::array<char, 4>, 1000> grupos{};
  for (std::size_t g = 0; g < grupos.size(); ++g) {
    grupos[g] = {'.', static_cast<char>('0' + g / 100), static_cast<char>('0' + g / 10 % 10),
                 static_cast<char>('0' + g % 10)};
  }
  return grupos;
}();

// Writes a text right to left into a buffer large enough for any 64-bit figure.
class Cifras {
 public:
  void Poner(char c) { buffer_[--inicio_] = c; }

  // The last `bytes` (1 to 4) of the group of `valor`'s last three digits, ".ddd": the whole group
  // is stored in front, in one store, and the start moves back over `bytes` of it; returns
  // valor / 1000.
  uint64_t PonerGrupo(uint64_t valor, int bytes = 4) {
    std::memcpy(buffer_ + inicio_ - 4, kGrupos[static_cast<std::size_t>(valor % 1000)].data(), 4);
    inicio_ -= bytes;
    return valor / 1000;
  }

  // Every digit of `valor`, at least one ("0"), three at a time; returns how many.
  int32_t PonerNumero(uint64_t valor) {
    int32_t n = 0;
    for (; valor >= 1000; n += 3) valor = PonerGrupo(valor, 3);
    const int cifras = valor >= 100 ? 3 : valor >= 10 ? 2 : 1;
    PonerGrupo(valor, cifras);
    return n + cifras;
  }

  // Every digit of `valor`, at least one, with a '.' between groups of three, up to `grupos`
  // groups from the right (the digits beyond them run on); returns how many digits.
  static constexpr int32_t kTodos = 7;  // more groups than a 64-bit value has
  int32_t PonerAgrupado(uint64_t valor, int32_t grupos) {
    int32_t n = 0;
    for (; valor >= 1000 && n < 3 * grupos; n += 3) valor = PonerGrupo(valor);
    return n + PonerNumero(valor);
  }

  std::string_view Texto() const {
    return std::string_view(buffer_ + inicio_, static_cast<std::size_t>(kTamano - inicio_));
  }

 private:
  static constexpr int kTamano = 48;  // 20 digits, 7 separators, a sign, and room to spare
  char buffer_[kTamano];
  int inicio_ = kTamano;
};

// `texto` with the '*' fill in front when `relleno` is 0 and the digit count `n` fits the width;
// built once, at its size.
std::string ConRelleno(std::string_view texto, int32_t n, int32_t relleno, int32_t ancho) {
  if (relleno != 0 || n > ancho) return std::string(texto);
  const auto asteriscos = static_cast<std::size_t>(int64_t{ancho} - n + 1);
  return detail::Rodear(asteriscos, texto, 0, '*');
}

// `valor` rounded to a whole number, halves away from zero, as std::round does: the truncated
// value and the exact difference to it decide, with no call into the maths library.
// |valor| < 2^63.
int64_t Redondear(double valor) {
  const auto truncado = static_cast<int64_t>(valor);
  const double resto = valor - static_cast<double>(truncado);  // exact
  return truncado + (resto >= 0.5 ? 1 : 0) - (resto <= -0.5 ? 1 : 0);
}

}  // namespace

namespace clasico {

std::string FormatearEntero(int64_t valor, int32_t relleno, int32_t ancho) {
  // The '.' goes before the 4th, 7th, 10th and 13th digits only: four groups at most.
  Cifras cifras;
  const int32_t n = cifras.PonerAgrupado(detail::Magnitud(valor), 4);
  if (valor < 0) cifras.Poner('-');
  return ConRelleno(cifras.Texto(), valor == 0 ? 0 : n, relleno, ancho);
}

std::string FormatearEntero(int32_t valor, int32_t relleno, int32_t ancho) {
  return FormatearEntero(int64_t{valor}, relleno, ancho);
}

std::string FormatearImporte(double importe, int32_t relleno, int32_t ancho) {
  const double centesimas = detail::ComoDouble(importe * 100.0);
  // Exactly the range of int64_t, -2^63 included; written so that a NaN fails too. From 2^52 on
  // every double is whole, so the rounding cannot leave the range.
  if (!(centesimas >= -0x1p63 && centesimas < 0x1p63)) return "";
  return FormatearCentesimas(Redondear(centesimas), relleno, ancho);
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
  // Each product by 10 is exact or rounded: at most 1074 digits.
  while (fraccion > 0) texto += static_cast<char>('0' + detail::SiguienteCifra(fraccion));
  return texto;
}

}  // namespace clasico

std::string FormatearCentesimas(int64_t centesimas, int32_t relleno, int32_t ancho) {
  const uint64_t m = detail::Magnitud(centesimas);
  Cifras cifras;
  static_cast<void>(cifras.PonerGrupo(m % 100, 2));  // the hundredths, "dd"
  cifras.Poner(',');
  // At least "0,dd": three digits.
  const int32_t n = 2 + cifras.PonerAgrupado(m / 100, Cifras::kTodos);
  if (centesimas < 0) cifras.Poner('-');
  return ConRelleno(cifras.Texto(), n, relleno, ancho);
}

}  // namespace moneda
