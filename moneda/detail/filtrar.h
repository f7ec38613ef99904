// moneda/detail/filtrar.h: the in-place byte filter under the library's character filters.
//
// With SSE2 (every x86-64 processor) the text goes 16 bytes at a time: the kept bytes of a block
// are packed at its front in vector registers and the block is stored whole. Built for processors
// with SSSE3 (-mssse3, x86-64-v2 and later), the packing is a byte shuffle from a table. The plain
// path takes the last bytes, and the whole text on other processors.
#ifndef MONEDA_DETAIL_FILTRAR_H_
#define MONEDA_DETAIL_FILTRAR_H_

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSSE3__)
#include <tmmintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace moneda::detail {

// A class of bytes: the digits '0'-'9' if asked, and a set of other bytes.
class Clase {
 public:
  // Up to this many other bytes, a block is classified in vector registers.
  static constexpr std::size_t kMaximoVectorial = 8;

  constexpr Clase(bool digitos, std::string_view otros) : digitos_(digitos) {
    if (digitos) {
      for (int c = '0'; c <= '9'; ++c) tabla_[static_cast<std::size_t>(c)] = true;
    }
    for (const char c : otros) {
      bool& esta = tabla_[static_cast<unsigned char>(c)];
      if (!esta && cuantos_ < kMaximoVectorial) otros_[cuantos_] = c;
      if (!esta) ++cuantos_;
      esta = true;
    }
  }

  bool Contiene(char c) const { return tabla_[static_cast<unsigned char>(c)]; }

#if defined(__SSE2__)
  // The class in vector registers, the other bytes each spread over a whole register once for the
  // whole text.
  struct Vectores {
    bool digitos;
    std::size_t cuantos;
    __m128i otros[kMaximoVectorial];

    // 0xFF in the lanes of the bytes in the class, 0 elsewhere.
    __m128i Contiene(__m128i bloque) const {
      __m128i dentro = _mm_setzero_si128();
      if (digitos) {
        const __m128i valor = _mm_sub_epi8(bloque, _mm_set1_epi8('0'));
        dentro = _mm_cmpeq_epi8(_mm_min_epu8(valor, _mm_set1_epi8(9)), valor);
      }
      for (std::size_t i = 0; i < cuantos; ++i) {
        dentro = _mm_or_si128(dentro, _mm_cmpeq_epi8(bloque, otros[i]));
      }
      return dentro;
    }
  };

  bool Vectorial() const {
    return cuantos_ <= kMaximoVectorial;
  }

  Vectores EnVectores() const {
    Vectores vectores{digitos_, cuantos_, {}};
    for (std::size_t i = 0; i < cuantos_; ++i) vectores.otros[i] = _mm_set1_epi8(otros_[i]);
    return vectores;
  }
#endif

 private:
  std::array<bool, 256> tabla_{};
  bool digitos_;
  std::array<char, kMaximoVectorial> otros_{};
  std::size_t cuantos_ = 0;  // distinct other bytes
};

#if defined(__SSSE3__)
// For each 8-bit mask of kept lanes: the kept lanes' numbers in order, then zeros; and their count.
struct Empaque {
  std::array<std::array<uint8_t, 8>, 256> lanes{};
  std::array<uint8_t, 256> cuenta{};
};
inline constexpr Empaque kEmpaque = [] {
  Empaque empaque;
  for (std::size_t mascara = 0; mascara < 256; ++mascara) {
    for (uint8_t lane = 0; lane < 8; ++lane) {
      if ((mascara >> lane & 1) != 0) empaque.lanes[mascara][empaque.cuenta[mascara]++] = lane;
    }
  }
  return empaque;
}();

