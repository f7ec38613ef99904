// moneda/src/ole_currency.cpp: COleCurrency, a portable Currency value.
#include "moneda/ole_currency.h"

#include <cstdint>
#include <string_view>

#include "detail/ascii.h"  // EsDigito
#include "detail/magnitud.h"

namespace moneda {
namespace {

constexpr uint64_t kCuentaMaxima = INT64_MAX;
constexpr uint64_t kUnidadesMaximas = kCuentaMaxima / 10000;

// A refused result: status invalid with the given count.
COleCurrency Rechazado(int64_t cuenta) {
  COleCurrency resultado;
  resultado.m_cur = cuenta;
  resultado.SetStatus(COleCurrency::invalid);
  return resultado;
}

uint64_t Cifra(char c) {
  return static_cast<uint64_t>(c - '0');
}

}  // namespace

COleCurrency::COleCurrency(int32_t unidades, int32_t diezmilesimas)
    : m_cur(int64_t{unidades} * 10000 + diezmilesimas) {}

COleCurrency COleCurrency::operator*(int32_t factor) const {
  if (m_status != valid) return *this;
  // On the magnitudes, whose product is checked against the room on its side of zero: 2^63 for a
  // negative product, 2^63 - 1 for a positive one.
  const bool negativo = (m_cur < 0) != (factor < 0);
  const uint64_t a = detail::Magnitud(m_cur);
  const uint64_t b = detail::Magnitud(factor);
  const uint64_t limite = negativo ? kCuentaMaxima + 1 : kCuentaMaxima;
  if (b != 0 && a > limite / b) return Rechazado(negativo ? INT64_MIN : INT64_MAX);
  const uint64_t producto = a * b;
  COleCurrency resultado;
  resultado.m_cur = static_cast<int64_t>(negativo ? 0 - producto : producto);
  return resultado;
}

COleCurrency COleCurrency::operator/(int32_t divisor) const {
  if (m_status != valid) return *this;
  if (divisor == 0) return Rechazado(0);
  if (m_cur == INT64_MIN && divisor == -1) return Rechazado(INT64_MAX);
  COleCurrency resultado;
  resultado.m_cur = m_cur / divisor;
  return resultado;
}

bool COleCurrency::ParseCurrency(std::string_view texto) {
  m_cur = 0;
  m_status = invalid;
  const size_t fin = texto.size();
  const bool negativo = fin > 0 && texto[0] == '-';
  size_t i = negativo ? 1 : 0;
  bool hay_cifra = false;

  // Whole digits; past the largest count's units the value no longer matters, only the syntax.
  uint64_t unidades = 0;
  for (; i < fin && detail::EsDigito(texto[i]); ++i) {
    hay_cifra = true;
    if (unidades <= kUnidadesMaximas) unidades = unidades * 10 + Cifra(texto[i]);
  }

  // Fraction: the first five digits, padded with zeros, decide the nearest ten-thousandth.
  uint64_t cinco_cifras = 0;
  int32_t leidas = 0;
  if (i < fin && texto[i] == ',') {
    for (++i; i < fin && detail::EsDigito(texto[i]); ++i) {
      hay_cifra = true;
      if (leidas < 5) {
        cinco_cifras = cinco_cifras * 10 + Cifra(texto[i]);
        ++leidas;
      }
    }
  }
  if (!hay_cifra || i != fin || unidades > kUnidadesMaximas) return false;
  for (; leidas < 5; ++leidas) cinco_cifras *= 10;

  const uint64_t cuenta = unidades * 10000 + (cinco_cifras + 5) / 10;
  if (cuenta > kCuentaMaxima) return false;
  m_cur = negativo ? -static_cast<int64_t>(cuenta) : static_cast<int64_t>(cuenta);
  m_status = valid;
  return true;
}

}  // namespace moneda
