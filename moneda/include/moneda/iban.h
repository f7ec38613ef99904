// moneda/include/moneda/iban.h: the International Bank Account Number (IBAN, ISO 13616), and the
// Spanish one built from a bank account code (CCC, moneda/cuenta.h).
//
// An IBAN is the country's two letters, two check digits and the country's account number
// (BBAN), letters and digits, its length fixed for each country by the IBAN registry. The check
// digits make the whole pass ISO 7064 mod-97-10: with the first four characters moved to the end
// and each letter replaced by two digits (A = 10, ..., Z = 35), the number leaves remainder 1 when
// divided by 97. A Spanish IBAN has 24 characters, "ES", the check digits and the 20 digits of a
// CCC: ES91 2100 0418 4502 0005 1332. Blanks (' ') anywhere and lower case are accepted on input;
// any other separator is not.
#ifndef MONEDA_IBAN_H_
#define MONEDA_IBAN_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/api.h"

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
//   IBANValido("GB82 WEST 1234 5698 7654 32") == true     (letters in the account number)
//   IBANValido("ES92 2100 0418 4502 0005 1332") == false  (wrong check digits)
//   IBANValido("ES29 2100 0418 4602 0005 1332") == false  (mod 97 right, CCC check digits wrong)
//   IBANValido("ES91 2100 0418 4502 0005 133") == false   (23 characters: Spain has 24)
//   IBANValido("US91 2100 0418 4502 0005 1332") == false  (US is not in the registry)
//   IBANValido("ES91-2100-0418-4502-0005-1332") == false  ('-' is not a blank)
//   IBANValido("IBAN ES91 2100 0418 4502 0005 1332") == false  (no "IBAN" in front)
//   IBANValido("ES00 9348 0309 7488 5760 3941") == false  (the sum passes, but the check digits
//                                                           of this account are 97)
//   IBANValido("ES54 2100 0418 4502 0005 133A") == false  (the sum passes; a letter in a CCC)
[[nodiscard]] MONEDA_API bool IBANValido(std::string_view texto);

// Why a text is not a valid IBAN, in the order the reasons are looked for.
enum class MotivoIBAN : uint8_t {
  valido,
  caracter,  // a character other than a letter, a digit or a blank; or a digit where the
             // country's letters belong, a letter where the check digits or a Spanish account's
             // digits belong
  largo,     // fewer than two characters, more than 34, or not the length of its country
  pais,      // two letters that are no country of the registry
  cuenta,    // a Spanish account (CCC) whose own check digits are wrong: `control` has those
  control,   // wrong check digits: `control` has the right ones
};

// The reason, and the two right check digits where the reason is `cuenta` or `control` ("\0\0"
// otherwise).
struct VeredictoIBAN {
  MotivoIBAN motivo;
  std::array<char, 2> control;

  [[nodiscard]] bool operator==(const VeredictoIBAN&) const = default;
};

// ExaminarIBAN()
//
// The verdict of IBANValido()'s rules on the text, with the reason it fails them. IBANValido() is
// this routine's motivo == valido. A Spanish account is checked before the IBAN's check digits,
// whose right value depends on it.
//   ExaminarIBAN("ES91 2100 0418 4502 0005 1332") == {valido, {'\0', '\0'}}
//   ExaminarIBAN("ES92 2100 0418 4502 0005 1332") == {control, {'9', '1'}}
//   ExaminarIBAN("ES00 9348 0309 7488 5760 3941") == {control, {'9', '7'}}
//   ExaminarIBAN("ES91 2100 0418 4602 0005 1332") == {cuenta, {'4', '5'}}
//   ExaminarIBAN("ES91-2100-0418-4502-0005-1332") == {caracter, {'\0', '\0'}}
//   ExaminarIBAN("ES54 2100 0418 4502 0005 133A") == {caracter, {'\0', '\0'}}
//   ExaminarIBAN("ES12") == {largo, {'\0', '\0'}}     (Spain has 24)
//   ExaminarIBAN("US91 2100 0418 4502 0005 1332") == {pais, {'\0', '\0'}}
[[nodiscard]] MONEDA_API VeredictoIBAN ExaminarIBAN(std::string_view texto);

// IBANDesdeCuenta()
//
// The Spanish IBAN of a CCC, in the electronic form (no blanks): "ES", the two check digits and
// the CCC's 20 digits. Blanks and '-' in the CCC are passed over; the rest must be 20 digits that
// CuentaValida() accepts. The empty text for anything else.
//   IBANDesdeCuenta("2100 0418 45 0200051332") == "ES9121000418450200051332"
//   IBANDesdeCuenta("1234-5678-06-1234567890") == "ES6812345678061234567890"
//   IBANDesdeCuenta("2100 0418 46 0200051332") == ""   (wrong CCC check digits)
//   IBANDesdeCuenta("2100 0418 45 020005133") == ""    (19 digits)
//   IBANDesdeCuenta("2100.0418.45.0200051332") == ""   ('.' is not passed over)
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
