// moneda/src/detail/rodear.h: a text with runs of one character around it, built in one allocation.
#ifndef MONEDA_DETAIL_RODEAR_H_
#define MONEDA_DETAIL_RODEAR_H_

#include <cstddef>  // std::size_t
#include <string>
#include <string_view>

namespace moneda::detail {

// `antes` copies of `relleno`, `texto`, then `despues` copies of `relleno`. The result is reserved
// at its exact size first, so a field of any width costs one allocation and no copy of a part.
inline std::string Rodear(std::size_t antes, std::string_view texto, std::size_t despues,
                          char relleno) {
  std::string resultado;
  resultado.reserve(antes + texto.size() + despues);
  resultado.append(antes, relleno);
  resultado.append(texto);
  resultado.append(despues, relleno);
  return resultado;
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_RODEAR_H_
