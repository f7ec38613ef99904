// moneda/src/detail/empaque.h: the ways through a text 16 or 32 bytes at a time, and the packers
// that keep the chosen bytes of a block at its front.
//
// Internal to the library: the byte filters (filtrar.h), the UTF-8 bridge (utf8.cpp) and the book
// check (numero_libro.cpp) go through their texts by these paths. On x86 the bytes of a block are
// packed in vector registers: SSE2's packer by shifts (every x86-64 processor) and SSSE3's by a
// byte shuffle from a table, taken on the processors that have SSSE3, asked once per process (and
// always in builds for them, -mssse3). The 32-bit Windows release, built with SSE2, chooses the
// same way. Processors with AVX2 take 32-byte blocks where a routine has them (AVX2's packer, two
// 16-byte lanes each packed by one shuffle), built for AVX2 alone (gnu::target) so the library
// still runs where it is missing. Each routine's internal entry takes the path, so the tests hold
// every path the processor runs equal to the plain one.
#ifndef MONEDA_DETAIL_EMPAQUE_H_
#define MONEDA_DETAIL_EMPAQUE_H_

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>  // used only in functions built for AVX2
#include <tmmintrin.h>  // used only in functions built for SSSE3
#endif

namespace moneda::detail {

// The ways through a text.
enum class Camino : uint8_t {
  kPlano,  // a byte at a time
  kSse2,   // blocks packed by shifts
  kSsse3,  // blocks packed by a byte shuffle
  kAvx2,   // AVX2's 32-byte blocks
};

// How far a pass through a text went: bytes read, and bytes written.
struct Avance {
  std::size_t leidos;
  std::size_t escritos;
};

// Whether this processor runs `camino`.
inline bool Disponible(Camino camino) {
#if defined(__SSE2__)
  __builtin_cpu_init();  // the answer is asked for before the constructors may have run
  switch (camino) {
    case Camino::kAvx2: return __builtin_cpu_supports("avx2") != 0;
#if defined(__SSSE3__)
    case Camino::kSsse3: return true;
#else
    case Camino::kSsse3: return __builtin_cpu_supports("ssse3") != 0;
#endif
    case Camino::kSse2:
    case Camino::kPlano: return true;
  }
  return false;
#else
  return camino == Camino::kPlano;
#endif
}

// The fastest path this processor runs, decided on the first call.
inline Camino CaminoDeLaMaquina() {
  static const Camino camino = Disponible(Camino::kAvx2)    ? Camino::kAvx2
                               : Disponible(Camino::kSsse3) ? Camino::kSsse3
                               : Disponible(Camino::kSse2)  ? Camino::kSse2
                                                            : Camino::kPlano;
  return camino;
}

#if defined(__SSE2__)
// The SSE2 packer: each kept byte moves down by the count of dropped bytes before it, in steps of
// 1, 2, 4 and 8 lanes by the bits of that count. A kept byte never lands on another kept one,
// since two kept bytes' moves differ by less than their distance.
struct EmpaqueSse2 {
  // Writes at `destino` the bytes of `bloque` whose lanes are 0xFF in `quedan`, in order, and
  // returns their count; 16 bytes are written.
  static std::size_t Empaquetar(char* destino, __m128i bloque, __m128i quedan) {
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

 private:
  // One step: the lanes whose remaining move has the bit `kLanes` move down by that many lanes,
  // with their moves; a lane left behind keeps its byte but no longer moves.
  template <int kLanes>
  static void Bajar(__m128i& bloque, __m128i& movimiento) {
    const __m128i bit = _mm_set1_epi8(kLanes);
    const __m128i se_va = _mm_cmpeq_epi8(_mm_and_si128(movimiento, bit), bit);
    const __m128i llega = _mm_srli_si128(se_va, kLanes);
    bloque = _mm_or_si128(_mm_and_si128(llega, _mm_srli_si128(bloque, kLanes)),
                          _mm_andnot_si128(llega, bloque));
    movimiento = _mm_or_si128(_mm_and_si128(llega, _mm_srli_si128(movimiento, kLanes)),
                              _mm_andnot_si128(_mm_or_si128(llega, se_va), movimiento));
  }
};

// For each 8-bit mask of kept lanes: the kept lanes' numbers in order, then zeros; and their count.
struct TablaEmpaque {
  std::array<std::array<uint8_t, 8>, 256> lanes{};
  std::array<uint8_t, 256> cuenta{};
};
inline constexpr TablaEmpaque kTablaEmpaque = [] {
  TablaEmpaque tabla;
  for (std::size_t mascara = 0; mascara < 256; ++mascara) {
    for (uint8_t lane = 0; lane < 8; ++lane) {
      if ((mascara >> lane & 1) != 0) tabla.lanes[mascara][tabla.cuenta[mascara]++] = lane;
    }
  }
  return tabla;
}();

// The SSSE3 packer: each half of the block is packed by a byte shuffle from the table and stored
// apart, the second right after the first's kept bytes.
struct EmpaqueSsse3 {
  // Writes at `destino` the bytes of `bloque` whose lanes are 0xFF in `quedan`, in order, and
  // returns their count; up to 16 bytes after `destino` are written.
  [[gnu::target("ssse3")]] static std::size_t Empaquetar(char* destino, __m128i bloque,
                                                         __m128i quedan) {
    const auto mascara = static_cast<unsigned>(_mm_movemask_epi8(quedan));
    const std::size_t bajos = mascara & 0xFF;
    const std::size_t altos = mascara >> 8;
    const __m128i lanes = _mm_unpacklo_epi64(
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kTablaEmpaque.lanes[bajos].data())),
        _mm_add_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(kTablaEmpaque.lanes[altos].data())),
            _mm_set1_epi8(8)));
    const __m128i empaquetado = _mm_shuffle_epi8(bloque, lanes);
    const std::size_t primeros = kTablaEmpaque.cuenta[bajos];
    _mm_storel_epi64(reinterpret_cast<__m128i*>(destino), empaquetado);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(destino + primeros),
                     _mm_unpackhi_epi64(empaquetado, empaquetado));
    return primeros + kTablaEmpaque.cuenta[altos];
  }
};

