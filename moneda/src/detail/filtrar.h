// moneda/src/detail/filtrar.h: the in-place byte filters under the library's character and blank
// filters.
//
// On x86 the text goes a block at a time, 32 bytes on the processors with AVX2 and 16 on the
// others: the kept bytes of a block are packed at its front in vector registers by the packer of
// the path (empaque.h) and the block is stored whole. The plain path takes the last bytes, and the
// whole text on other processors. Each filter's internal entry takes the path, so the tests hold
// every path the processor runs equal to the plain filters.
#ifndef MONEDA_DETAIL_FILTRAR_H_
#define MONEDA_DETAIL_FILTRAR_H_

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>  // std::type_identity

#include "detail/empaque.h"  // Avance, Camino, EmpaqueSse2, EmpaqueSsse3, EmpaqueAvx2

namespace moneda::detail {

#if defined(__SSE2__)
// The blocks of 16 bytes (SSE2) and 32 (AVX2, built for AVX2 alone), with the few byte operations
// the filters classify with, so each classification is written once for both.
struct Bloque16 {
  static constexpr std::size_t kBytes = 16;
  __m128i v;

  static Bloque16 Cargar(const char* p) {
    return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))};
  }
  static Bloque16 Repetido(char c) { return {_mm_set1_epi8(c)}; }
};
inline Bloque16 operator|(Bloque16 a, Bloque16 b) {
  return {_mm_or_si128(a.v, b.v)};
}
inline Bloque16 operator&(Bloque16 a, Bloque16 b) {
  return {_mm_and_si128(a.v, b.v)};
}
inline Bloque16 operator^(Bloque16 a, Bloque16 b) {
  return {_mm_xor_si128(a.v, b.v)};
}
// 0xFF in the lanes where `a` and `b` hold the same byte, 0 elsewhere.
inline Bloque16 Iguales(Bloque16 a, Bloque16 b) {
  return {_mm_cmpeq_epi8(a.v, b.v)};
}
// Each lane's difference, wrapping; each lane's least byte, unsigned.
inline Bloque16 Menos(Bloque16 a, Bloque16 b) {
  return {_mm_sub_epi8(a.v, b.v)};
}
inline Bloque16 Minimo(Bloque16 a, Bloque16 b) {
  return {_mm_min_epu8(a.v, b.v)};
}

struct Bloque32 {
  static constexpr std::size_t kBytes = 32;
  __m256i v;

  [[gnu::target("avx2")]] static Bloque32 Cargar(const char* p) {
    return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))};
  }
  [[gnu::target("avx2")]] static Bloque32 Repetido(char c) { return {_mm256_set1_epi8(c)}; }
};
[[gnu::target("avx2")]] inline Bloque32 operator|(Bloque32 a, Bloque32 b) {
  return {_mm256_or_si256(a.v, b.v)};
}
[[gnu::target("avx2")]] inline Bloque32 operator&(Bloque32 a, Bloque32 b) {
  return {_mm256_and_si256(a.v, b.v)};
}
[[gnu::target("avx2")]] inline Bloque32 operator^(Bloque32 a, Bloque32 b) {
  return {_mm256_xor_si256(a.v, b.v)};
}
[[gnu::target("avx2")]] inline Bloque32 Iguales(Bloque32 a, Bloque32 b) {
  return {_mm256_cmpeq_epi8(a.v, b.v)};
}
[[gnu::target("avx2")]] inline Bloque32 Menos(Bloque32 a, Bloque32 b) {
  return {_mm256_sub_epi8(a.v, b.v)};
}
[[gnu::target("avx2")]] inline Bloque32 Minimo(Bloque32 a, Bloque32 b) {
  return {_mm256_min_epu8(a.v, b.v)};
}

