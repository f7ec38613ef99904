// moneda/src/detail/numero_libro.h: the book-number check on a path of the caller's choice.
// Internal to the library: ValidarNumeroLibro() and ExaminarNumeroLibro() take SSE2's path on a
// typed number and the fastest path the processor runs on a longer text; these entries let the
// tests and fuzz targets hold every path the processor runs equal to the plain check.
#ifndef MONEDA_DETAIL_NUMERO_LIBRO_H_
#define MONEDA_DETAIL_NUMERO_LIBRO_H_

#include <string>
#include <string_view>

#include "detail/empaque.h"  // Camino
#include "moneda/numero_libro.h"

namespace moneda::detail {

// The digits summed the plain way (kPlano), 16 bytes at a time with SSE2 (kSse2, kSsse3), or
// from sixteen bytes on 32 at a time with AVX2 (kAvx2).
[[nodiscard]] bool ValidarNumeroLibro(std::string_view texto, Camino camino);
[[nodiscard]] VeredictoLibro ExaminarNumeroLibro(std::string_view texto, Camino camino);

// The characters of a book number as the check reads them: its digits, every other character
// passed over, and an 'X' (in capitals) when the text ends in one, separators aside; at most 14,
// enough to tell the ten- and thirteen-digit forms from any other count. The forms and the group
// read the number through this, so a text the check calls valid always has them.
[[nodiscard]] std::string CaracteresLibro(std::string_view texto);

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_NUMERO_LIBRO_H_
