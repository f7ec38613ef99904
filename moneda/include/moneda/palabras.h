// moneda/include/moneda/palabras.h: numbers, amounts of euros and of pesetas, and dates in
// words, as today's Spanish writes them.
//
// The classic words (NumeroALetras() in letras.h, CMoneda::EurosEnLetras() and PesetasEnLetras()
// in cmoneda.h, CurrencyEnLetras(), FechaEnLetras()) keep their text byte for byte, quirks
// included, for the callers that print it. The routines here write what a cheque or a contract
// carries today, by the Real Academia Española's rules:
//  - accents where they belong: dieciséis, veintidós, veintitrés, veintiséis,
//    veintiún, millón, céntimo;
//  - the long scale: millón (10^6), billón (10^12) and trillón (10^18), each with its
//    plural; a count of them is masculine before the noun ("veintiún millones");
//  - the apocope before a masculine noun ("veintiún euros") and the agreement before a feminine
//    one ("una peseta", "doscientas mil pesetas"), and "de" before the currency after a round
//    million ("un millón de euros");
//  - the singular for one: "un euro", "un céntimo", "una peseta".
// The words are joined by single blanks, with none at either end, in UTF-8; lower
// case unless asked otherwise, and the upper case keeps the accents ("DIECISÉIS").
//
// The numbers equal ICU4C's Spanish spell-out (%spellout-numbering for Genero::masculino_completo,
// %spellout-cardinal-masculine and -feminine for the others) except where this differs on purpose:
//  - a feminine count of thousands agrees with the noun: "doscientas mil", "veintiuna mil" (ICU
//    writes it masculine, "doscientos mil", "veintiún mil"; the Academia asks for "doscientas
//    mil pesetas" and takes both "veintiuna mil" and "veintiún mil");
//  - from 10^18 on the words go on with trillones; ICU writes the digits there;
//  - no soft hyphen: ICU puts U+00AD inside some hundreds ("seis", U+00AD, "cientos") as a
//  hyphenation
//    hint, which is no letter.
//
// The texts of 0 to 999 are the classic words' compile-time tables, in today's spelling; a number
// is a few of them joined, with one allocation, as in NumeroALetras().
#ifndef MONEDA_PALABRAS_H_
#define MONEDA_PALABRAS_H_

#include <concepts>  // std::same_as
#include <cstdint>
#include <string>

#include "moneda/api.h"
#include "moneda/letras.h"         // kGeneroMasculino, kGeneroFemenino
#include "moneda/ole_date_time.h"  // COleDateTime

