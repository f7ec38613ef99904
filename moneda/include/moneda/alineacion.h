// moneda/include/moneda/alineacion.h: a text laid out in a fixed number of positions, filled with
// blanks.
//
// Widths and counts are signed 32-bit; one of 0 or less asks for no characters, so every result is
// exactly max(ancho, 0) characters long. A text longer than the width is cut to it.
//
// A wider result is built in one allocation of its own size. The library throws nothing of its
// own, but a width the machine cannot give (near INT32_MAX in a 32-bit process) surfaces as the
// standard library's exception for it, std::bad_alloc or std::length_error.
#ifndef MONEDA_ALINEACION_H_
#define MONEDA_ALINEACION_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/api.h"

namespace moneda::clasico {

// AlinearIzquierda()
//
// The text with blanks on its right up to `ancho`; a longer text keeps its first characters.
//   AlinearIzquierda("abc", 5) == "abc  "     AlinearIzquierda("abcdef", 4) == "abcd"
//   AlinearIzquierda("abc", 0) == ""          AlinearIzquierda("abc", -2) == ""
[[nodiscard]] MONEDA_API std::string AlinearIzquierda(std::string_view texto, int32_t ancho);

// AlinearDerecha()
//
// The text with blanks on its left up to `ancho`; a longer text keeps its last characters.
//   AlinearDerecha("abc", 5) == "  abc"       AlinearDerecha("abcdef", 4) == "cdef"
//   AlinearDerecha("abc", -1) == ""
[[nodiscard]] MONEDA_API std::string AlinearDerecha(std::string_view texto, int32_t ancho);

// Centrar()
//
// The text between blanks up to `ancho`, the odd blank on the right; a longer text is cut as
// AlinearIzquierda() cuts it.
//   Centrar("ab", 7) == "  ab   "      Centrar("ab", 6) == "  ab  "
//   Centrar("", 3) == "   "            Centrar("abcdef", 4) == "abcd"
[[nodiscard]] MONEDA_API std::string Centrar(std::string_view texto, int32_t ancho);

// Blancos()
//
// `n` blanks.
//   Blancos(3) == "   "      Blancos(0) == ""      Blancos(-1) == ""
[[nodiscard]] MONEDA_API std::string Blancos(int32_t n);

// Espacios()
//
// The same as Blancos(): `n` blanks.
//   Espacios(3) == "   "     Espacios(-1) == ""
[[nodiscard]] MONEDA_API std::string Espacios(int32_t n);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::AlinearDerecha;
using clasico::AlinearIzquierda;
using clasico::Blancos;
using clasico::Centrar;
using clasico::Espacios;

}  // namespace moneda

#endif  // MONEDA_ALINEACION_H_
