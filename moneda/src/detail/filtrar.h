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
  void Guardar(char* p) const { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  // Whether every lane is 0xFF.
  bool Lleno() const { return _mm_movemask_epi8(v) == 0xFFFF; }
};
inline Bloque16 operator|(Bloque16 a, Bloque16 b) { return {_mm_or_si128(a.v, b.v)}; }
inline Bloque16 operator&(Bloque16 a, Bloque16 b) { return {_mm_and_si128(a.v, b.v)}; }
inline Bloque16 operator^(Bloque16 a, Bloque16 b) { return {_mm_xor_si128(a.v, b.v)}; }
// 0xFF in the lanes where `a` and `b` hold the same byte, 0 elsewhere.
inline Bloque16 Iguales(Bloque16 a, Bloque16 b) { return {_mm_cmpeq_epi8(a.v, b.v)}; }
// Each lane's difference, wrapping; each lane's least byte, unsigned.
inline Bloque16 Menos(Bloque16 a, Bloque16 b) { return {_mm_sub_epi8(a.v, b.v)}; }
inline Bloque16 Minimo(Bloque16 a, Bloque16 b) { return {_mm_min_epu8(a.v, b.v)}; }

struct Bloque32 {
  static constexpr std::size_t kBytes = 32;
  __m256i v;

