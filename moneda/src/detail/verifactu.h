// moneda/src/detail/verifactu.h: the helpers the invoicing records' fingerprints
// (verifactu.cpp) and the reader of their files (registros.cpp) share.
#ifndef MONEDA_DETAIL_VERIFACTU_H_
#define MONEDA_DETAIL_VERIFACTU_H_

#include <cstdint>
#include <string_view>

namespace moneda::detail {

// The text without its leading and trailing blanks (' ' and tabs): the values the fingerprint
// takes.
[[nodiscard]] std::string_view Recortado(std::string_view texto);

// The characters of a well-formed UTF-8 text, or -1 when it is not well-formed (a stray
// continuation byte, an overlong form, a surrogate, a code point past U+10FFFF, a cut sequence).
[[nodiscard]] int64_t CaracteresUtf8(std::string_view texto);

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_VERIFACTU_H_
