// moneda/src/cmoneda.cpp: CMoneda, an amount of money held as whole euro cents.
#include "moneda/cmoneda.h"

#include <algorithm>  // std::clamp, std::min
#include <charconv>   // std::to_chars
#include <cmath>      // std::modf
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>  // std::move

#include "detail/ascii.h"  // AplicarCaso, EsDigito
#include "detail/como_double.h"
#include "detail/magnitud.h"
#include "moneda/escritura.h"  // FormatearEntero, FormatearImporte
#include "moneda/letras.h"     // NumeroALetras

namespace moneda::clasico {
namespace {

constexpr double kPesetasPorEuro = 166.386;

// The integer part toward zero, plus 1 when the fraction is 0.5 or more. |x| stays far below 2^63.
int64_t Redondear(double x) {
  double entero = 0.0;
  const double fraccion = std::modf(x, &entero);
  return static_cast<int64_t>(entero) + (fraccion >= 0.5 ? 1 : 0);
}

int32_t Saturar(int64_t valor) {
  return static_cast<int32_t>(std::clamp<int64_t>(valor, INT32_MIN, INT32_MAX));
}

// Past this the accumulator of AsignarTexto() stops growing: any amount it stands for is already
// beyond the 32-bit range of cents, and a hundred times it still fits in 64 bits.
constexpr int64_t kTopeAcumulador = 1000000000000;

// A percentage written with five decimals and read back, which rounds it to the cent. The digits
// are those of "%10.5f" in the C locale, whatever the locale: '.' is always the point. The
// blanks "%10.5f" puts in front are left out: AsignarTexto() passes over them. |euros| < 10^7.
CMoneda DesdeCifra(double euros) {
  char cifra[48];
  const auto fin =
      std::to_chars(cifra, cifra + sizeof cifra, euros, std::chars_format::fixed, 5).ptr;
  CMoneda resultado;
  resultado.AsignarTexto(std::string_view(cifra, static_cast<std::size_t>(fin - cifra)));
  return resultado;
}

}  // namespace

double CMoneda::Euros() const {
  return detail::ComoDouble(m_centimos / 100.0);
}

int32_t CMoneda::Pesetas() const {
  return Saturar(PesetasExactas());
}

// Every count of cents fits: at most 2^31 * 1.66386 pesetas.
int64_t CMoneda::PesetasExactas() const {
  return Redondear(detail::ComoDouble(detail::ComoDouble(m_centimos * kPesetasPorEuro) / 100.0));
}

void CMoneda::AsignarPesetas(int32_t pesetas) {
  // At most 2^31 * 100 / 166.386 in magnitude: always a 32-bit count of cents.
  m_centimos = static_cast<int32_t>(
      Redondear(detail::ComoDouble(detail::ComoDouble(pesetas * 100.0) / kPesetasPorEuro)));
}

void CMoneda::AsignarTexto(std::string_view texto) {
  int32_t contador = 5;  // 5 until a separator or an unknown character; counts down to 0 or 5
  int64_t signo = 1;
  int64_t acumulado = 0;
  size_t posicion = 0;
  for (; posicion < texto.size() && contador > 0; ++posicion) {
    const char c = texto[posicion];
    if (c == ',' || c == '.') {
      contador = 3;
    } else if (c == '-') {
      signo = -1;
    } else if (detail::EsDigito(c)) {
      acumulado = std::min(acumulado * 10 + (c - '0'), kTopeAcumulador);
    } else if (c != ' ') {
      contador = 99;
    }
    if (contador != 5) --contador;
  }
  switch (contador) {
    case 5:
    case 2: acumulado *= 100; break;
    case 1: acumulado *= 10; break;
    case 0:
      // The reader stopped two characters after a separator; round on the next one.
      if (posicion < texto.size()) {
        const auto siguiente = static_cast<unsigned char>(texto[posicion]);
        if (siguiente >= 0x35 && siguiente <= 0x7F) ++acumulado;
      }
      break;
    default:
      // An unrecognised character with no separator after it: the digits, unscaled.
      break;
  }
  m_centimos = Saturar(signo * acumulado);
}

std::string CMoneda::EurosEnLetras(int32_t caso) const {
  const uint32_t magnitud = detail::Magnitud(m_centimos);
  std::string texto = m_centimos < 0 ? " Menos" : "";
  texto += NumeroALetras(int64_t{magnitud / 100}, kGeneroMasculino, caso);
  texto += " Euros";
  if (const uint32_t centimos = magnitud % 100; centimos != 0) {
    texto += " con";
    texto += NumeroALetras(static_cast<int32_t>(centimos), kGeneroMasculino, caso);
    texto += " Centimos";
  }
  return detail::AplicarCaso(std::move(texto), caso);
}

std::string CMoneda::PesetasEnLetras(int32_t caso) const {
  const int64_t pesetas = PesetasExactas();
  std::string texto = pesetas < 0 ? " Menos" : "";
  texto += NumeroALetras(pesetas, kGeneroFemenino, caso);
  texto += " Pesetas";
  return detail::AplicarCaso(std::move(texto), caso);
}

std::string CMoneda::FormatearEuros(int32_t relleno, int32_t ancho) const {
  return FormatearImporte(Euros(), relleno, ancho);
}

std::string CMoneda::FormatearPesetas(int32_t relleno, int32_t ancho) const {
  return FormatearEntero(PesetasExactas(), relleno, ancho);
}

CMoneda CMoneda::operator+(const CMoneda& otra) const {
  return CMoneda(Saturar(int64_t{m_centimos} + otra.m_centimos));
}

CMoneda CMoneda::DieciseisPorCiento() const {
  return DesdeCifra(detail::ComoDouble(detail::ComoDouble(Euros() * 16.0) / 100.0));
}

CMoneda CMoneda::MenosQuincePorCiento() const {
  return DesdeCifra(-detail::ComoDouble(detail::ComoDouble(Euros() * 15.0) / 100.0));
}

}  // namespace moneda::clasico