// The packer `Empaque` on a block (empaque.h), for the block loop.
template <class Empaque>
std::size_t Empaquetar(char* destino, Bloque16 bloque, Bloque16 quedan) {
  return Empaque::Empaquetar(destino, bloque.v, quedan.v);
}
template <class Empaque>
[[gnu::target("avx2")]] std::size_t Empaquetar(char* destino, Bloque32 bloque, Bloque32 quedan) {
  return Empaque::Empaquetar(destino, bloque.v, quedan.v);
}
#endif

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
  // The class in vector registers of the block type `Bloque`, the other bytes each spread over a
  // whole register once for the whole text.
  template <class Bloque>
  struct Vectores {
    bool digitos;
    std::size_t cuantos;
    Bloque otros[kMaximoVectorial];

    // 0xFF in the lanes of the bytes in the class, 0 elsewhere.
    [[gnu::always_inline]] Bloque Contiene(Bloque bloque) const {
      Bloque dentro = Bloque::Repetido(0);
      if (digitos) {
        const Bloque valor = Menos(bloque, Bloque::Repetido('0'));
        dentro = Iguales(Minimo(valor, Bloque::Repetido(9)), valor);
      }
      // Unrolled by the count, which is the same for every block, so its jump is always foreseen.
      switch (cuantos) {
        case 8: dentro = dentro | Iguales(bloque, otros[7]); [[fallthrough]];
        case 7: dentro = dentro | Iguales(bloque, otros[6]); [[fallthrough]];
        case 6: dentro = dentro | Iguales(bloque, otros[5]); [[fallthrough]];
        case 5: dentro = dentro | Iguales(bloque, otros[4]); [[fallthrough]];
        case 4: dentro = dentro | Iguales(bloque, otros[3]); [[fallthrough]];
        case 3: dentro = dentro | Iguales(bloque, otros[2]); [[fallthrough]];
        case 2: dentro = dentro | Iguales(bloque, otros[1]); [[fallthrough]];
        case 1: dentro = dentro | Iguales(bloque, otros[0]); [[fallthrough]];
        default: return dentro;
      }
    }
  };

  bool Vectorial() const {
    return cuantos_ <= kMaximoVectorial;
  }

  template <class Bloque>
  [[gnu::always_inline]] Vectores<Bloque> EnVectores() const {
    Vectores<Bloque> vectores{digitos_, cuantos_, {}};
    for (std::size_t i = 0; i < cuantos_; ++i) vectores.otros[i] = Bloque::Repetido(otros_[i]);
    return vectores;
  }
#endif

 private:
  std::array<bool, 256> tabla_{};
  bool digitos_;
  std::array<char, kMaximoVectorial> otros_{};
  std::size_t cuantos_ = 0;  // distinct other bytes
};

#if defined(__SSE2__)
// The one block loop: while a block of `origen` and the `despues` bytes after it remain, writes at
// `destino` the bytes of the block at `p` whose lanes are 0xFF in quedan(p, block), packed by
// `Empaque`; `quedan` is what preparar(std::type_identity<Bloque>) returns, built once for the
// text. Every block is packed, even one that keeps all its bytes: in invoice text such blocks come
// at random, and a branch for them would be mispredicted. `destino` may be `origen`: the write
// position never passes the read one, so the bytes written there only overwrite bytes already
// read. Everything a block goes through is inlined into the loop's function even without
// optimization (always_inline, on the lambdas too): the loop built for AVX2 must never pass a
// 32-byte block to code built without AVX2, which takes it by another convention.
template <class Empaque, class Bloque, class Preparar>
[[gnu::always_inline]] inline Avance FiltrarBloques(const char* origen, char* destino,
                                                    std::size_t largo, std::size_t despues,
                                                    Preparar preparar) {
  const auto quedan = preparar(std::type_identity<Bloque>{});
  Avance avance{0, 0};
  for (; avance.leidos + Bloque::kBytes + despues <= largo; avance.leidos += Bloque::kBytes) {
    const char* const p = origen + avance.leidos;
    const Bloque bloque = Bloque::Cargar(p);
    avance.escritos += Empaquetar<Empaque>(destino + avance.escritos, bloque, quedan(p, bloque));
  }
  return avance;
}

// The block loops built for SSSE3 and for AVX2, everything they call in their bodies.
template <class Preparar>
[[gnu::target("ssse3"), gnu::flatten]] Avance FiltrarBloquesSsse3(const char* origen, char* destino,
                                                                  std::size_t largo,
                                                                  std::size_t despues,
                                                                  Preparar preparar) {
  return FiltrarBloques<EmpaqueSsse3, Bloque16>(origen, destino, largo, despues, preparar);
}
template <class Preparar>
[[gnu::target("avx2"), gnu::flatten]] Avance FiltrarBloquesAvx2(const char* origen, char* destino,
                                                                std::size_t largo,
                                                                std::size_t despues,
                                                                Preparar preparar) {
  return FiltrarBloques<EmpaqueAvx2, Bloque32>(origen, destino, largo, despues, preparar);
}

// The block loop of `camino`; nothing for the plain path.
template <class Preparar>
inline Avance FiltrarBloques(Camino camino, const char* origen, char* destino, std::size_t largo,
                             std::size_t despues, Preparar preparar) {
  switch (camino) {
    case Camino::kAvx2: return FiltrarBloquesAvx2(origen, destino, largo, despues, preparar);
    case Camino::kSsse3: return FiltrarBloquesSsse3(origen, destino, largo, despues, preparar);
    case Camino::kSse2:
      return FiltrarBloques<EmpaqueSse2, Bloque16>(origen, destino, largo, despues, preparar);
    case Camino::kPlano: break;
  }
  return {0, 0};
}
#endif

