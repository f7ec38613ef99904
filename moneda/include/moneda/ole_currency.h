// moneda/include/moneda/ole_currency.h: COleCurrency, a portable Currency value.
//
// An amount held as a signed 64-bit count of ten-thousandths of a unit (`m_cur`), with a status:
// valid, invalid (the result of a failed operation) or null. It offers what the money routines
// need: construction from units and ten-thousandths, multiplication and division by a whole
// number, and a parse from text that always takes the comma as its decimal separator, whatever
// the locale. No operation throws or has undefined behaviour, on any count or operand.
#ifndef MONEDA_OLE_CURRENCY_H_
#define MONEDA_OLE_CURRENCY_H_

#include <cstdint>
#include <string_view>

#include "moneda/api.h"

namespace moneda {

class MONEDA_API COleCurrency {
 public:
  enum CurrencyStatus { valid = 0, invalid = 1, null = 2 };

  // The valid amount 0.
  COleCurrency() = default;

  // COleCurrency(unidades, diezmilesimas)
  //
  // The valid amount unidades * 10000 + diezmilesimas, each part with its own sign.
  //   COleCurrency(12, 3456).m_cur == 123456      COleCurrency(-1, -5000).m_cur == -15000
  //   COleCurrency(1, -1).m_cur == 9999
  COleCurrency(int32_t unidades, int32_t diezmilesimas);

  [[nodiscard]] CurrencyStatus GetStatus() const { return m_status; }
  void SetStatus(CurrencyStatus status) { m_status = status; }

  // operator*(), operator/()
  //
  // The amount times a whole number, and the amount divided by one, keeping whole ten-thousandths
  // and truncating toward zero.
  //   (COleCurrency(1, 0) * 166).m_cur == 1660000     (COleCurrency(1000, 0) / 166).m_cur == 60240
  //   (COleCurrency(-1, 0) / 3).m_cur == -3333
  // An amount that is not valid comes back unchanged, status included. A result beyond the 64-bit
  // count is refused: status invalid, count saturated at INT64_MAX or INT64_MIN by the sign of the
  // true result (INT64_MIN / -1 gives INT64_MAX). Division by 0: status invalid, count 0.
  [[nodiscard]] COleCurrency operator*(int32_t factor) const;
  [[nodiscard]] COleCurrency operator/(int32_t divisor) const;

  // ParseCurrency()
  //
  // Reads an optional '-', the whole digits, and optionally a ',' and the fraction digits, with at
  // least one digit in all; nothing else, not even a blank. The comma is the decimal separator
  // whatever the locale. The count is the one nearest to the number written; an exact half (a
  // fifth decimal of 5 followed by zeros) goes away from zero: "0,03125" reads as 313.
  //   "1234,5678" -> 12345678    "-,5" -> -5000    "3," -> 30000    "0,00004" -> 0
  // On success the amount is set, valid, and the result is true. A text that is not a number, or
  // whose nearest count lies beyond +-922 337 203 685 477,5807 (INT64_MAX ten-thousandths; so
  // "-922337203685477,5808" is refused too), leaves the amount 0, invalid, and gives false.
  [[nodiscard]] bool ParseCurrency(std::string_view texto);

  // The count of ten-thousandths and the status, open to callers as the platform's type has them.
  int64_t m_cur = 0;
  CurrencyStatus m_status = valid;
};

}  // namespace moneda

#endif  // MONEDA_OLE_CURRENCY_H_
