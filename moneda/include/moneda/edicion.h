// moneda/include/moneda/edicion.h: replacement of the first occurrence of a text or a character,
// and a capital first letter.
//
// Characters are single bytes compared by exact value, case included. Upper-casing changes only
// 'a'-'z': accented letters, the n with tilde (0xF1) and every other byte stay as they are.
#ifndef MONEDA_EDICION_H_
#define MONEDA_EDICION_H_

#include <string>
#include <string_view>

#include "moneda/api.h"

namespace moneda::clasico {

// ReemplazarTexto()
//
// `texto` with the first occurrence of `buscado` replaced by `nuevo`, or unchanged when there is
// none; `nuevo` is not searched again. An empty `buscado` is found at the start. The search takes
// time in proportion to the two lengths, whatever the texts.
//   ReemplazarTexto("a-b-c", "-", "+") == "a+b-c"     ReemplazarTexto("abc", "", "X") == "Xabc"
//   ReemplazarTexto("aaa", "a", "aa") == "aaaa"       ReemplazarTexto("Abc", "a", "x") == "Abc"
[[nodiscard]] MONEDA_API std::string ReemplazarTexto(std::string_view texto,
                                                     std::string_view buscado,
                                                     std::string_view nuevo);

// ReemplazarCaracter()
//
// ReemplazarTexto() with one-character texts; the character '\0' stands for the empty text, so a
// `viejo` of '\0' puts `nuevo` in front and a `nuevo` of '\0' removes the first `viejo`.
//   ReemplazarCaracter("1.234.567", '.', ',') == "1,234.567"
//   ReemplazarCaracter("abc", '\0', 'x') == "xabc"     ReemplazarCaracter("abc", 'b', '\0') == "ac"
[[nodiscard]] MONEDA_API std::string ReemplazarCaracter(std::string_view texto, char viejo,
                                                        char nuevo);

// PrimeraMayuscula()
//
// The first character upper-cased, the rest unchanged.
// An accented first letter (a byte above 127) keeps its case.
//   PrimeraMayuscula("jose") == "Jose"     PrimeraMayuscula("1a") == "1a"
//   PrimeraMayuscula("") == ""
[[nodiscard]] MONEDA_API std::string PrimeraMayuscula(std::string_view texto);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::PrimeraMayuscula;
using clasico::ReemplazarCaracter;
using clasico::ReemplazarTexto;

}  // namespace moneda

#endif  // MONEDA_EDICION_H_
