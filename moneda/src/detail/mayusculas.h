// moneda/src/detail/mayusculas.h: the upper case of a UTF-8 text, accented letters included.
// Internal to the library: today's words in upper case keep their accents ("DIECISÉIS").
#ifndef MONEDA_DETAIL_MAYUSCULAS_H_
#define MONEDA_DETAIL_MAYUSCULAS_H_

namespace moneda::detail {

// Puts in upper case, in place, the UTF-8 text from `inicio` to `fin`: 'a'-'z', and the small
// letters of Latin-1 (U+00E0 to U+00FE but U+00F7, the division sign: C3 A0 to C3 BE), whose
// capitals lie 0x20 lower in their second byte. Every other character stays as it is, the sharp
// s and U+00FF (whose capital lies outside Latin-1) too.
//   "diecisé" becomes "DIECISÉ"     "ñ" becomes "Ñ"     "÷" stays "÷"
constexpr void MayusculasUtf8(char* inicio, const char* fin) {
  bool tras_c3 = false;
  for (char* c = inicio; c != fin; ++c) {
    const auto b = static_cast<unsigned char>(*c);
    if ((b >= 'a' && b <= 'z') || (tras_c3 && b >= 0xA0 && b <= 0xBE && b != 0xB7)) {
      *c = static_cast<char>(b - 0x20);
    }
    tras_c3 = b == 0xC3;
  }
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_MAYUSCULAS_H_
