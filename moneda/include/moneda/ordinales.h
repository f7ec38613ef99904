// moneda/include/moneda/ordinales.h: ordinal numbers in Spanish words and abbreviated, as
// contracts, deeds and forms write them ("la cláusula vigésima primera", "el tercer piso",
// "21.º").
//
// The forms and capitals are today's words' (palabras.h): Genero::masculino_completo alone
// ("primero", "tercero"), Genero::masculino before a masculine noun, with the apocope of one and
// three ("primer", "tercer"), Genero::femenino ("primera"); Mayusculas::ninguna, ::primera,
// ::todas, the upper case keeping the accents ("VIGÉSIMA"). A value of either type outside the
// named ones reads as the first. UTF-8, words joined by single blanks, none at the ends.
//
// The words follow ICU4C's Spanish spell-out (%spellout-ordinal-masculine, -feminine and
// -masculine-adjective): every ordinal of the tens and hundreds ("vigésimo", "centésimo"),
// 13 to 19 in one word ("decimotercero", "decimoctava"). Where this differs from ICU, on purpose:
//  - a count before milésimo, millonésimo, billonésimo and trillonésimo is written with it in one
//    word, in today's masculine cardinal words without blanks or accents, by the Real Academia's
//    rule: "dosmilésimo", "tresmilésimo", "veintiunmilésimo", "cuatrocientosmilésimo" (ICU
//    writes them apart: "dos milésimo", "veintiún milésimo");
//  - 11 and 12 are "undécimo" and "duodécimo" in every form; ICU writes "decimoprimero" and
//    "decimosegundo" but before a noun. The Real Academia takes both, and prefers these;
//  - 800 is "octingentésimo", the Academia's word; ICU writes "octingésimo";
//  - a million and a billion alone are "millonésimo" and "billonésimo", as "milésimo";
//    ICU writes "un millonésimo";
//  - from 10^18 on the words go on with "trillonésimo"; ICU writes the digits there;
//  - no soft hyphen: ICU puts U+00AD inside some hundreds of a count ("nove", U+00AD, "cientos");
//  - 0 and the negative values have no ordinal: the empty text (ICU writes "cero" and "menos").
#ifndef MONEDA_ORDINALES_H_
#define MONEDA_ORDINALES_H_

#include <concepts>  // std::same_as
#include <cstdint>
#include <string>

#include "moneda/api.h"
#include "moneda/palabras.h"  // Genero, Mayusculas, GeneroDeCodigo

namespace moneda {

// OrdinalEnPalabras()
//
// The ordinal of `valor`, 1 or more, in words; the empty text for 0 and below.
//   OrdinalEnPalabras(21, Genero::femenino) == "vigésima primera"
//   OrdinalEnPalabras(3) == "tercero"     OrdinalEnPalabras(3, Genero::masculino) == "tercer"
//   OrdinalEnPalabras(13, Genero::masculino) == "decimotercer"
//   OrdinalEnPalabras(11) == "undécimo"
//   OrdinalEnPalabras(18, Genero::femenino) == "decimoctava"
//   OrdinalEnPalabras(100) == "centésimo"
//   OrdinalEnPalabras(2345) ==
//       "dosmilésimo tricentésimo cuadragésimo quinto"
//   OrdinalEnPalabras(21000) == "veintiunmilésimo"
//   OrdinalEnPalabras(3000000, Genero::femenino) == "tresmillonésima"
//   OrdinalEnPalabras(1000000) == "millonésimo"
//   OrdinalEnPalabras(21, Genero::femenino, Mayusculas::todas) == "VIGÉSIMA PRIMERA"
//   OrdinalEnPalabras(1, Genero::femenino, Mayusculas::primera) == "Primera"
//   OrdinalEnPalabras(0) == ""     OrdinalEnPalabras(-3) == ""
[[nodiscard]] MONEDA_API std::string OrdinalEnPalabras(int64_t valor,
                                                       Genero genero = Genero::masculino_completo,
                                                       Mayusculas mayusculas = Mayusculas::ninguna);
// A character is not a number: OrdinalEnPalabras('5') would write the 53rd.
template <std::same_as<char> Caracter>
std::string OrdinalEnPalabras(Caracter, Genero = {}, Mayusculas = {}) = delete;

// OrdinalAbreviado()
//
// The abbreviation of the ordinal of `valor`, 1 or more: its digits, with no thousands
// separator, a full stop and the word's last letters, º (masculine) or ª (feminine) and
// "er" for the apocope of one and three. The empty text for 0 and below.
//   OrdinalAbreviado(1) == "1.º"     OrdinalAbreviado(1, Genero::femenino) == "1.ª"
//   OrdinalAbreviado(21, Genero::masculino) == "21.er"
//   OrdinalAbreviado(22, Genero::masculino) == "22.º"
//   OrdinalAbreviado(1500) == "1500.º"     OrdinalAbreviado(0) == ""
[[nodiscard]] MONEDA_API std::string OrdinalAbreviado(int64_t valor,
                                                      Genero genero = Genero::masculino_completo);
template <std::same_as<char> Caracter>
std::string OrdinalAbreviado(Caracter, Genero = {}) = delete;

// NumeroAOrdinal(), kept for one release: OrdinalEnPalabras() with GeneroDeCodigo(genero) says
// the same in today's grammar.
[[deprecated(
    "use OrdinalEnPalabras(valor, GeneroDeCodigo(genero))")]] [[nodiscard]] MONEDA_API std::string
NumeroAOrdinal(int64_t valor, int32_t genero);

}  // namespace moneda

#endif  // MONEDA_ORDINALES_H_
