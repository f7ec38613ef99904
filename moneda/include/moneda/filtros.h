// moneda/include/moneda/filtros.h: character filters that clean a text before it is read as a
// number or a code.
//
// Characters are single bytes compared by exact value: no case folding, no locale. Bytes above
// 127 (accented letters in Windows-1252) are ordinary characters and never digits.
//
// On x86 the filters go a block at a time, the 32-bit Windows release too (it is built with SSE2):
// 32 bytes on the processors that have AVX2, their kept bytes packed by byte shuffles, 16 on the
// others, packed by a byte shuffle on the processors that have SSSE3 and by SSE2's shifts on the
// rest; the processor is asked once per process. Other processors go a byte at a time. Every path
// gives the same results. QuitarCaracteres classifies in vector registers sets of up to eight
// distinct characters, and larger sets a byte at a time.
#ifndef MONEDA_FILTROS_H_
#define MONEDA_FILTROS_H_

#include <string>
#include <string_view>

#include "moneda/api.h"

namespace moneda {

// The separators: hyphen, slash, underscore, comma, full stop and blank. The book-number, CIF and
// Social Security checks set them aside, and every identifier's verdict (moneda/veredicto.h)
// passes over them wherever they stand.
inline constexpr char kSeparadores[] = "-/_,. ";

}  // namespace moneda

namespace moneda::clasico {

// SoloDigitos()
//
// Keeps the digits '0'-'9' and the blank, in their order; drops everything else.
//   SoloDigitos("ISBN 0-306-40615-2") == " 0306406152"
//   SoloDigitos("-/_,. ") == " "
[[nodiscard]] MONEDA_API std::string SoloDigitos(std::string_view texto);

// SinDigitos()
//
// Removes every digit and every blank: keeps exactly what SoloDigitos() drops.
//   SinDigitos("Calle 12, 3º B") == "Calle,ºB"      SinDigitos("12 34") == ""
[[nodiscard]] MONEDA_API std::string SinDigitos(std::string_view texto);

// QuitarCaracteres()
//
// Removes from `texto` every character that occurs in the set `caracteres` (set first, text
// second). An empty set leaves the text unchanged. Case-sensitive.
//   QuitarCaracteres("-/_,. ", "0-306/40615.2") == "0306406152"
//   QuitarCaracteres("x", "xX") == "X"
[[nodiscard]] MONEDA_API std::string QuitarCaracteres(std::string_view caracteres,
                                                      std::string_view texto);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::QuitarCaracteres;
using clasico::SinDigitos;
using clasico::SoloDigitos;

}  // namespace moneda

#endif  // MONEDA_FILTROS_H_
