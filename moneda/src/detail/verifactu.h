// moneda/src/detail/verifactu.h: the helpers the invoicing records' fingerprints
// (verifactu.cpp) and the reader of their files (registros.cpp) share.
#ifndef MONEDA_DETAIL_VERIFACTU_H_
#define MONEDA_DETAIL_VERIFACTU_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/ole_date_time.h"  // COleDateTime

namespace moneda::detail {

// The text without its leading and trailing blanks (' ' and tabs): the values the fingerprint
// takes.
[[nodiscard]] std::string_view Recortado(std::string_view texto);

// The characters of a well-formed UTF-8 text, or -1 when it is not well-formed (a stray
// continuation byte, an overlong form, a surrogate, a code point past U+10FFFF, a cut sequence).
[[nodiscard]] int64_t CaracteresUtf8(std::string_view texto);

// A date as DD-MM-AAAA and an amount of hundredths with a point and two decimals ("-0.05"), at
// the end of `texto`: the fingerprint's forms, which the QR code's URL repeats.
void EscribirFecha(std::string& texto, const COleDateTime& fecha);
void EscribirImporte(std::string& texto, int64_t centesimas);

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_VERIFACTU_H_
