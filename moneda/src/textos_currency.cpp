// moneda/src/textos_currency.cpp: Currency values written as Spanish text, rounded, and read back.
#include "moneda/textos_currency.h"

#include <bit>    // std::bit_cast
#include <cmath>  // std::fabs
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "detail/centesimas.h"
#include "detail/cifras_double.h"
#include "detail/magnitud.h"
#include "moneda/division.h"   // RellenarCeros
#include "moneda/escritura.h"  // FormatearEntero, EnteroATexto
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

std::optional<int64_t> Diezmilesimas(double valor) {
  // Units of 2^50 or more are beyond any count (INT64_MAX / 10^4 is below 2^50); so are the
  // infinities and the NaNs.
  const double magnitud = std::fabs(valor);
  if (!(magnitud < 0x1p50)) return std::nullopt;
  uint64_t unidades = 0;
  uint64_t diezmilesimas = 0;
  if (magnitud >= 4.0) {
    // From 4 on the fraction has at most 50 bits, so every product by 10 is exact and the digits
    // written are the double's own: its value times 10^4, rounded, worked out on its bits.
    const uint64_t bits = std::bit_cast<uint64_t>(magnitud);
    const auto desplazamiento = static_cast<int>(1075 - (bits >> 52));  // 3 to 50
    const uint64_t mantisa = (bits & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;
    unidades = mantisa >> desplazamiento;
    const uint64_t fraccion = mantisa & ((uint64_t{1} << desplazamiento) - 1);
    diezmilesimas = (fraccion * 10000 + (uint64_t{1} << (desplazamiento - 1))) >> desplazamiento;
  } else {
    // Below 4 a product can round: the first five digits the rounded products write.
    unidades = static_cast<uint64_t>(magnitud);
    double fraccion = magnitud - static_cast<double>(unidades);  // exact
    uint64_t cinco = 0;
    for (int k = 0; k < 5; ++k)
      cinco = cinco * 10 + static_cast<uint64_t>(SiguienteCifra(fraccion));
    diezmilesimas = (cinco + 5) / 10;
  }
  // Below 2^50 units the product cannot wrap.
  const uint64_t cuenta = unidades * 10000 + diezmilesimas;
  if (cuenta > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
  return valor < 0 ? -static_cast<int64_t>(cuenta) : static_cast<int64_t>(cuenta);
}

}  // namespace detail

namespace clasico {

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
  // The count DoubleATexto() and ParseCurrency() would give, without writing the text.
  COleCurrency importe;
  const std::optional<int64_t> cuenta = detail::Diezmilesimas(NumeroANumeroDoubleEx(texto, 0.0, 0));
  if (cuenta) importe.m_cur = *cuenta;
  return importe;
}

}  // namespace clasico
}  // namespace moneda
