// moneda/blancos.cpp: blank filters.
#include "moneda/blancos.h"

#include <cstddef>  // std::size_t

#include "moneda/detail/filtrar.h"

namespace moneda {
namespace {

constexpr detail::Clase kBlanco(false, " ");

// A run of blanks becomes its last blank, which stays only when something follows it: the byte at
// `i` stays unless it and the next are blanks, and a blank that ends the text goes.
std::size_t ReducirPlano(char* datos, std::size_t desde, std::size_t largo, std::size_t destino) {
  for (std::size_t i = desde; i < largo; ++i) {
    const char c = datos[i];
    const char siguiente = i + 1 < largo ? datos[i + 1] : ' ';
    datos[destino] = c;
    destino += c != ' ' || siguiente != ' ' ? 1u : 0u;
  }
  return destino;
}

}  // namespace

std::string QuitarBlancos(std::string texto) {
  detail::Filtrar(texto, kBlanco, false);
  return texto;
}

std::string ReducirBlancos(std::string texto) {
  char* const datos = texto.data();
  const std::size_t largo = texto.size();
  std::size_t destino = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  // 16 bytes and the 16 after each by one, while the next byte exists; writes stay behind the
  // bytes still to be read.
  const __m128i blanco = _mm_set1_epi8(' ');
  for (; i + 17 <= largo; i += 16) {
    const __m128i bloque = _mm_loadu_si128(reinterpret_cast<const __m128i*>(datos + i));
    const __m128i siguientes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(datos + i + 1));
    const __m128i se_van =
        _mm_and_si128(_mm_cmpeq_epi8(bloque, blanco), _mm_cmpeq_epi8(siguientes, blanco));
    destino +=
        detail::Empaquetar(datos + destino, bloque, _mm_xor_si128(se_van, _mm_set1_epi8(-1)));
  }
#endif
  texto.resize(ReducirPlano(datos, i, largo, destino));
  return texto;
}

}  // namespace moneda