  [[gnu::target("avx2")]] static Bloque32 Cargar(const char* p) {
    return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))};
  }
  [[gnu::target("avx2")]] static Bloque32 Repetido(char c) { return {_mm256_set1_epi8(c)}; }
  [[gnu::target("avx2")]] void Guardar(char* p) const {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
  }
  [[gnu::target("avx2")]] bool Lleno() const { return _mm256_movemask_epi8(v) == -1; }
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
    Bloque Contiene(Bloque bloque) const {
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
  Vectores<Bloque> EnVectores() const {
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
// The one block loop: while a block and the `despues` bytes after it remain, keeps the bytes of the
// block at `p` whose lanes are 0xFF in quedan(p, block), packed by `Empaque`; `quedan` is what
// preparar(std::type_identity<Bloque>) returns, built once for the text. A block that keeps every
// byte is stored as it is, and not at all while nothing has been dropped. The write position
// never passes the read one, so the bytes written there only overwrite bytes already read.
template <class Empaque, class Bloque, class Preparar>
inline Avance FiltrarBloques(char* datos, std::size_t largo, std::size_t despues,
                             Preparar preparar) {
  const auto quedan = preparar(std::type_identity<Bloque>{});
  Avance avance{0, 0};
  for (; avance.leidos + Bloque::kBytes + despues <= largo; avance.leidos += Bloque::kBytes) {
    const char* const p = datos + avance.leidos;
    const Bloque bloque = Bloque::Cargar(p);
    const Bloque elegidos = quedan(p, bloque);
    if (elegidos.Lleno()) {
      if (avance.escritos != avance.leidos) bloque.Guardar(datos + avance.escritos);
      avance.escritos += Bloque::kBytes;
    } else {
      avance.escritos += Empaque::Empaquetar(datos + avance.escritos, bloque.v, elegidos.v);
    }
  }
  return avance;
}

// The block loops built for SSSE3 and for AVX2, everything they call in their bodies.
template <class Preparar>
[[gnu::target("ssse3"), gnu::flatten]] Avance FiltrarBloquesSsse3(char* datos, std::size_t largo,
                                                                  std::size_t despues,
                                                                  Preparar preparar) {
  return FiltrarBloques<EmpaqueSsse3, Bloque16>(datos, largo, despues, preparar);
}
template <class Preparar>
[[gnu::target("avx2"), gnu::flatten]] Avance FiltrarBloquesAvx2(char* datos, std::size_t largo,
                                                                std::size_t despues,
                                                                Preparar preparar) {
  return FiltrarBloques<EmpaqueAvx2, Bloque32>(datos, largo, despues, preparar);
}

// The block loop of `camino`; nothing for the plain path.
template <class Preparar>
inline Avance FiltrarBloques(Camino camino, char* datos, std::size_t largo, std::size_t despues,
                             Preparar preparar) {
  switch (camino) {
    case Camino::kAvx2: return FiltrarBloquesAvx2(datos, largo, despues, preparar);
    case Camino::kSsse3: return FiltrarBloquesSsse3(datos, largo, despues, preparar);
    case Camino::kSse2:
      return FiltrarBloques<EmpaqueSse2, Bloque16>(datos, largo, despues, preparar);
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

// Keeps, in place, the bytes of `texto` from `desde` on that are in the class (`conservar` true)
// or out of it, in order.
inline void Filtrar(std::string& texto, std::size_t desde, const Clase& clase, bool conservar,
                    [[maybe_unused]] Camino camino = CaminoDeLaMaquina()) {
  // The data pointer and the length are held in locals: a store through a char may alias the
  // string's own fields, and would otherwise make the compiler reload them on every byte.
  char* const datos = texto.data() + desde;
  const std::size_t largo = texto.size() - desde;
  Avance avance{0, 0};
#if defined(__SSE2__)
  if (clase.Vectorial()) {
    avance = FiltrarBloques(camino, datos, largo, 0,
                            [&clase, conservar]<class Bloque>(std::type_identity<Bloque>) {
                              const auto vectores = clase.EnVectores<Bloque>();
                              const Bloque invertir = Bloque::Repetido(conservar ? '\0' : '\xFF');
                              return [=](const char*, Bloque b) {
                                return vectores.Contiene(b) ^ invertir;
                              };
                            });
  }
#endif
  texto.resize(desde +
               FiltrarPlano(datos, avance.leidos, largo, avance.escritos, clase, conservar));
}

// The digits and the blank (SoloDigitos, SinDigitos), and the blank alone (QuitarBlancos).
inline constexpr Clase kDigitosYBlanco(true, " ");
inline constexpr Clase kBlanco(false, " ");

// Reduces, in place, each run of blanks of `texto` from `desde` on to its last blank, which stays
// only when something follows it (ReducirBlancos): a byte stays unless it and the next are
// blanks; `siguiente` is the byte that follows the text, a blank where nothing does.
inline void ReducirBlancos(std::string& texto, std::size_t desde, char siguiente,
                           [[maybe_unused]] Camino camino = CaminoDeLaMaquina()) {
  char* const datos = texto.data() + desde;
  const std::size_t largo = texto.size() - desde;
  Avance avance{0, 0};
#if defined(__SSE2__)
  // Each block and the block after it by one byte, while that byte exists.
  avance = FiltrarBloques(camino, datos, largo, 1, []<class Bloque>(std::type_identity<Bloque>) {
    const Bloque blanco = Bloque::Repetido(' ');
    const Bloque todos = Bloque::Repetido('\xFF');
    return [=](const char* p, Bloque b) {
      return (Iguales(b, blanco) & Iguales(Bloque::Cargar(p + 1), blanco)) ^ todos;
    };
  });
#endif
  std::size_t destino = avance.escritos;
  for (std::size_t i = avance.leidos; i < largo; ++i) {
    const char c = datos[i];
    const char despues = i + 1 < largo ? datos[i + 1] : siguiente;
    datos[destino] = c;
    destino += c != ' ' || despues != ' ' ? 1u : 0u;
  }
  texto.resize(desde + destino);
}

// The bytes of a piece copied and filtered in one go: a piece fits the processor's nearest cache,
// so the filter reads back what the copy has just written there and the text goes through memory
// once, as a plain copy does.
inline constexpr std::size_t kPieza = std::size_t{32} << 10;

// `texto` copied a piece at a time, each piece filtered in place as soon as it is copied:
// filtrar(resultado, desde, resto) filters resultado from `desde` on, `resto` being the text
// still to copy.
template <class FiltrarPieza>
std::string CopiarFiltrando(std::string_view texto, FiltrarPieza filtrar) {
  std::string resultado;
  resultado.reserve(texto.size());
  while (!texto.empty()) {
    const std::size_t desde = resultado.size();
    const std::size_t pieza = texto.size() < kPieza ? texto.size() : kPieza;
    resultado.append(texto.substr(0, pieza));
    texto.remove_prefix(pieza);
    filtrar(resultado, desde, texto);
  }
  return resultado;
}

// `texto` with the bytes of `clase` kept (`conservar` true) or removed, in order.
inline std::string Filtrado(std::string_view texto, const Clase& clase, bool conservar) {
  return CopiarFiltrando(texto, [&clase, conservar](std::string& resultado, std::size_t desde,
                                                    std::string_view) {
    Filtrar(resultado, desde, clase, conservar);
  });
}

// `texto` with its runs of blanks reduced as ReducirBlancos() does.
inline std::string Reducido(std::string_view texto) {
  return CopiarFiltrando(
      texto, [](std::string& resultado, std::size_t desde, std::string_view resto) {
        ReducirBlancos(resultado, desde, resto.empty() ? ' ' : resto.front());
      });
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_FILTRAR_H_
