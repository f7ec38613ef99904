// moneda/src/detail/control_cuenta.h: one check digit of a Spanish bank account code (CCC).
// Internal to the library: shared by the account check and the IBAN check.
#ifndef MONEDA_DETAIL_CONTROL_CUENTA_H_
#define MONEDA_DETAIL_CONTROL_CUENTA_H_

#include <array>
#include <cstdint>
#include <string_view>

namespace moneda::detail {

// Weights from left to right; the first check digit uses the last eight (bank and office).
inline constexpr std::array<int32_t, 10> kPesosCuenta = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};

// The check character of `texto` (at most ten characters), weighed from its end with the last
// weights of the table. Each character weighs its code minus 48, so a non-digit can give a check
// character that is not a digit. Each term lies in [-48 * 10, 207 * 10], so ten of them fit
// easily in 32 bits.
constexpr char CifraControlCuenta(std::string_view texto) {
  int32_t suma = 0;
  std::size_t peso = kPesosCuenta.size() - texto.size();
  for (const char c : texto) suma += (static_cast<unsigned char>(c) - '0') * kPesosCuenta[peso++];
  // suma % 11 keeps the sign of suma: a negative sum gives d from 12 to 21.
  int32_t d = 11 - suma % 11;
  if (d == 10) d = 1;
  if (d == 11) d = 0;
  return static_cast<char>('0' + d);
}

// The two check digits of the twenty digits of a CCC: over bank and office (its first eight),
// then over the account number (its last ten).
constexpr std::array<char, 2> DigitosControlCCC(std::string_view ccc) {
  // Views of fixed size, so that each weighted sum unrolls.
  return {CifraControlCuenta({ccc.data(), 8}), CifraControlCuenta({ccc.data() + 10, 10})};
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_CONTROL_CUENTA_H_
