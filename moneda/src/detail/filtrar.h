// moneda/src/detail/filtrar.h: the in-place byte filters under the library's character and blank
// filters.
//
// On x86 the text goes 16 bytes at a time: the kept bytes of a block are packed at its front in
// vector registers and the block is stored whole. Two packers: SSE2's by shifts (every x86-64
// processor) and SSSE3's by a byte shuffle from a table, taken on the processors that have SSSE3,
// asked once per process (and always in builds for them, -mssse3). The plain path takes the last
// bytes, and the whole text on other processors. The 32-bit Windows release, built with SSE2,
// chooses the same way. Each filter's internal entry takes the path, so the tests hold every path
// the processor runs equal to the plain filters.
#ifndef MONEDA_DETAIL_FILTRAR_H_
#define MONEDA_DETAIL_FILTRAR_H_

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <tmmintrin.h>  // used only in functions built for SSSE3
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

// The ways through a text.
enum class Camino : uint8_t {
  kPlano,  // a byte at a time
  kSse2,   // blocks packed by shifts
  kSsse3,  // blocks packed by a byte shuffle
};

// Whether this processor runs `camino`.
inline bool Disponible(Camino camino) {
#if defined(__SSSE3__)
  static_cast<void>(camino);
  return true;
#elif defined(__SSE2__)
  if (camino != Camino::kSsse3) return true;
  __builtin_cpu_init();  // the answer is asked for before the constructors may have run
  return __builtin_cpu_supports("ssse3") != 0;
#else
  return camino == Camino::kPlano;
#endif
}

// The fastest path this processor runs, decided on the first call.
inline Camino CaminoDeLaMaquina() {
  static const Camino camino = Disponible(Camino::kSsse3)  ? Camino::kSsse3
                               : Disponible(Camino::kSse2) ? Camino::kSse2
                                                           : Camino::kPlano;
  return camino;
}

// How far the blocks went: bytes read, and bytes kept at the front of the text.
struct Avance {
  std::size_t leidos;
  std::size_t escritos;
};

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

// The one block loop: while `mirados` bytes remain (a block and what the choice of its bytes looks
// at), keeps the bytes of the block at `p` whose lanes are 0xFF in quedan(p, block), packed by
// `Empaque`. The write position never passes the read one, so the bytes written there only
// overwrite bytes already read.
template <class Empaque, class Quedan>
inline Avance FiltrarBloques(char* datos, std::size_t largo, std::size_t mirados, Quedan quedan) {
  Avance avance{0, 0};
  for (; avance.leidos + mirados <= largo; avance.leidos += 16) {
    const char* const p = datos + avance.leidos;
    const __m128i bloque = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    avance.escritos += Empaque::Empaquetar(datos + avance.escritos, bloque, quedan(p, bloque));
  }
  return avance;
}

// The block loop built for SSSE3, everything it calls in its body.
template <class Quedan>
[[gnu::target("ssse3"), gnu::flatten]] Avance FiltrarBloquesSsse3(char* datos, std::size_t largo,
                                                                  std::size_t mirados,
                                                                  Quedan quedan) {
  return FiltrarBloques<EmpaqueSsse3>(datos, largo, mirados, quedan);
}

// The block loop of `camino`; nothing for the plain path.
template <class Quedan>
inline Avance FiltrarBloques(Camino camino, char* datos, std::size_t largo, std::size_t mirados,
                             Quedan quedan) {
  switch (camino) {
    case Camino::kSsse3: return FiltrarBloquesSsse3(datos, largo, mirados, quedan);
    case Camino::kSse2: return FiltrarBloques<EmpaqueSse2>(datos, largo, mirados, quedan);
    case Camino::kPlano: break;
  }
  return {0, 0};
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
inline void Filtrar(std::string& texto, const Clase& clase, bool conservar,
                    [[maybe_unused]] Camino camino = CaminoDeLaMaquina()) {
  // The data pointer and the length are held in locals: a store through a char may alias the
  // string's own fields, and would otherwise make the compiler reload them on every byte.
  char* const datos = texto.data();
  const std::size_t largo = texto.size();
  Avance avance{0, 0};
#if defined(__SSE2__)
  if (clase.Vectorial()) {
    const Clase::Vectores vectores = clase.EnVectores();
    const __m128i invertir = conservar ? _mm_setzero_si128() : _mm_set1_epi8(-1);
    avance = FiltrarBloques(camino, datos, largo, 16, [=](const char*, __m128i b) {
      return _mm_xor_si128(vectores.Contiene(b), invertir);
    });
  }
#endif
  texto.resize(FiltrarPlano(datos, avance.leidos, largo, avance.escritos, clase, conservar));
}

// The digits and the blank (SoloDigitos, SinDigitos), and the blank alone (QuitarBlancos).
inline constexpr Clase kDigitosYBlanco(true, " ");
inline constexpr Clase kBlanco(false, " ");

// Reduces, in place, each run of blanks of `texto` to its last blank, which stays only when
// something follows it (ReducirBlancos): a byte stays unless it and the next are blanks, and a
// blank that ends the text goes.
inline void ReducirBlancos(std::string& texto,
                           [[maybe_unused]] Camino camino = CaminoDeLaMaquina()) {
  char* const datos = texto.data();
  const std::size_t largo = texto.size();
  Avance avance{0, 0};
#if defined(__SSE2__)
  // Each block and the 16 bytes after it by one, while the next byte exists.
  const __m128i blanco = _mm_set1_epi8(' ');
  avance = FiltrarBloques(camino, datos, largo, 17, [=](const char* p, __m128i b) {
    const __m128i siguientes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    const __m128i se_van =
        _mm_and_si128(_mm_cmpeq_epi8(b, blanco), _mm_cmpeq_epi8(siguientes, blanco));
    return _mm_xor_si128(se_van, _mm_set1_epi8(-1));
  });
#endif
  std::size_t destino = avance.escritos;
  for (std::size_t i = avance.leidos; i < largo; ++i) {
    const char c = datos[i];
    const char siguiente = i + 1 < largo ? datos[i + 1] : ' ';
    datos[destino] = c;
    destino += c != ' ' || siguiente != ' ' ? 1u : 0u;
  }
  texto.resize(destino);
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_FILTRAR_H_
