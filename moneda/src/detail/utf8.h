// moneda/src/detail/utf8.h: the UTF-8 bridge's entries on a given path (empaque.h), for the tests
// and fuzz targets that hold every path the processor runs equal to the plain conversion.
#ifndef MONEDA_DETAIL_UTF8_H_
#define MONEDA_DETAIL_UTF8_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "detail/empaque.h"  // Camino

namespace moneda::detail {

// Utf8DesdeWindows1252() on `camino`.
[[nodiscard]] std::string Utf8DesdeWindows1252(std::string_view texto, Camino camino);

// `utf8` into `ansi` on `camino`: -1, or the offset of the first sequence that does not convert
// (then `ansi` holds the text before it). PrimerErrorUtf8() is this; Windows1252DesdeUtf8() is this
// < 0.
[[nodiscard]] int64_t DeUtf8(std::string_view utf8, std::string& ansi, Camino camino);

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_UTF8_H_
