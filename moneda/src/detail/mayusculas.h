// moneda/src/detail/mayusculas.h: the upper case of every Windows-1252 letter, accented ones
// included. Internal to the library: today's words in upper case keep their accents
// ("DIECIS\xC9IS").
#ifndef MONEDA_DETAIL_MAYUSCULAS_H_
#define MONEDA_DETAIL_MAYUSCULAS_H_

namespace moneda::detail {

// The capital of a small letter: 'a'-'z', the accented letters 0xE0-0xFE (0xF7 is the division
// sign), and \x9A, \x9C, \x9E, \xFF, whose capitals lie 16 or 96 bytes lower; any other byte as it
// is, \xDF (sharp s, which has no capital of its own in the code page) and \xB5 (micro) too.
//   MayusculaWindows1252('\xE9') == '\xC9'      MayusculaWindows1252('\xFF') == '\x9F'
constexpr char MayusculaWindows1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b != 0xF7 && b != 0xFF)) {
    return static_cast<char>(b - 0x20);
  }
  if (b == 0x9A || b == 0x9C || b == 0x9E) return static_cast<char>(b - 0x10);
  if (b == 0xFF) return static_cast<char>(0x9F);
  return c;
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_MAYUSCULAS_H_