namespace moneda {

// The form of one, of twenty-one and of the hundreds, by what follows the number.
enum class Genero : uint8_t {
  masculino_completo,  // alone, as one counts: "uno", "veintiuno", "ciento uno"
  masculino,           // before a masculine noun: "un", "veintiún", "doscientos un"
  femenino,            // before a feminine noun: "una", "veintiuna", "doscientas una"
};

// Which letters are capitals.
enum class Mayusculas : uint8_t {
  ninguna,  // "dieciséis"
  primera,  // "Dieciséis"
  todas,    // "DIECISÉIS"
};
// A value of either type outside the named ones reads as the first: masculino_completo, ninguna.

// GeneroDeCodigo()
//
// The form a gender code of NumeroALetras() (letras.h) names; any other code reads as
// masculino_completo, the code kGeneroMasculinoCompleto's.
//   GeneroDeCodigo(kGeneroMasculino) == Genero::masculino
//   GeneroDeCodigo(kGeneroFemenino) == Genero::femenino
//   GeneroDeCodigo(kGeneroMasculinoCompleto) == Genero::masculino_completo
[[nodiscard]] constexpr Genero GeneroDeCodigo(int32_t codigo) {
  if (codigo == kGeneroMasculino) return Genero::masculino;
  if (codigo == kGeneroFemenino) return Genero::femenino;
  return Genero::masculino_completo;
}

// NumeroEnPalabras()
//
// `valor` in words, with "menos" before a negative value.
//   NumeroEnPalabras(2345) == "dos mil trescientos cuarenta y cinco"
//   NumeroEnPalabras(21) == "veintiuno"
//   NumeroEnPalabras(21, Genero::masculino) == "veintiún"
//   NumeroEnPalabras(201000, Genero::femenino) == "doscientas una mil"
//   NumeroEnPalabras(1000000) == "un millón"   NumeroEnPalabras(1000000000) == "mil millones"
//   NumeroEnPalabras(21000000000000) == "veintiún billones"
//   NumeroEnPalabras(-16, Genero::masculino, Mayusculas::todas) == "MENOS DIECISÉIS"
//   NumeroEnPalabras(0, Genero::femenino, Mayusculas::primera) == "Cero"
// Every 64-bit value has its words, INT64_MIN too:
//   NumeroEnPalabras(INT64_MIN) == "menos nueve trillones doscientos veintitrés mil trescientos
//       setenta y dos billones treinta y seis mil ochocientos cincuenta y cuatro millones
//       setecientos setenta y cinco mil ochocientos ocho" (one line)
[[nodiscard]] MONEDA_API std::string NumeroEnPalabras(int64_t valor,
                                                      Genero genero = Genero::masculino_completo,
                                                      Mayusculas mayusculas = Mayusculas::ninguna);
// A character is not a number: NumeroEnPalabras('5') would write 53 in words.
template <std::same_as<char> Caracter>
std::string NumeroEnPalabras(Caracter, Genero = {}, Mayusculas = {}) = delete;

// EurosEnPalabras()
//
// An amount of whole cents in words: the euros with the masculine apocope, "de" after a round
// million, "euro" or "euros", and unless the cents are 0, "con", the cents and "céntimo" or
// "céntimos"; "menos" before a negative amount. The euros are written even when they are none
// (the one frame "euros con ... céntimos" for every amount). Never through a double: every cent
// is exact.
//   EurosEnPalabras(123456) ==
//       "mil doscientos treinta y cuatro euros con cincuenta y seis céntimos"
//   EurosEnPalabras(2100) == "veintiún euros"
//   EurosEnPalabras(101) == "un euro con un céntimo"
//   EurosEnPalabras(100000000) == "un millón de euros"
//   EurosEnPalabras(100000050) == "un millón de euros con cincuenta céntimos"
//   EurosEnPalabras(-50) == "menos cero euros con cincuenta céntimos"
//   EurosEnPalabras(0) == "cero euros"
//   EurosEnPalabras(2100, Mayusculas::primera) == "Veintiún euros"
[[nodiscard]] MONEDA_API std::string EurosEnPalabras(int64_t centimos,
                                                     Mayusculas mayusculas = Mayusculas::ninguna);

// PesetasEnPalabras()
//
// An amount of whole pesetas in feminine words, "de" after a round million, and "peseta" or
// "pesetas"; "menos" before a negative amount. PesetasDesdeCentimos() (pesetas.h) gives the
// pesetas of an amount in euros.
//   PesetasEnPalabras(1) == "una peseta"        PesetasEnPalabras(21) == "veintiuna pesetas"
//   PesetasEnPalabras(200000) == "doscientas mil pesetas"
//   PesetasEnPalabras(21000000) == "veintiún millones de pesetas"
//   PesetasEnPalabras(-1, Mayusculas::todas) == "MENOS UNA PESETA"
[[nodiscard]] MONEDA_API std::string PesetasEnPalabras(int64_t pesetas,
                                                       Mayusculas mayusculas = Mayusculas::ninguna);

// FechaEnPalabras()
//
// The day as one counts it, "de", the month's name, "de" (the Academia's choice for every year;
// FechaEnLetras() writes "del" after 1999) and the year as one counts it; the empty text for an
// invalid date. The first of the month is "uno", as ICU counts (the Academia also takes "primero").
//   FechaEnPalabras(COleDateTime(2024, 2, 5)) == "cinco de febrero de dos mil veinticuatro"
//   FechaEnPalabras(COleDateTime(2021, 3, 1)) == "uno de marzo de dos mil veintiuno"
//   FechaEnPalabras(COleDateTime(2022, 2, 22), Mayusculas::primera) ==
//       "Veintidós de febrero de dos mil veintidós"
//   FechaEnPalabras(COleDateTime(2001, 2, 29)) == ""
[[nodiscard]] MONEDA_API std::string FechaEnPalabras(COleDateTime fecha,
                                                     Mayusculas mayusculas = Mayusculas::ninguna);

}  // namespace moneda

#endif  // MONEDA_PALABRAS_H_
