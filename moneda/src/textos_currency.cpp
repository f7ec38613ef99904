// moneda/src/textos_currency.cpp: Currency values written as Spanish text, rounded, and read back.
#include "moneda/textos_currency.h"

#include <cmath>  // std::isfinite
#include <cstdint>
#include <string>

#include "detail/centesimas.h"
#include "detail/magnitud.h"
#include "moneda/division.h"   // RellenarCeros
#include "moneda/escritura.h"  // FormatearEntero, EnteroATexto, DoubleATexto
#include "moneda/lectura.h"    // NumeroANumeroDoubleEx
#include "moneda/ole_currency.h"

namespace moneda {
namespace detail {

Centesimas PartirCentesimas(int64_t cuenta) {
  const uint64_t magnitud = detail::Magnitud(cuenta);
  const auto resto = static_cast<uint32_t>(magnitud % 10000);
  Centesimas partes{cuenta < 0, magnitud / 10000, resto / 100 + (resto % 100 >= 50 ? 1u : 0u)};
  if (partes.centesimas == 100) {
    partes.centesimas = 0;
    ++partes.unidades;
  }
  return partes;
}

}  // namespace detail

namespace {

// The sign and the whole units with their thousands points. Units are at most 2^63 / 10^4 + 1.
std::string TextoUnidades(bool negativo, uint64_t unidades) {
  std::string texto = negativo ? "-" : "";
  texto += FormatearEntero(static_cast<int64_t>(unidades), kSinRelleno, 10);
  return texto;
}

}  // namespace

std::string CurrencyATexto(COleCurrency importe) {
  const detail::Centesimas partes = detail::PartirCentesimas(importe.m_cur);
  std::string texto = TextoUnidades(partes.negativo, partes.unidades);
  texto += ',';
  texto += RellenarCeros(EnteroATexto(static_cast<int32_t>(partes.centesimas)), 2);
  return texto;
}

std::string CurrencyEnteroATexto(COleCurrency importe) {
  const detail::Centesimas partes = detail::PartirCentesimas(importe.m_cur);
  return TextoUnidades(partes.negativo, partes.unidades);
}

std::string EurosAPesetasTexto(COleCurrency euros) {
  if (euros.GetStatus() != COleCurrency::valid) return std::string();
  const COleCurrency pesetas = euros * 166;
  if (pesetas.GetStatus() != COleCurrency::valid) return std::string();
  const detail::Centesimas partes = detail::PartirCentesimas(pesetas.m_cur);
  return TextoUnidades(partes.negativo, partes.unidades + (partes.centesimas >= 50 ? 1 : 0));
}

std::string PesetasAEurosTexto(COleCurrency pesetas) {
  if (pesetas.GetStatus() != COleCurrency::valid) return std::string();
  return CurrencyATexto(pesetas / 166);
}

COleCurrency RedondearCurrency(COleCurrency importe) {
  const detail::Centesimas partes = detail::PartirCentesimas(importe.m_cur);
  // At most 922 337 203 685 477,5800 in magnitude: the rounding never leaves the count's range.
  const auto magnitud = static_cast<int64_t>(partes.unidades * 10000 + partes.centesimas * 100);
  COleCurrency redondeado;
  redondeado.m_cur = partes.negativo ? -magnitud : magnitud;
  return redondeado;
}

COleCurrency TextoACurrency(std::string_view texto) {
  COleCurrency importe;
  if (texto.empty()) return importe;
  const double valor = NumeroANumeroDoubleEx(texto, 0.0, 0);
  if (!std::isfinite(valor) || !importe.ParseCurrency(DoubleATexto(valor))) return COleCurrency();
  return importe;
}

}  // namespace moneda
