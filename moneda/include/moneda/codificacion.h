// moneda/include/moneda/codificacion.h: the link text scrambler, a text and its stored form of
// three printable characters per character.
//
// The application keeps its contact targets only in the stored form and unscrambles one with
// DecodificarTexto() when its button is clicked; CodificarTexto() serves to make those constants.
// The form has no randomness: the same text always gives the same stored form. Group k of the
// stored form (characters 3k, 3k + 1 and 3k + 2) holds, for the plain character c (a signed byte,
// c = 10 * q + r with q and r truncated toward zero):
//   a  = kClave[k % 100] % 90 + 32          depends only on the key text and k
//   c1 = 64 - p + r                          p = kTablaDigitos[(k + a) % 10],
//   c2 = 64 + p + q                          negated when k is even
// so every stored character lies between 32 and 121 and the form is an ordinary string literal.
#ifndef MONEDA_CODIFICACION_H_
#define MONEDA_CODIFICACION_H_

#include <string>
#include <string_view>

#include "moneda/api.h"

namespace moneda::clasico {

// CodificarTexto()
//
// The stored form of `texto`, three times as long; every byte value 0-255 has one.
//   CodificarTexto("") == ""
//   CodificarTexto("Tamsel") == ")IC9CM8MF3>R8IBYAQ"
[[nodiscard]] MONEDA_API std::string CodificarTexto(std::string_view texto);

// DecodificarTexto()
//
// The plain text of a stored form: DecodificarTexto(CodificarTexto(t)) == t for every text t.
//   DecodificarTexto(")IC9CM8MF3>R8IBYAQ") == "Tamsel"
// A trailing incomplete group (one or two characters) is ignored, so the result has length / 3
// characters and nothing outside the text is read:
//   DecodificarTexto(")IC9C") == "T"
// Any other text decodes by the same arithmetic, taken modulo 256; a first character above 127
// (never written by the encoder) uses its negative remainder as the digit offset.
[[nodiscard]] MONEDA_API std::string DecodificarTexto(std::string_view texto);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::CodificarTexto;
using clasico::DecodificarTexto;

}  // namespace moneda

#endif  // MONEDA_CODIFICACION_H_
