// moneda/src/currency_letras.cpp: Currency amounts in Spanish words, as euros and cents.
#include "moneda/currency_letras.h"

#include <cstdint>
#include <string>

#include "detail/centesimas.h"
#include "detail/en_windows1252.h"  // En1252
#include "moneda/letras.h"          // NumeroALetras
#include "moneda/ole_currency.h"

namespace moneda::clasico {

// PartirCentesimas splits m_cur into its sign, its whole euros and its cents rounded on the
// ten-thousandths. An amount that rounds to no euros and no cents gives "cero Euros" with no sign.
std::string CurrencyEnLetras(COleCurrency importe) {
  const detail::Centesimas partes = detail::PartirCentesimas(importe.m_cur);
  if (partes.unidades == 0 && partes.centesimas == 0) return "cero Euros";
  std::string texto = partes.negativo ? "menos " : "";
  // With no whole euros only the cents are written, with no " Euros" part. When there are euros
  // and no cents, the text ends after " Euros" without " con".
  if (partes.unidades > 0) {
    texto +=
        NumeroALetras(static_cast<int64_t>(partes.unidades), kGeneroMasculino, kCasoMinusculas);
    texto += " Euros";
    if (partes.centesimas == 0) return texto;
    texto += " con";
  }
  texto +=
      NumeroALetras(static_cast<int32_t>(partes.centesimas), kGeneroMasculino, kCasoMinusculas);
  texto += detail::En1252<" céntimos">();
  return texto;
}

}  // namespace moneda::clasico
