// moneda/include/moneda/ordinales.h: ordinal numbers in Spanish words and abbreviated, as
// contracts, deeds and forms write them ("la cl\xE1usula vig\xE9sima primera", "el tercer piso",
// "21.\xBA").
//
// The forms and capitals are today's words' (palabras.h): Genero::masculino_completo alone
// ("primero", "tercero"), Genero::masculino before a masculine noun, with the apocope of one and
// three ("primer", "tercer"), Genero::femenino ("primera"); Mayusculas::ninguna, ::primera,
// ::todas, the upper case keeping the accents ("VIG\xC9SIMA"). A value of either type outside the
// named ones reads as the first. Windows-1252 bytes, words joined by single blanks, none at the
// ends.
//
// The words follow ICU4C's Spanish spell-out (%spellout-ordinal-masculine, -feminine and
// -masculine-adjective): every ordinal of the tens and hundreds ("vig\xE9simo", "cent\xE9simo"),
// 13 to 19 in one word ("decimotercero", "decimoctava"), and a count before mil\xE9simo,
// millon\xE9simo, billon\xE9simo in today's masculine cardinal words, apart ("dos mil\xE9simo",
// "veinti\xFAn mil\xE9simo"; the Academia also writes them in one word, "dosmil\xE9simo"). Where
// this differs from ICU, on purpose:
//  - 11 and 12 are "und\xE9cimo" and "duod\xE9cimo" in every form; ICU writes "decimoprimero" and
//    "decimosegundo" but before a noun. The Real Academia takes both, and prefers these;
//  - 800 is "octingent\xE9simo", the Academia's word; ICU writes "octing\xE9simo";
//  - a million and a billion alone are "millon\xE9simo" and "billon\xE9simo", as "mil\xE9simo";
//    ICU writes "un millon\xE9simo";
//  - from 10^18 on the words go on with "trillon\xE9simo"; ICU writes the digits there;
//  - no soft hyphen: ICU puts U+00AD inside some hundreds of a count ("nove\xAD" "cientos");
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
//   OrdinalEnPalabras(21, Genero::femenino) == "vig\xE9sima primera"
//   OrdinalEnPalabras(3) == "tercero"     OrdinalEnPalabras(3, Genero::masculino) == "tercer"
//   OrdinalEnPalabras(13, Genero::masculino) == "decimotercer"
//   OrdinalEnPalabras(11) == "und\xE9" "cimo"
//   OrdinalEnPalabras(18, Genero::femenino) == "decimoctava"
//   OrdinalEnPalabras(100) == "cent\xE9simo"
//   OrdinalEnPalabras(2345) ==
//       "dos mil\xE9simo tricent\xE9simo cuadrag\xE9simo quinto"
//   OrdinalEnPalabras(1000000) == "millon\xE9simo"
//   OrdinalEnPalabras(21, Genero::femenino, Mayusculas::todas) == "VIG\xC9SIMA PRIMERA"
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
// separator, a full stop and the word's last letters, \xBA (masculine) or \xAA (feminine) and
// "er" for the apocope of one and three. The empty text for 0 and below.
//   OrdinalAbreviado(1) == "1.\xBA"     OrdinalAbreviado(1, Genero::femenino) == "1.\xAA"
//   OrdinalAbreviado(21, Genero::masculino) == "21.er"
//   OrdinalAbreviado(22, Genero::masculino) == "22.\xBA"
//   OrdinalAbreviado(1500) == "1500.\xBA"     OrdinalAbreviado(0) == ""
[[nodiscard]] MONEDA_API std::string OrdinalAbreviado(int64_t valor,
                                                      Genero genero = Genero::masculino_completo);
template <std::same_as<char> Caracter>
std::string OrdinalAbreviado(Caracter, Genero = {}) = delete;

// NumeroAOrdinal()
//
// The ordinal of `valor` in lower-case words, by a gender code of NumeroALetras() (letras.h):
// kGeneroMasculino before a noun ("tercer"), kGeneroFemenino, kGeneroMasculinoCompleto alone
// ("tercero"); OrdinalEnPalabras() with GeneroDeCodigo(genero).
//   NumeroAOrdinal(3, kGeneroMasculino) == "tercer"
//   NumeroAOrdinal(21, kGeneroFemenino) == "vig\xE9sima primera"
//   NumeroAOrdinal(100, kGeneroMasculinoCompleto) == "cent\xE9simo"
[[nodiscard]] MONEDA_API std::string NumeroAOrdinal(int64_t valor, int32_t genero);
template <std::same_as<char> Caracter>
std::string NumeroAOrdinal(Caracter, int32_t) = delete;  // a character is not a number

}  // namespace moneda

#endif  // MONEDA_ORDINALES_H_
