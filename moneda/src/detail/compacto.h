// moneda/src/detail/compacto.h: an identifier read as its letters and digits, the separators of
// kSeparadores between them passed over. Internal to the library: shared by the EU VAT number,
// the CUPS and the cadastral reference, which people write in groups.
#ifndef MONEDA_DETAIL_COMPACTO_H_
#define MONEDA_DETAIL_COMPACTO_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "detail/separadores.h"  // EsSeparador

namespace moneda::detail {

// The byte that stands for the letter Ñ in a compacted text: the cadastral reference writes it,
// and UTF-8 takes two bytes for it ("Ñ", "ñ").
inline constexpr char kEnie = '\x01';
inline constexpr std::string_view kEnieUtf8 = "Ñ";

// Each byte as a compacted text keeps it: digits as they are, ASCII letters in upper case; the
// separators are passed over (kPasa) and any other byte is a character no identifier here takes
// (kOtro).
inline constexpr char kPasa = '\x02';
inline constexpr char kOtro = '\0';
inline constexpr std::array<char, 256> kCompacto = [] {
  std::array<char, 256> tabla{};
  for (char c = '0'; c <= '9'; ++c) tabla[static_cast<unsigned char>(c)] = c;
  for (char c = 'A'; c <= 'Z'; ++c) {
    tabla[static_cast<unsigned char>(c)] = c;
    tabla[static_cast<unsigned char>(c - 'A' + 'a')] = c;
  }
  for (std::size_t b = 0; b < 256; ++b) {
    if (EsSeparador(static_cast<char>(b))) tabla[b] = kPasa;
  }
  return tabla;
}();

// What reading found: a character no identifier here takes, or the count of letters and digits
// (all of them counted; the first `N` - 1 kept in their places, the last place holding one of
// those after them).
struct Compacto {
  bool caracter;
  std::size_t largo;
};

// Reads `texto` into `salida`: its letters in upper case and its digits, the separators passed
// over; with `con_enie`, "Ñ" and "ñ" too, each kept as kEnie. The reading goes on past `N`
// characters, so that a stray character anywhere is found before the count is judged.
//
// Branch-free over the text: each byte is written where the next kept one goes (a separator is
// then overwritten), past `N` - 1 into the last place, and a stray byte only noted (and kept, as
// kOtro); with `con_enie` a text with one is read again byte by byte for its Ñ, counting up to the
// first stray byte that is none.
template <std::size_t N>
Compacto LeerCompacto(std::string_view texto, std::array<char, N>& salida, bool con_enie) {
  std::size_t largo = 0;
  bool otro = false;
  for (const char b : texto) {
    const char c = kCompacto[static_cast<unsigned char>(b)];
    otro |= c == kOtro;
    salida[largo < N ? largo : N - 1] = c;
    largo += c != kPasa ? 1 : 0;
  }
  if (!otro) return {false, largo};
  if (!con_enie) return {true, largo};  // the stray bytes counted and kept too, as kOtro
  largo = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    char c = kCompacto[static_cast<unsigned char>(texto[i])];
    if (c == kPasa) continue;
    if (c == kOtro) {
      // Ñ is C3 91 and ñ C3 B1 in UTF-8.
      if (!con_enie || texto[i] != '\xC3' || i + 1 == texto.size() ||
          (texto[i + 1] != '\x91' && texto[i + 1] != '\xB1')) {
        return {true, largo};
      }
      c = kEnie;
      ++i;
    }
    if (largo < N) salida[largo] = c;
    ++largo;
  }
  return {false, largo};
}

constexpr bool EsLetra(char c) {
  return c >= 'A' && c <= 'Z';
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_COMPACTO_H_