// Writes at `destino` the bytes of the `largo` at `origen` that are in the class (`conservar`
// true) or out of it, in order, and returns their count; `destino` may be `origen`.
inline std::size_t Filtrar(const char* origen, std::size_t largo, char* destino, const Clase& clase,
                           bool conservar, [[maybe_unused]] Camino camino = CaminoDeLaMaquina()) {
  Avance avance{0, 0};
#if defined(__SSE2__)
  if (clase.Vectorial()) {
    avance = FiltrarBloques(
        camino, origen, destino, largo, 0,
        [&clase, conservar ]<class Bloque>(std::type_identity<Bloque>)
            __attribute__((always_inline)) {
              const auto vectores = clase.EnVectores<Bloque>();
              const Bloque invertir = Bloque::Repetido(conservar ? '\0' : '\xFF');
              return [=](const char*, Bloque b) __attribute__((always_inline)) {
                return vectores.Contiene(b) ^ invertir;
              };
            });
  }
#endif
  // The rest branch-free: every byte is written and the write position only moves past the kept
  // ones, so mixed texts cost no mispredictions.
  std::size_t escritos = avance.escritos;
  for (std::size_t i = avance.leidos; i < largo; ++i) {
    const char c = origen[i];
    destino[escritos] = c;
    escritos += clase.Contiene(c) == conservar ? 1u : 0u;
  }
  return escritos;
}

// The digits and the blank (SoloDigitos, SinDigitos), and the blank alone (QuitarBlancos).
inline constexpr Clase kDigitosYBlanco(true, " ");
inline constexpr Clase kBlanco(false, " ");

// Writes at `destino` the `largo` bytes at `origen` with each run of blanks reduced to its last
// blank, which stays only when something follows it (ReducirBlancos), and returns their count: a
// byte stays unless it and the next are blanks; `siguiente` is the byte that follows the text, a
// blank where nothing does. `destino` may be `origen`.
inline std::size_t ReducirBlancos(const char* origen, std::size_t largo, char* destino,
                                  char siguiente,
                                  [[maybe_unused]] Camino camino = CaminoDeLaMaquina()) {
  Avance avance{0, 0};
#if defined(__SSE2__)
  // Each block and the block after it by one byte, while that byte exists.
  avance = FiltrarBloques(
      camino, origen, destino, largo, 1,
      []<class Bloque>(std::type_identity<Bloque>) __attribute__((always_inline)) {
        const Bloque blanco = Bloque::Repetido(' ');
        const Bloque todos = Bloque::Repetido('\xFF');
        return [=](const char* p, Bloque b) __attribute__((always_inline)) {
          return (Iguales(b, blanco) & Iguales(Bloque::Cargar(p + 1), blanco)) ^ todos;
        };
      });
#endif
  std::size_t escritos = avance.escritos;
  for (std::size_t i = avance.leidos; i < largo; ++i) {
    const char c = origen[i];
    const char despues = i + 1 < largo ? origen[i + 1] : siguiente;
    destino[escritos] = c;
    escritos += c != ' ' || despues != ' ' ? 1u : 0u;
  }
  return escritos;
}

// The bytes of a piece: the new text is made room for a piece at a time, each piece filtered into
// it while the room just made is still in the processor's nearest cache.
inline constexpr std::size_t kPieza = std::size_t{32} << 10;

// The new text `filtrar` writes from `texto` a piece at a time: filtrar(pieza, destino, resto)
// writes at `destino` what it keeps of `pieza` and returns its count, `resto` being the text after
// the piece.
template <class FiltrarPieza>
std::string FiltrarPorPiezas(std::string_view texto, FiltrarPieza filtrar) {
  std::string resultado;
  resultado.reserve(texto.size());
  std::size_t escritos = 0;
  while (!texto.empty()) {
    const std::string_view pieza = texto.substr(0, kPieza);
    texto.remove_prefix(pieza.size());
    resultado.resize(escritos + pieza.size());
    escritos += filtrar(pieza, resultado.data() + escritos, texto);
  }
  resultado.resize(escritos);
  return resultado;
}

// `texto` with the bytes of `clase` kept (`conservar` true) or removed, in order.
inline std::string Filtrado(std::string_view texto, const Clase& clase, bool conservar) {
  return FiltrarPorPiezas(
      texto, [&clase, conservar](std::string_view pieza, char* destino, std::string_view) {
        return Filtrar(pieza.data(), pieza.size(), destino, clase, conservar);
      });
}

// `texto` with its runs of blanks reduced as ReducirBlancos() does.
inline std::string Reducido(std::string_view texto) {
  return FiltrarPorPiezas(texto, [](std::string_view pieza, char* destino, std::string_view resto) {
    return ReducirBlancos(pieza.data(), pieza.size(), destino, resto.empty() ? ' ' : resto.front());
  });
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_FILTRAR_H_
