// moneda/src/detail/filtrar.h: the in-place byte filters under the library's character and blank
// filters.
//
// On x86 the text goes 16 bytes at a time: the kept bytes of a block are packed at its front in
// vector registers by the packer of the path (empaque.h) and the block is stored whole. The plain
// path takes the last bytes, and the whole text on other processors. Each filter's internal entry
// takes the path, so the tests hold every path the processor runs equal to the plain filters.
#ifndef MONEDA_DETAIL_FILTRAR_H_
#define MONEDA_DETAIL_FILTRAR_H_

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/empaque.h"  // Avance, Camino, EmpaqueSse2, EmpaqueSsse3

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

#if defined(__SSE2__)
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
    case Camino::kAvx2:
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
