// moneda/include/moneda/iban.h: the International Bank Account Number (IBAN, ISO 13616), and the
// Spanish one built from a bank account code (CCC, moneda/cuenta.h).
//
// An IBAN is the country's two letters, two check digits and the country's account number
// (BBAN), letters and digits, its length fixed for each country by the IBAN registry. The check
// digits make the whole pass ISO 7064 mod-97-10: with the first four characters moved to the end
// and each letter replaced by two digits (A = 10, ..., Z = 35), the number leaves remainder 1 when
// divided by 97. A Spanish IBAN has 24 characters, "ES", the check digits and the 20 digits of a
// CCC: ES91 2100 0418 4502 0005 1332. The separators of kSeparadores (moneda/filtros.h) anywhere
// and lower case are accepted on input.
#ifndef MONEDA_IBAN_H_
#define MONEDA_IBAN_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/api.h"
#include "moneda/veredicto.h"  // Motivo

namespace moneda {

// IBANValido()
//
// true for the IBAN of a country in the registry: that country's length, letters and digits
// only, check digits from 02 to 98 (the only ones the rule gives) and remainder 1 by mod-97-10.
// For "ES" the 20 characters after the check digits must also be digits and a CCC that
// CuentaValida() accepts. The places of letters and digits inside other countries' account
// numbers are not checked, nor any national check digits but Spain's.
//   IBANValido("ES91 2100 0418 4502 0005 1332") == true
//   IBANValido("es91210004184502 00051332") == true       (blanks anywhere, lower case)
//   IBANValido("ES91-2100-0418-4502-0005-1332") == true   (any separator)
//   IBANValido("GB82 WEST 1234 5698 7654 32") == true     (letters in the account number)
//   IBANValido("ES92 2100 0418 4502 0005 1332") == false  (wrong check digits)
//   IBANValido("ES29 2100 0418 4602 0005 1332") == false  (mod 97 right, CCC check digits wrong)
//   IBANValido("ES91 2100 0418 4502 0005 133") == false   (23 characters: Spain has 24)
//   IBANValido("US91 2100 0418 4502 0005 1332") == false  (US is not in the registry)
//   IBANValido("IBAN ES91 2100 0418 4502 0005 1332") == false  (no "IBAN" in front)
//   IBANValido("ES00 9348 0309 7488 5760 3941") == false  (the sum passes, but the check digits
//                                                           of this account are 97)
//   IBANValido("ES54 2100 0418 4502 0005 133A") == false  (the sum passes; a letter in a CCC)
[[nodiscard]] MONEDA_API bool IBANValido(std::string_view texto);

// The reason (moneda/veredicto.h); where it is `control`, the two right digits and where they go
// in the IBAN's electronic form: kLugarControlIBAN for the IBAN's own check digits,
// kLugarControlCuenta for those of a Spanish account (CCC) inside it, which are looked at first
// ("\0\0" and 0 otherwise). The
// reasons:
//  - caracter: a character other than a letter, a digit or a separator;
//  - largo: more than 34 characters, a length no country has, or not the length of the country
//    its two letters name;
//  - forma: two first characters that name no country of the registry, check digits that are
//    not digits, a letter in a Spanish account;
//  - control: wrong check digits, of the Spanish account or of the IBAN.
struct VeredictoIBAN {
  Motivo motivo;
  std::array<char, 2> control;
  uint8_t lugar;

  [[nodiscard]] bool operator==(const VeredictoIBAN&) const = default;
};
inline constexpr uint8_t kLugarControlIBAN = 2;     // after the country's letters
inline constexpr uint8_t kLugarControlCuenta = 12;  // after "ES", 2 digits, bank and office

// ExaminarIBAN()
//
// The verdict of IBANValido()'s rules on the text, with the reason it fails them. IBANValido() is
// this routine's motivo == valido.
//   ExaminarIBAN("ES91 2100 0418 4502 0005 1332") == {valido, {'\0', '\0'}, 0}
//   ExaminarIBAN("ES92 2100 0418 4502 0005 1332") == {control, {'9', '1'}, kLugarControlIBAN}
//   ExaminarIBAN("ES00 9348 0309 7488 5760 3941") == {control, {'9', '7'}, kLugarControlIBAN}
//   ExaminarIBAN("ES91 2100 0418 4602 0005 1332") == {control, {'4', '5'}, kLugarControlCuenta}
//   ExaminarIBAN("ES91*2100*0418*4502*0005*1332") == {caracter, {'\0', '\0'}, 0}
//   ExaminarIBAN("ES12") == {largo, {'\0', '\0'}, 0}     (Spain has 24)
//   ExaminarIBAN("US91 2100 0418 4502 0005 1332") == {forma, {'\0', '\0'}, 0}  (US: no country)
//   ExaminarIBAN("ES54 2100 0418 4502 0005 133A") == {forma, {'\0', '\0'}, 0}
[[nodiscard]] MONEDA_API VeredictoIBAN ExaminarIBAN(std::string_view texto);

// The former name of the reasons, kept for one release: pais is now forma, and cuenta control
// with `lugar` kLugarControlCuenta.
using MotivoIBAN [[deprecated("use moneda::Motivo (moneda/veredicto.h)")]] = Motivo;

// IBANDesdeCuenta()
//
// The Spanish IBAN of a CCC, in the electronic form (no blanks): "ES", the two check digits and
// the CCC's 20 digits. Separators in the CCC are passed over; the rest must be 20 digits that
// CuentaValida() accepts. The empty text for anything else.
//   IBANDesdeCuenta("2100 0418 45 0200051332") == "ES9121000418450200051332"
//   IBANDesdeCuenta("1234-5678-06-1234567890") == "ES6812345678061234567890"
//   IBANDesdeCuenta("2100 0418 46 0200051332") == ""   (wrong CCC check digits)
//   IBANDesdeCuenta("2100 0418 45 020005133") == ""    (19 digits)
//   IBANDesdeCuenta("2100.0418.45.0200051332") == "ES9121000418450200051332"
[[nodiscard]] MONEDA_API std::string IBANDesdeCuenta(std::string_view ccc);

// CuentaDesdeIBAN()
//
// The 20 digits of the CCC inside a Spanish IBAN that IBANValido() accepts; the empty text for
// any other text, a valid IBAN of another country included.
//   CuentaDesdeIBAN("ES91 2100 0418 4502 0005 1332") == "21000418450200051332"
//   CuentaDesdeIBAN("DE89 3704 0044 0532 0130 00") == ""
//   CuentaDesdeIBAN("ES92 2100 0418 4502 0005 1332") == ""
[[nodiscard]] MONEDA_API std::string CuentaDesdeIBAN(std::string_view iban);

// FormatearIBAN()
//
// An IBAN that IBANValido() accepts in the printed form: capitals in groups of four separated by
// one blank, the last group shorter when the length is not a multiple of four. The empty text
// for a text that is not a valid IBAN.
//   FormatearIBAN("es9121000418450200051332") == "ES91 2100 0418 4502 0005 1332"
//   FormatearIBAN("GB82WEST12345698765432") == "GB82 WEST 1234 5698 7654 32"
//   FormatearIBAN("NO93 8601 1117 947") == "NO93 8601 1117 947"
//   FormatearIBAN("ES92 2100 0418 4502 0005 1332") == ""
[[nodiscard]] MONEDA_API std::string FormatearIBAN(std::string_view iban);

}  // namespace moneda

#endif  // MONEDA_IBAN_H_
