// moneda/include/moneda/textos_currency.h: Currency values written as Spanish text, rounded, and
// read back.
//
// The amounts are COleCurrency values, counts of ten-thousandths of a unit. The texts put a '.'
// between groups of thousands and a ',' before the two decimals; the hundredths are rounded on the
// last two digits of the count, halves away from zero, and the sign follows the count itself, also
// when the rounded figures come out as zero.
#ifndef MONEDA_TEXTOS_CURRENCY_H_
#define MONEDA_TEXTOS_CURRENCY_H_

#include <string>
#include <string_view>

#include "moneda/api.h"
#include "moneda/ole_currency.h"  // COleCurrency

namespace moneda::clasico {

// CurrencyATexto()
//
// The amount with two decimals. The status is not looked at.
//   CurrencyATexto(COleCurrency(1234, 5678)) == "1.234,57"
//   CurrencyATexto(COleCurrency(1, 9950)) == "2,00"     CurrencyATexto(COleCurrency()) == "0,00"
//   CurrencyATexto(COleCurrency(0, -1)) == "-0,00"
[[nodiscard]] MONEDA_API std::string CurrencyATexto(COleCurrency importe);

// CurrencyEnteroATexto()
//
// The whole units of the amount as CurrencyATexto() would show them: only a fraction that shows
// as 100 hundredths carries into the units. The status is not looked at.
//   CurrencyEnteroATexto(COleCurrency(2, 5000)) == "2"
//   CurrencyEnteroATexto(COleCurrency(2, 9950)) == "3"
//   CurrencyEnteroATexto(COleCurrency(-1234567, 0)) == "-1.234.567"
[[nodiscard]] MONEDA_API std::string CurrencyEnteroATexto(COleCurrency importe);

// EurosAPesetasTexto()
//
// The amount times 166 (the whole number, not the rate 166,386), in whole units: a product whose
// fraction shows as 50 hundredths or more (0,4950 or more) is rounded up, away from zero.
//   EurosAPesetasTexto(COleCurrency(1, 0)) == "166"
//   EurosAPesetasTexto(COleCurrency(6, 100)) == "998"      (997,66 pesetas)
//   EurosAPesetasTexto(COleCurrency(0, 30)) == "1"         (0,4980 pesetas)
// An amount that is not valid, or whose product leaves the 64-bit count (amounts beyond
// 5 556 248 214 972,7565 in magnitude), gives the empty text.
[[nodiscard]] MONEDA_API std::string EurosAPesetasTexto(COleCurrency euros);

// PesetasAEurosTexto()
//
// The amount divided by 166, keeping whole ten-thousandths (truncated toward zero), then written
// as CurrencyATexto() does.
//   PesetasAEurosTexto(COleCurrency(166, 0)) == "1,00"
//   PesetasAEurosTexto(COleCurrency(-1000, 0)) == "-6,02"  (-6,0240)
// An amount that is not valid gives the empty text; the quotient always fits.
[[nodiscard]] MONEDA_API std::string PesetasAEurosTexto(COleCurrency pesetas);

// RedondearCurrency()
//
// The amount rounded to the nearest hundredth, halves away from zero; always valid, whatever the
// status of the amount.
//   RedondearCurrency(COleCurrency(1, 2345)).m_cur == 12300
//   RedondearCurrency(COleCurrency(-1, -2350)).m_cur == -12400
// The whole part is carried on 64 bits, so amounts beyond the 32-bit range of units are rounded
// like any other; the result never leaves the count's range.
[[nodiscard]] MONEDA_API COleCurrency RedondearCurrency(COleCurrency importe);

// TextoACurrency()
//
// A valid amount from a text holding a number or a small calculation, in three steps: the text is
// read into a double as NumeroANumeroDoubleEx() reads it (lectura.h); DoubleATexto() writes that
// double (escritura.h), with the digits its rounded products by 10 give, which are not always the
// double's exact value; COleCurrency::ParseCurrency() takes the count nearest to those digits
// (a fifth decimal of 5 and zeros goes away from zero), the comma being the decimal separator
// whatever the locale.
//   TextoACurrency("1.234,56").m_cur == 12345600    TextoACurrency("100*3").m_cur == 3000000
//   TextoACurrency("0,29").m_cur == 2900            TextoACurrency("-5").m_cur == -50000
// So the count is the one nearest to the written digits, not always to the text's value:
//   TextoACurrency("0,00215").m_cur == 21   (DoubleATexto(0.00215) begins ",0021499")
// The empty text, a text with no digits ("abc"), a result beyond +-922 337 203 685 477,5807 and
// a division by zero ("1/0") all give the valid amount 0.
// The platform's parser could also fail in other ways, which were shown to the user as the notice
// "OleException_IDlg_VC" (aviso.h); ParseCurrency() fails only for the reasons above, so this
// routine never sends a notice.
[[nodiscard]] MONEDA_API COleCurrency TextoACurrency(std::string_view texto);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::CurrencyATexto;
using clasico::CurrencyEnteroATexto;
using clasico::EurosAPesetasTexto;
using clasico::PesetasAEurosTexto;
using clasico::RedondearCurrency;
using clasico::TextoACurrency;

}  // namespace moneda

#endif  // MONEDA_TEXTOS_CURRENCY_H_
