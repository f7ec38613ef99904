// moneda/include/moneda/cif.h: the tax code of Spanish companies and other entities (CIF).
//
// A CIF has nine characters once its separators ("-/_,. ") are removed: the letter of the kind of
// entity, seven digits, and a control character. The control is a digit, or for the kinds P and X
// a capital letter 'A' to 'J'.
#ifndef MONEDA_CIF_H_
#define MONEDA_CIF_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/api.h"

namespace moneda::clasico {

// TipoEntidadCIF()
//
// The kind of entity that a CIF's first letter stands for, lower case taken as capital. K, L and
// M give the empty text; any other character, digits and bytes above 127 included, gives
// "Error en primera letra". The texts are Windows-1252 and keep their original spelling (shown
// here through Utf8DesdeWindows1252(), moneda/utf8.h).
//   Utf8DesdeWindows1252(TipoEntidadCIF('A')) == "Sociedad Anónima"
//   Utf8DesdeWindows1252(TipoEntidadCIF('a')) == "Sociedad Anónima"
//   TipoEntidadCIF('B') == "Sociedad de Responsabiliad Limitada"
//   TipoEntidadCIF('x') == "Extrangero Ver NIE"       TipoEntidadCIF('K') == ""
//   TipoEntidadCIF('Z') == "Error en primera letra"
//   TipoEntidadCIF('1') == "Error en primera letra"
[[nodiscard]] MONEDA_API std::string TipoEntidadCIF(char letra);

// CIFValido()
//
// 1 when the control character is right, 0 otherwise. Separators are removed first; the first
// character is not examined except to choose the letter form (P, X in either case); Q, S, N, W
// and every other first character take the digit form.
//   CIFValido("A12345674") == 1       CIFValido("A-1234567-4") == 1     CIFValido("b12345674") == 1
//   CIFValido("P1234567D") == 1       CIFValido("x1234567D") == 1       CIFValido("B00000000") == 1
//   CIFValido("A12345675") == 0       (wrong control digit)
//   CIFValido("P1234567d") == 0       (the control letter must be a capital)
//   CIFValido("Q1234567D") == 0       (Q takes the digit form: "Q12345674" == 1)
//   CIFValido("A1234567") == 0        (eight characters)
//   CIFValido("A123456O4") == 0       (a letter O among the digits)
[[nodiscard]] MONEDA_API int32_t CIFValido(std::string_view cif);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::CIFValido;
using clasico::TipoEntidadCIF;

}  // namespace moneda

#endif  // MONEDA_CIF_H_
