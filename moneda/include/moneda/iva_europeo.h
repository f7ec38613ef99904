// moneda/include/moneda/iva_europeo.h: the VAT number of a customer in another EU member state,
// as an intra-Community invoice must carry it (UTF-8).
//
// A VAT number is the country's two-letter prefix and the number that country gives: every member
// state (Greece as EL, not GR) and Northern Ireland (XI, by the United Kingdom's rules). Each
// country has its own lengths, places of letters and digits and check characters; the Spanish one
// is the NIF (moneda/nif.h), whose rule is written there once. People write the number in groups
// and in lower case: every routine here passes over the separators of kSeparadores
// (moneda/filtros.h: "-/_,. ") between any two characters, prefix included, and reads letters of
// either case.
//
// The check is of the number's form and control only: whether the number is registered is what
// the EU's online VIES service says, and nothing here asks it.
//
// The reasons of a verdict (moneda/veredicto.h), in their order:
//   caracter: a character other than a letter, a digit or a separator;
//   largo:    fewer than two characters after the prefix or more than thirteen (no country's
//             number has them), or a count the country's numbers do not have;
//   forma:    a prefix that is no country's here, or letters and digits out of the country's
//             places (a German number beginning 0, an Italian tax office that does not exist, a
//             date of birth that is no day);
//   control:  a wrong check character; the verdict carries the right one where one exists, in
//             its country's place (the French key is the first two digits, the Dutch check the
//             ninth) and, where a country has two rules, by the older (a French key in digits,
//             a Dutch citizen's number, a Bulgarian's EGN where its date reads).
//
// Where the rules come from: each country's published rule, as python-stdnum's eu.vat writes
// them (Debian's python3-stdnum, compared with this library on its examples and on random
// numbers). The differences are choices:
//   - separators: kSeparadores between any characters in every country, and no other (stdnum takes
//     a different set per country, ':' in some, and the prefix only as the first two characters);
//   - GR is no prefix here (stdnum takes it for EL); ES numbers follow the NIF's own rule of which
//     entities write their control as a letter and which as a digit (stdnum takes either for
//     every entity); the old Irish numbers with '+' or '*' in the second place are not read (they
//     are no characters of this family).
#ifndef MONEDA_IVA_EUROPEO_H_
#define MONEDA_IVA_EUROPEO_H_

#include <string>
#include <string_view>

#include "moneda/api.h"
#include "moneda/veredicto.h"

namespace moneda {

// The reason, and where it is `control` the right check characters (one or two; empty where no
// check character would make the number valid, such as a Danish number whose sum needs a ten).
struct VeredictoIVA {
  Motivo motivo;
  std::string control;

  [[nodiscard]] bool operator==(const VeredictoIVA&) const = default;
};

// ExaminarIVA()
//
// The verdict on a VAT number, its reasons looked for in the order of moneda/veredicto.h.
//   ExaminarIVA("FR 61 954 506 077") == {valido, ""}
//   ExaminarIVA("de136695976") == {valido, ""}
//   ExaminarIVA("ES B-58378431") == {valido, ""}       (the NIF B58378431)
//   ExaminarIVA("DE136695978") == {control, "6"}
//   ExaminarIVA("FR 62 954 506 077") == {control, "61"} (the key of SIREN 954 506 077)
//   ExaminarIVA("FR 61 954 506 078") == {control, ""}   (the SIREN's own Luhn digit is wrong:
//                                                        no key mends it)
//   ExaminarIVA("ES54362315A") == {control, "K"}       (the DNI letter of 54362315)
//   ExaminarIVA("DE 136*695 976") == {caracter, ""}
//   ExaminarIVA("DE13669597") == {largo, ""}            (Germany's numbers have nine digits)
//   ExaminarIVA("GR094259216") == {forma, ""}           (Greece's prefix is EL)
//   ExaminarIVA("DE036695976") == {forma, ""}           (no German number begins 0)
[[nodiscard]] MONEDA_API VeredictoIVA ExaminarIVA(std::string_view texto);

// IVAValido()
//
// true where ExaminarIVA() says valido.
//   IVAValido("ATU13585627") == true       IVAValido("EL 094259216") == true
//   IVAValido("NL004495445B01") == true    IVAValido("XI 980 7806 84") == true
//   IVAValido("ATU13585626") == false      (wrong check digit: 7)
[[nodiscard]] MONEDA_API bool IVAValido(std::string_view texto);

// PaisIVA()
//
// The name in Spanish of the country whose prefix the text begins with, valid number or not; the
// empty text for a prefix that is none.
//   PaisIVA("nl004495445B01") == "Países Bajos"    PaisIVA("EL 094259216") == "Grecia"
//   PaisIVA("XI980780684") == "Irlanda del Norte"   PaisIVA("US123") == ""
[[nodiscard]] MONEDA_API std::string PaisIVA(std::string_view texto);

// CompactarIVA()
//
// A valid VAT number as it is written on an invoice and in VIES: the prefix and the number in
// capitals with no separator, a Belgian number of nine digits with its 0 in front, a Greek one of
// eight with its 0, a Dutch one with the zeros its nine digits begin with. The empty text for a
// text that is not a valid number. This is also the printed form: the member states print the
// number in one piece.
//   CompactarIVA("BE 428759497") == "BE0428759497"
//   CompactarIVA("Fr 40 303 265 045") == "FR40303265045"
//   CompactarIVA("NL4495445B01") == "NL004495445B01"
//   CompactarIVA("BE431150351") == ""   (wrong check digits)
[[nodiscard]] MONEDA_API std::string CompactarIVA(std::string_view texto);

}  // namespace moneda

#endif  // MONEDA_IVA_EUROPEO_H_
