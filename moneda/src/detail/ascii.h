// moneda/src/detail/ascii.h: letter case of the ASCII letters only; bytes above 127 keep their
// case. Internal to the library: shared by the routines that write words, edit texts and read
// codes.
#ifndef MONEDA_DETAIL_ASCII_H_
#define MONEDA_DETAIL_ASCII_H_

#include <algorithm>  // std::all_of
#include <string>
#include <string_view>

#include "moneda/letras.h"  // kCasoMayusculas, kCasoMinusculas

namespace moneda::detail {

constexpr char Mayuscula(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char Minuscula(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool EsDigito(char c) {
  return c >= '0' && c <= '9';
}
// Is every byte a digit '0'-'9'? True for the empty text.
constexpr bool SoloCifras(std::string_view texto) {
  return std::all_of(texto.begin(), texto.end(), EsDigito);
}

// The case codes of the word routines (letras.h): kCasoMayusculas the whole text upper case,
// kCasoMinusculas lower case, any other value leaves the text as it is.
inline std::string AplicarCaso(std::string texto, int caso) {
  if (caso == kCasoMayusculas) {
    for (char& c : texto) c = Mayuscula(c);
  } else if (caso == kCasoMinusculas) {
    for (char& c : texto) c = Minuscula(c);
  }
  return texto;
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_ASCII_H_
