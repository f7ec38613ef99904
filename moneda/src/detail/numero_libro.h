// moneda/src/detail/numero_libro.h: the book-number check on a path of the caller's choice.
// Internal to the library: ValidarNumeroLibro() and ExaminarNumeroLibro() take the fastest path the
// build knows (kCaminoCompilado); these entries let the tests and fuzz targets hold every path
// the processor runs equal to the plain check.
#ifndef MONEDA_DETAIL_NUMERO_LIBRO_H_
#define MONEDA_DETAIL_NUMERO_LIBRO_H_

#include <string_view>

#include "detail/empaque.h"  // Camino
#include "moneda/numero_libro.h"

namespace moneda::detail {

// The digits summed the plain way (kPlano) or 16 bytes at a time with SSE2 (kSse2, kSsse3).
[[nodiscard]] bool ValidarNumeroLibro(std::string_view texto, Camino camino);
[[nodiscard]] VeredictoLibro ExaminarNumeroLibro(std::string_view texto, Camino camino);

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_NUMERO_LIBRO_H_
