// moneda/include/moneda/currency_letras.h: Currency amounts in Spanish words, as euros and cents.
#ifndef MONEDA_CURRENCY_LETRAS_H_
#define MONEDA_CURRENCY_LETRAS_H_

#include <string>

#include "moneda/api.h"
#include "moneda/ole_currency.h"  // COleCurrency

namespace moneda::clasico {

// CurrencyEnLetras()
//
// The amount rounded to the cent (halves away from zero) in lower-case words, masculine
// shortened, followed by " Euros" and " céntimos" (always plural), in Windows-1252 (shown here
// through Utf8DesdeWindows1252(), moneda/utf8.h); a negative amount starts with "menos " and so has
// two blanks before its first word. Only the count is read, not the status.
//   Utf8DesdeWindows1252(CurrencyEnLetras(COleCurrency(12, 3456))) ==
//       " doce Euros con treinta y cinco céntimos"
//   Utf8DesdeWindows1252(CurrencyEnLetras(COleCurrency(0, -60))) == "menos  un céntimos"
//   CurrencyEnLetras(COleCurrency(21, 0)) == " veintiun Euros"
// An amount that rounds to zero reads "cero Euros", with no sign and no leading blank:
//   CurrencyEnLetras(COleCurrency(0, -40)) == "cero Euros"
[[nodiscard]] MONEDA_API std::string CurrencyEnLetras(COleCurrency importe);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::CurrencyEnLetras;

}  // namespace moneda

#endif  // MONEDA_CURRENCY_LETRAS_H_
