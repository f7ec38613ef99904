// moneda/src/detail/clave_codificacion.h: the link text scrambler's key text and digit table.
// Internal to the library: shared by the encoder and the decoder (codificacion.h says how).
#ifndef MONEDA_DETAIL_CLAVE_CODIFICACION_H_
#define MONEDA_DETAIL_CLAVE_CODIFICACION_H_

#include <array>

namespace moneda::detail {

// The key text: lowercase letters and digits; only the first 100 characters are used.
inline constexpr char kClave[] =
    "csrmr92tng2um8sdcxk8bkad0tfq1me1egijn27yaqhi8ld6aexe5ucqcyh60u6kb1v6d6eo43"
    "cyi248kqzlke4jag2k33vp70h3bpuczvw5tedc35x8q2rrsvqqkhn3q88";

// The digit offsets, a permutation of 0-9 shared by the encoder and the decoder.
inline constexpr std::array<int, 10> kTablaDigitos = {8, 5, 0, 9, 7, 3, 6, 1, 4, 2};

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_CLAVE_CODIFICACION_H_
