// moneda/letras.h: whole numbers in Spanish words.
//
// Every word is written with one blank in front, so the text always begins with a blank and the
// words join by plain concatenation. The words come out in the order millions, thousands,
// hundreds, tens, " y", units; " y" stands only between a tens word and a units word. Accented
// letters are single Windows-1252 bytes (0xE9 and 0xF3) and keep their case.
//
// Gender codes: 0 masculine shortened before a noun (" Un", " Veintiun"), 1 feminine (" Una",
// " Veintiuna", " Doscientas"), 2 masculine full (" Uno", " Veintiuno"). Any other code gives the
// feminine hundreds and no word at all for a final 1 or 21.
//
// Case codes: 0 the whole text in upper case, 1 in lower case, any other value as the words are
// spelt (each capitalised, " y" in lower case), except the counts of millions and of thousands,
// which always come in lower case.
//
// The texts of 0 to 999 for each gender and case are tables built at compile time (about 300 KB of
// read-only data); a number is a few of them joined, with one allocation.
#ifndef MONEDA_LETRAS_H_
#define MONEDA_LETRAS_H_

#include <cstdint>
#include <string>

namespace moneda {

// NumeroALetras()
//
// The magnitude of `valor` in words; no sign word is ever written.
//   NumeroALetras(int64_t{2345}, 0, 2) == " dos Mil Trescientos Cuarenta y Cinco"
//   NumeroALetras(int64_t{2001}, 1, 2) == " dos Mil Una"
//   NumeroALetras(int64_t{0}, 0, 0) == " CERO"
//   NumeroALetras(int64_t{1000000}, 0, 2) == " Un Milll\xF3n"        (three l)
//   NumeroALetras(int64_t{21000000}, 1, 2) == " veintiun Millones"    (the count is masculine)
// From 10^12 up the count of millions is itself written with millions:
//   NumeroALetras(int64_t{2000000000000}, 0, 2) == " dos millones Millones"
// INT64_MIN has no positive counterpart and gives the empty text.
// The 32-bit overload widens `valor` with its sign and gives the same text.
[[nodiscard]] std::string NumeroALetras(int64_t valor, int32_t genero, int32_t caso);
[[nodiscard]] std::string NumeroALetras(int32_t valor, int32_t genero, int32_t caso);

}  // namespace moneda

#endif  // MONEDA_LETRAS_H_
