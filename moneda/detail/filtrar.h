// moneda/detail/filtrar.h: the in-place byte filter under the library's character filters.
#ifndef MONEDA_DETAIL_FILTRAR_H_
#define MONEDA_DETAIL_FILTRAR_H_

#include <cstddef>  // std::size_t
#include <string>

namespace moneda::detail {

// Keeps, in place, the bytes of `texto` for which `conservar` is true, in order. Branch-free: every
// byte is written and the write position only moves past the kept ones, so mixed texts cost no
// mispredictions.
template <typename Conservar>
void Filtrar(std::string& texto, Conservar conservar) {
  // The data pointer and the length are held in locals: a store through a char may alias the
  // string's own fields, and would otherwise make the compiler reload them on every byte.
  char* const datos = texto.data();
  const std::size_t largo = texto.size();
  std::size_t destino = 0;
  for (std::size_t i = 0; i < largo; ++i) {
    const char c = datos[i];
    datos[destino] = c;
    destino += conservar(c) ? 1u : 0u;
  }
  texto.resize(destino);
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_FILTRAR_H_
