// moneda/src/detail/separadores.h: the separators of kSeparadores, by byte. Internal to the
// library: shared by the book check and the hyphenated ISBN, which look at every byte.
#ifndef MONEDA_DETAIL_SEPARADORES_H_
#define MONEDA_DETAIL_SEPARADORES_H_

#include <array>
#include <string_view>

#include "moneda/filtros.h"  // kSeparadores

namespace moneda::detail {

//   kEsSeparador['-'] == true      kEsSeparador['x'] == false
inline constexpr std::array<bool, 256> kEsSeparador = [] {
  std::array<bool, 256> es{};
  for (const char c : std::string_view(kSeparadores)) es[static_cast<unsigned char>(c)] = true;
  return es;
}();

constexpr bool EsSeparador(char c) {
  return kEsSeparador[static_cast<unsigned char>(c)];
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_SEPARADORES_H_
