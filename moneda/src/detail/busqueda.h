// moneda/src/detail/busqueda.h: the first occurrence of a text in another, in linear time.
#ifndef MONEDA_DETAIL_BUSQUEDA_H_
#define MONEDA_DETAIL_BUSQUEDA_H_

#include <algorithm>  // std::max
#include <cstddef>    // std::ptrdiff_t
#include <cstring>    // std::memcmp
#include <string>
#include <string_view>

namespace moneda::detail {

// The start of the maximal suffix of `x` under byte order (`inverso` false) or its reverse, less
// one (so -1 is the whole text), and the period of that suffix in `periodo`.
inline std::ptrdiff_t SufijoMaximo(std::string_view x, bool inverso, std::ptrdiff_t& periodo) {
  const auto m = static_cast<std::ptrdiff_t>(x.size());
  std::ptrdiff_t inicio = -1;
  std::ptrdiff_t j = 0;
  std::ptrdiff_t k = 1;
  periodo = 1;
  while (j + k < m) {
    const auto a = static_cast<unsigned char>(x[static_cast<std::size_t>(j + k)]);
    const auto b = static_cast<unsigned char>(x[static_cast<std::size_t>(inicio + k)]);
    if (inverso ? a > b : a < b) {
      j += k;
      k = 1;
      periodo = j - inicio;
    } else if (a == b) {
      if (k != periodo) {
        ++k;
      } else {
        j += periodo;
        k = 1;
      }
    } else {
      inicio = j;
      j = inicio + 1;
      k = periodo = 1;
    }
  }
  return inicio;
}

// texto.find(buscado), by the two-way algorithm of Crochemore and Perrin: at most about 2n byte
// comparisons and no memory of its own, whatever the two texts (a plain search costs up to n * m).
inline std::size_t Buscar(std::string_view texto, std::string_view buscado) {
  const auto n = static_cast<std::ptrdiff_t>(texto.size());
  const auto m = static_cast<std::ptrdiff_t>(buscado.size());
  if (m == 0) return 0;
  if (m > n) return std::string::npos;
  const auto y = [texto](std::ptrdiff_t i) { return texto[static_cast<std::size_t>(i)]; };
  const auto x = [buscado](std::ptrdiff_t i) { return buscado[static_cast<std::size_t>(i)]; };

  // The critical factorisation x[0..corte] x[corte+1..m-1], and the period of the right part.
  std::ptrdiff_t periodo_directo = 1;
  std::ptrdiff_t periodo_inverso = 1;
  const std::ptrdiff_t directo = SufijoMaximo(buscado, false, periodo_directo);
  const std::ptrdiff_t inverso = SufijoMaximo(buscado, true, periodo_inverso);
  const std::ptrdiff_t corte = std::max(directo, inverso);
  std::ptrdiff_t periodo = directo > inverso ? periodo_directo : periodo_inverso;

  if (std::memcmp(buscado.data(), buscado.data() + periodo, static_cast<std::size_t>(corte + 1)) ==
      0) {
    // `buscado` has period `periodo`: after a match of the right part, the bytes it shares with
    // the next window are not compared again.
    std::ptrdiff_t recordado = -1;
    for (std::ptrdiff_t j = 0; j <= n - m;) {
      std::ptrdiff_t i = std::max(corte, recordado) + 1;
      while (i < m && x(i) == y(i + j)) ++i;
      if (i < m) {
        j += i - corte;
        recordado = -1;
        continue;
      }
      for (i = corte; i > recordado && x(i) == y(i + j);) --i;
      if (i <= recordado) return static_cast<std::size_t>(j);
      j += periodo;
      recordado = m - periodo - 1;
    }
    return std::string::npos;
  }
  // No such period: a mismatch in the left part moves past it altogether.
  periodo = std::max(corte + 1, m - corte - 1) + 1;
  for (std::ptrdiff_t j = 0; j <= n - m;) {
    std::ptrdiff_t i = corte + 1;
    while (i < m && x(i) == y(i + j)) ++i;
    if (i < m) {
      j += i - corte;
      continue;
    }
    for (i = corte; i >= 0 && x(i) == y(i + j);) --i;
    if (i < 0) return static_cast<std::size_t>(j);
    j += periodo;
  }
  return std::string::npos;
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_BUSQUEDA_H_