// For each count of kept bytes in the first 8-byte group of a 16-byte lane: the shuffle that closes
// the gap between that group's kept bytes and those of the second group, which the table's lanes
// leave at the lane's eighth byte. Lanes past both groups' kept bytes take any byte.
inline constexpr std::array<std::array<uint8_t, 16>, 9> kCierreEmpaque = [] {
  std::array<std::array<uint8_t, 16>, 9> cierre{};
  for (std::size_t primeros = 0; primeros <= 8; ++primeros) {
    for (std::size_t lane = 0; lane < 16; ++lane) {
      cierre[primeros][lane] =
          static_cast<uint8_t>(lane < primeros ? lane : (lane - primeros + 8) & 15);
    }
  }
  return cierre;
}();

// The AVX2 packer for 32-byte blocks: each 16-byte lane is packed by one shuffle, built from the
// table's lanes of its two 8-byte groups and the shuffle that closes the gap between them, and the
// two lanes are stored apart, the second right after the first's kept bytes.
struct EmpaqueAvx2 {
  // Writes at `destino` the bytes of `bloque` whose lanes are 0xFF in `quedan`, in order, and
  // returns their count; up to 32 bytes after `destino` are written.
  [[gnu::target("avx2")]] static std::size_t Empaquetar(char* destino, __m256i bloque,
                                                        __m256i quedan) {
    return Empaquetar(destino, bloque, static_cast<uint32_t>(_mm256_movemask_epi8(quedan)));
  }

  // The same, the kept lanes given as the bits of `mascara`.
  [[gnu::target("avx2")]] static std::size_t Empaquetar(char* destino, __m256i bloque,
                                                        uint32_t mascara) {
    const std::size_t grupo[4] = {mascara & 0xFF, mascara >> 8 & 0xFF, mascara >> 16 & 0xFF,
                                  mascara >> 24};
    const auto lanes_de = [&](std::size_t primero) {
      return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(
                                    kTablaEmpaque.lanes[grupo[primero]].data())),
                                _mm_loadl_epi64(reinterpret_cast<const __m128i*>(
                                    kTablaEmpaque.lanes[grupo[primero + 1]].data())));
    };
    const auto cierre_de = [&](std::size_t primero) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(
          kCierreEmpaque[kTablaEmpaque.cuenta[grupo[primero]]].data()));
    };
    // Each group's lanes, the second's moved to the lane's eighth byte, then the gap closed.
    const __m256i lanes = _mm256_add_epi8(
        _mm256_inserti128_si256(_mm256_castsi128_si256(lanes_de(0)), lanes_de(2), 1),
        _mm256_setr_epi64x(0, 0x0808080808080808, 0, 0x0808080808080808));
    const __m256i cierre =
        _mm256_inserti128_si256(_mm256_castsi128_si256(cierre_de(0)), cierre_de(2), 1);
    const __m256i empaquetado = _mm256_shuffle_epi8(bloque, _mm256_shuffle_epi8(lanes, cierre));
    const std::size_t primeros = kTablaEmpaque.cuenta[grupo[0]] + kTablaEmpaque.cuenta[grupo[1]];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(destino), _mm256_castsi256_si128(empaquetado));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(destino + primeros),
                     _mm256_extracti128_si256(empaquetado, 1));
    return primeros + kTablaEmpaque.cuenta[grupo[2]] + kTablaEmpaque.cuenta[grupo[3]];
  }
};
#endif

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_EMPAQUE_H_