// Writes at `destino` the bytes of `bloque` whose lanes are 0xFF in `quedan`, in order, and
// returns their count; up to 16 bytes after `destino` are written. Each half is packed by a byte
// shuffle from the table and stored apart, the second right after the first's kept bytes.
inline std::size_t Empaquetar(char* destino, __m128i bloque, __m128i quedan) {
  const auto mascara = static_cast<unsigned>(_mm_movemask_epi8(quedan));
  const std::size_t bajos = mascara & 0xFF;
  const std::size_t altos = mascara >> 8;
  const __m128i lanes = _mm_unpacklo_epi64(
      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kEmpaque.lanes[bajos].data())),
      _mm_add_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(kEmpaque.lanes[altos].data())),
                   _mm_set1_epi8(8)));
  const __m128i empaquetado = _mm_shuffle_epi8(bloque, lanes);
  const std::size_t primeros = kEmpaque.cuenta[bajos];
  _mm_storel_epi64(reinterpret_cast<__m128i*>(destino), empaquetado);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(destino + primeros),
                   _mm_unpackhi_epi64(empaquetado, empaquetado));
  return primeros + kEmpaque.cuenta[altos];
}
#elif defined(__SSE2__)
// One step of the packing below: the lanes whose remaining move has the bit `kLanes` move down by
// that many lanes, with their moves; a lane left behind keeps its byte but no longer moves.
template <int kLanes>
inline void Bajar(__m128i& bloque, __m128i& movimiento) {
  const __m128i bit = _mm_set1_epi8(kLanes);
  const __m128i se_va = _mm_cmpeq_epi8(_mm_and_si128(movimiento, bit), bit);
  const __m128i llega = _mm_srli_si128(se_va, kLanes);
  bloque = _mm_or_si128(_mm_and_si128(llega, _mm_srli_si128(bloque, kLanes)),
                        _mm_andnot_si128(llega, bloque));
  movimiento = _mm_or_si128(_mm_and_si128(llega, _mm_srli_si128(movimiento, kLanes)),
                            _mm_andnot_si128(_mm_or_si128(llega, se_va), movimiento));
}

// Writes at `destino` the bytes of `bloque` whose lanes are 0xFF in `quedan`, in order, and
// returns their count; 16 bytes are written. Each kept byte moves down by the count of dropped
// bytes before it, in steps of 1, 2, 4 and 8 lanes by the bits of that count: a kept byte never
// lands on another kept one, since two kept bytes' moves differ by less than their distance.
inline std::size_t Empaquetar(char* destino, __m128i bloque, __m128i quedan) {
  const __m128i fuera = _mm_andnot_si128(quedan, _mm_set1_epi8(1));
  __m128i antes = _mm_slli_si128(fuera, 1);
  antes = _mm_add_epi8(antes, _mm_slli_si128(antes, 1));
  antes = _mm_add_epi8(antes, _mm_slli_si128(antes, 2));
  antes = _mm_add_epi8(antes, _mm_slli_si128(antes, 4));
  antes = _mm_add_epi8(antes, _mm_slli_si128(antes, 8));
  const auto fuera_todos =
      static_cast<std::size_t>(_mm_extract_epi16(_mm_add_epi8(antes, fuera), 7)) >> 8;
  __m128i movimiento = _mm_and_si128(antes, quedan);
  Bajar<1>(bloque, movimiento);
  Bajar<2>(bloque, movimiento);
  Bajar<4>(bloque, movimiento);
  Bajar<8>(bloque, movimiento);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(destino), bloque);
  return 16 - fuera_todos;
}
#endif

// Keeps at `destino` the bytes of datos[desde, hasta) that are in the class (`conservar` true) or
// out of it, in order; returns the new end. Branch-free: every byte is written and the write
// position only moves past the kept ones, so mixed texts cost no mispredictions.
inline std::size_t FiltrarPlano(char* datos, std::size_t desde, std::size_t hasta,
                                std::size_t destino, const Clase& clase, bool conservar) {
  for (std::size_t i = desde; i < hasta; ++i) {
    const char c = datos[i];
    datos[destino] = c;
    destino += clase.Contiene(c) == conservar ? 1u : 0u;
  }
  return destino;
}

// Keeps, in place, the bytes of `texto` in the class (`conservar` true) or out of it, in order.
inline void Filtrar(std::string& texto, const Clase& clase, bool conservar) {
  // The data pointer and the length are held in locals: a store through a char may alias the
  // string's own fields, and would otherwise make the compiler reload them on every byte.
  char* const datos = texto.data();
  const std::size_t largo = texto.size();
  std::size_t destino = 0;
  std::size_t i = 0;
#if defined(__SSE2__)
  if (clase.Vectorial()) {
    const Clase::Vectores vectores = clase.EnVectores();
    const __m128i invertir = conservar ? _mm_setzero_si128() : _mm_set1_epi8(-1);
    for (; i + 16 <= largo; i += 16) {
      const __m128i bloque = _mm_loadu_si128(reinterpret_cast<const __m128i*>(datos + i));
      // The write position never passes the read one, so the 16 bytes written there only
      // overwrite bytes already read.
      destino +=
          Empaquetar(datos + destino, bloque, _mm_xor_si128(vectores.Contiene(bloque), invertir));
    }
  }
#endif
  texto.resize(FiltrarPlano(datos, i, largo, destino, clase, conservar));
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_FILTRAR_H_
