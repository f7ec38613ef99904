// moneda/include/moneda/letras.h: whole numbers in Spanish words.
//
// Every word is written with one blank in front, so the text always begins with a blank and the
// words join by plain concatenation. The words come out in the order millions, thousands,
// hundreds, tens, " y", units; " y" stands only between a tens word and a units word. Accented
// letters are single Windows-1252 bytes (0xE9 and 0xF3) and keep their case.
//
// The gender and case codes are ints; the names below are the ones to call with. Any other gender
// code gives the feminine hundreds and no word at all for a final 1 or 21; any other case code
// acts as kCasoTalCual.
//
// The texts of 0 to 999 for each gender and case are tables built at compile time (about 300 KB of
// read-only data); a number is a few of them joined, with one allocation.
#ifndef MONEDA_LETRAS_H_
#define MONEDA_LETRAS_H_

#include <concepts>  // std::same_as
#include <cstdint>
#include <string>

#include "moneda/api.h"

namespace moneda::clasico {

// Gender codes.
inline constexpr int32_t kGeneroMasculino = 0;  // shortened before a noun: " Un", " Veintiun"
inline constexpr int32_t kGeneroFemenino = 1;   // " Una", " Veintiuna", " Doscientas"
inline constexpr int32_t kGeneroMasculinoCompleto = 2;  // " Uno", " Veintiuno"

// Case codes. kCasoTalCual writes the words as they are spelt: each capitalised, except " y" and
// the counts of millions and of thousands, which come in lower case.
inline constexpr int32_t kCasoMayusculas = 0;  // the whole text in upper case
inline constexpr int32_t kCasoMinusculas = 1;  // the whole text in lower case
inline constexpr int32_t kCasoTalCual = 2;

// NumeroALetras()
//
// The magnitude of `valor` in words; no sign word is ever written.
//   NumeroALetras(int64_t{2345}, kGeneroMasculino, kCasoTalCual) ==
//       " dos Mil Trescientos Cuarenta y Cinco"
//   NumeroALetras(int64_t{2001}, kGeneroFemenino, kCasoTalCual) == " dos Mil Una"
//   NumeroALetras(int64_t{0}, kGeneroMasculino, kCasoMayusculas) == " CERO"
//   Utf8DesdeWindows1252(NumeroALetras(int64_t{1000000}, kGeneroMasculino, kCasoTalCual)) ==
//       " Un Milllón"  (three l; Windows-1252, shown in UTF-8)
//   NumeroALetras(int64_t{21000000}, kGeneroFemenino, kCasoTalCual) == " veintiun Millones"
//       (the count is masculine)
// From 10^12 up the count of millions is itself written with millions:
//   NumeroALetras(int64_t{2000000000000}, kGeneroMasculino, kCasoTalCual) ==
//       " dos millones Millones"
// INT64_MIN has no positive counterpart and gives the empty text.
// The 32-bit overload widens `valor` with its sign and gives the same text.
[[nodiscard]] MONEDA_API std::string NumeroALetras(int64_t valor, int32_t genero, int32_t caso);
[[nodiscard]] MONEDA_API std::string NumeroALetras(int32_t valor, int32_t genero, int32_t caso);
// A character is not a number: NumeroALetras('5', ...) would write 53 in words.
template <std::same_as<char> Caracter>
std::string NumeroALetras(Caracter, int32_t, int32_t) = delete;

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::kCasoMayusculas;
using clasico::kCasoMinusculas;
using clasico::kCasoTalCual;
using clasico::kGeneroFemenino;
using clasico::kGeneroMasculino;
using clasico::kGeneroMasculinoCompleto;
using clasico::NumeroALetras;

}  // namespace moneda

#endif  // MONEDA_LETRAS_H_
