// moneda/fuzz/textos_currency_fuzz.cpp: TextoACurrency and ParseCurrency on arbitrary text.
//
// TextoACurrency always gives a valid amount, the one of its three written steps (tests/referencia,
// for short texts); COleCurrency::ParseCurrency accepts exactly its
// grammar (an optional '-', digits, an optional ',' and digits, one digit at least) within the
// count's range, to the nearest ten-thousandth, and reads back what it writes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "moneda/ole_currency.h"
#include "moneda/textos_currency.h"
#include "referencia/textos_currency_plano.h"

namespace {

bool EsCifra(char c) {
  return c >= '0' && c <= '9';
}

// The count that `texto` stands for by the grammar, worked out on the digit strings; false when
// the text is outside the grammar or the count beyond INT64_MAX in magnitude.
bool CuentaEsperada(const std::string& texto, int64_t& cuenta) {
  size_t i = texto.starts_with('-') ? 1 : 0;
  const bool negativo = i == 1;
  const size_t coma = texto.find(',', i);
  const std::string entero = texto.substr(i, coma == std::string::npos ? coma : coma - i);
  const std::string fraccion = coma == std::string::npos ? "" : texto.substr(coma + 1);
  if (entero.empty() && fraccion.empty()) return false;
  for (const char c : entero + fraccion) {
    if (!EsCifra(c)) return false;
  }
  const size_t significativo = entero.find_first_not_of('0');
  const std::string unidades =
      significativo == std::string::npos ? "" : entero.substr(significativo);
  if (unidades.size() > 15) return false;
  uint64_t magnitud = 0;
  for (const char c : unidades + (fraccion + "0000").substr(0, 4)) {
    magnitud = magnitud * 10 + static_cast<uint64_t>(c - '0');
  }
  if (fraccion.size() > 4 && fraccion[4] >= '5') ++magnitud;
  if (magnitud > static_cast<uint64_t>(INT64_MAX)) return false;
  cuenta = negativo ? -static_cast<int64_t>(magnitud) : static_cast<int64_t>(magnitud);
  return true;
}

// The count written in the grammar: "-" when negative, the units, ',' and four decimals.
std::string Escribir(int64_t cuenta) {
  const uint64_t magnitud =
      cuenta < 0 ? 0 - static_cast<uint64_t>(cuenta) : static_cast<uint64_t>(cuenta);
  const std::string diezmilesimas = std::to_string(magnitud % 10000 + 10000).substr(1);
  return (cuenta < 0 ? "-" : "") + std::to_string(magnitud / 10000) + "," + diezmilesimas;
}

// ParseCurrency() against the grammar, and its own text read back.
void ComprobarLectura(const std::string& texto) {
  moneda::COleCurrency importe(1, 0);
  int64_t esperada = 0;
  const bool valido = CuentaEsperada(texto, esperada);
  fuzz::Exigir(importe.ParseCurrency(texto) == valido);
  fuzz::Exigir(importe.m_cur == (valido ? esperada : 0));
  fuzz::Exigir(importe.GetStatus() ==
               (valido ? moneda::COleCurrency::valid : moneda::COleCurrency::invalid));
  if (valido) {
    moneda::COleCurrency releido;
    fuzz::Exigir(releido.ParseCurrency(Escribir(importe.m_cur)) && releido.m_cur == importe.m_cur);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  const std::string texto(reinterpret_cast<const char*>(datos), tamano);
  const moneda::COleCurrency importe = moneda::TextoACurrency(texto);
  fuzz::Exigir(importe.GetStatus() == moneda::COleCurrency::valid);
  if (tamano <= 256) {
    fuzz::Exigir(importe.m_cur == moneda::referencia::TextoACurrencyPlano(texto).m_cur);
  }
  ComprobarLectura(texto);

  // The same bytes as a text of digits, commas and minus signs, mostly near the grammar.
  std::string cifras;
  cifras.reserve(tamano);
  for (size_t i = 0; i < tamano; ++i) cifras += "0123456789012345,-"[datos[i] % 18];
  ComprobarLectura(cifras);

  // The same bytes as an amount as usually written, "1.234,56", the one TextoACurrency reads in
  // a single pass, with now and then a byte that turns it to the rules.
  std::string importe_escrito;
  for (size_t i = 0; i < tamano && i < 40; ++i) importe_escrito += "0123456789.,-"[datos[i] % 13];
  if (tamano <= 256) {
    fuzz::Exigir(moneda::TextoACurrency(importe_escrito).m_cur ==
                 moneda::referencia::TextoACurrencyPlano(importe_escrito).m_cur);
  }
  return 0;
}
