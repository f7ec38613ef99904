// moneda/include/moneda/blancos.h: blank filters, beside the character filters of moneda/filtros.h.
//
// The blank is ' ' alone: tabs, line ends and other white space are ordinary characters; bytes
// above 127 are never blanks. Each routine is one left-to-right pass with no limit on length, a
// block at a time on x86 as the filters of moneda/filtros.h.
#ifndef MONEDA_BLANCOS_H_
#define MONEDA_BLANCOS_H_

#include <string>
#include <string_view>

#include "moneda/api.h"

namespace moneda::clasico {

// QuitarBlancos()
//
// Removes every blank.
//   QuitarBlancos("  a b  c ") == "abc"      QuitarBlancos("a\tb") == "a\tb"
[[nodiscard]] MONEDA_API std::string QuitarBlancos(std::string_view texto);

// ReducirBlancos()
//
// Each run of blanks becomes one blank, and the blanks at the end of the text go.
//   ReducirBlancos("  a   b  ") == " a b"    ReducirBlancos(" a") == " a"
//   ReducirBlancos("a ") == "a"              ReducirBlancos("   ") == ""
[[nodiscard]] MONEDA_API std::string ReducirBlancos(std::string_view texto);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::QuitarBlancos;
using clasico::ReducirBlancos;

}  // namespace moneda

#endif  // MONEDA_BLANCOS_H_
