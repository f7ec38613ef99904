// moneda/src/sha256.cpp: SHA-256 (FIPS 180-4) on its two paths: the standard's rounds, and the x86
// SHA extensions, which take the same rounds two at a time in one instruction.
#include "detail/sha256.h"

#include <algorithm>  // std::min
#include <cstring>    // std::memcpy

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define MONEDA_SHA_X86 1
#include <cpuid.h>      // __get_cpuid, __get_cpuid_count
#include <immintrin.h>  // the SHA extensions' intrinsics, in functions built for them
#endif

namespace moneda::detail {
namespace {

// The round constants: the first 32 bits of the fractional parts of the cube roots of the first
// 64 primes.
alignas(16) constexpr uint32_t kK[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

// The initial hash value: the first 32 bits of the fractional parts of the square roots of the
// first eight primes.
constexpr std::array<uint32_t, 8> kInicial = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

constexpr uint32_t Rotar(uint32_t x, int n) {
  return (x >> n) | (x << (32 - n));
}

uint32_t LeerGrande(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The standard's 64 rounds over each block (section 6.2.2).
void ComprimirPlano(std::array<uint32_t, 8>& h, const uint8_t* bloques, std::size_t cuantos) {
  for (std::size_t b = 0; b < cuantos; ++b, bloques += 64) {
    uint32_t w[64];
    for (int t = 0; t < 16; ++t) w[t] = LeerGrande(bloques + 4 * t);
    for (int t = 16; t < 64; ++t) {
      const uint32_t s0 = Rotar(w[t - 15], 7) ^ Rotar(w[t - 15], 18) ^ (w[t - 15] >> 3);
      const uint32_t s1 = Rotar(w[t - 2], 17) ^ Rotar(w[t - 2], 19) ^ (w[t - 2] >> 10);
      w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    uint32_t a = h[0];
    uint32_t bb = h[1];
    uint32_t c = h[2];
    uint32_t d = h[3];
    uint32_t e = h[4];
    uint32_t f = h[5];
    uint32_t g = h[6];
    uint32_t hh = h[7];
    for (int t = 0; t < 64; ++t) {
      const uint32_t t1 =
          hh + (Rotar(e, 6) ^ Rotar(e, 11) ^ Rotar(e, 25)) + ((e & f) ^ (~e & g)) + kK[t] + w[t];
      const uint32_t t2 =
          (Rotar(a, 2) ^ Rotar(a, 13) ^ Rotar(a, 22)) + ((a & bb) ^ (a & c) ^ (bb & c));
      hh = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = bb;
      bb = a;
      a = t1 + t2;
    }
    h[0] += a;
    h[1] += bb;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += hh;
  }
}

#ifdef MONEDA_SHA_X86
// The same rounds with the SHA extensions. The state is kept as the instructions take it, in two
// registers: A B E F and C D G H. Each group of four rounds adds its constants to four words of
// the schedule and runs two rounds twice; the schedule's next words are made by sha256msg1 and
// sha256msg2 three and one groups ahead of their use.
__attribute__((target("sha,sse4.1,ssse3"))) void ComprimirSha(std::array<uint32_t, 8>& h,
                                                              const uint8_t* bloques,
                                                              std::size_t cuantos) {
  const __m128i orden = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);  // big-endian
  __m128i tmp =
      _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h.data())), 0xB1);
  __m128i estado1 =
      _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(&h[4])), 0x1B);
  __m128i estado0 = _mm_alignr_epi8(tmp, estado1, 8);  // A B E F
  estado1 = _mm_blend_epi16(estado1, tmp, 0xF0);       // C D G H
  for (std::size_t b = 0; b < cuantos; ++b, bloques += 64) {
    const __m128i guardado0 = estado0;
    const __m128i guardado1 = estado1;
    __m128i m[4];
    for (int g = 0; g < 16; ++g) {
      __m128i& actual = m[g % 4];
      if (g < 4) {
        actual = _mm_shuffle_epi8(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bloques + 16 * g)), orden);
      }
      __m128i mensaje =
          _mm_add_epi32(actual, _mm_load_si128(reinterpret_cast<const __m128i*>(&kK[4 * g])));
      estado1 = _mm_sha256rnds2_epu32(estado1, estado0, mensaje);
      if (g >= 3 && g <= 14) {
        __m128i& siguiente = m[(g + 1) % 4];
        siguiente = _mm_add_epi32(siguiente, _mm_alignr_epi8(actual, m[(g + 3) % 4], 4));
        siguiente = _mm_sha256msg2_epu32(siguiente, actual);
      }
      mensaje = _mm_shuffle_epi32(mensaje, 0x0E);
      estado0 = _mm_sha256rnds2_epu32(estado0, estado1, mensaje);
      if (g >= 1 && g <= 12) m[(g + 3) % 4] = _mm_sha256msg1_epu32(m[(g + 3) % 4], actual);
    }
    estado0 = _mm_add_epi32(estado0, guardado0);
    estado1 = _mm_add_epi32(estado1, guardado1);
  }
  tmp = _mm_shuffle_epi32(estado0, 0x1B);         // F E B A
  estado1 = _mm_shuffle_epi32(estado1, 0xB1);     // D C H G
  estado0 = _mm_blend_epi16(tmp, estado1, 0xF0);  // D C B A
  estado1 = _mm_alignr_epi8(estado1, tmp, 8);     // H G F E
  _mm_storeu_si128(reinterpret_cast<__m128i*>(h.data()), estado0);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(&h[4]), estado1);
}

// The processor has the SHA extensions and the SSSE3 and SSE4.1 instructions they run beside.
bool TieneSha() {
  unsigned a = 0;
  unsigned b = 0;
  unsigned c = 0;
  unsigned d = 0;
  if (__get_cpuid(1, &a, &b, &c, &d) == 0) return false;
  const bool ssse3_sse41 = (c & (1u << 9)) != 0 && (c & (1u << 19)) != 0;
  if (__get_cpuid_count(7, 0, &a, &b, &c, &d) == 0) return false;
  return ssse3_sse41 && (b & (1u << 29)) != 0;
}
#endif

}  // namespace

bool Disponible(CaminoSha camino) {
#ifdef MONEDA_SHA_X86
  static const bool tiene_sha = TieneSha();
  return camino == CaminoSha::kPlano || tiene_sha;
#else
  return camino == CaminoSha::kPlano;
#endif
}

CaminoSha MejorCaminoSha() {
  static const CaminoSha mejor =
      Disponible(CaminoSha::kSha256) ? CaminoSha::kSha256 : CaminoSha::kPlano;
  return mejor;
}

Sha256::Sha256(CaminoSha camino) : estado_(kInicial), camino_(camino) {}

void Sha256::Comprimir(const uint8_t* bloques, std::size_t cuantos) {
#ifdef MONEDA_SHA_X86
  if (camino_ == CaminoSha::kSha256) return ComprimirSha(estado_, bloques, cuantos);
#endif
  ComprimirPlano(estado_, bloques, cuantos);
}

void Sha256::Anadir(std::string_view texto) {
  const auto* p = reinterpret_cast<const uint8_t*>(texto.data());
  std::size_t resto = texto.size();
  total_ += resto;
  if (en_pendiente_ > 0) {
    const std::size_t cabe = std::min(resto, 64 - en_pendiente_);
    std::memcpy(pendiente_.data() + en_pendiente_, p, cabe);
    en_pendiente_ += cabe;
    p += cabe;
    resto -= cabe;
    if (en_pendiente_ < 64) return;
    Comprimir(pendiente_.data(), 1);
    en_pendiente_ = 0;
  }
  const std::size_t enteros = resto / 64;
  if (enteros > 0) Comprimir(p, enteros);
  p += enteros * 64;
  resto -= enteros * 64;
  if (resto > 0) std::memcpy(pendiente_.data(), p, resto);
  en_pendiente_ = resto;
}

Resumen Sha256::Final() {
  // The padding (section 5.1.1): a 1 bit, zeros, and the length in bits in the last 8 bytes.
  const uint64_t bits = total_ * 8;
  std::array<uint8_t, 72> relleno{};
  relleno[0] = 0x80;
  const std::size_t ceros = (en_pendiente_ < 56 ? 56 : 120) - en_pendiente_;
  for (int i = 0; i < 8; ++i)
    relleno[ceros + static_cast<std::size_t>(i)] = static_cast<uint8_t>(bits >> (56 - 8 * i));
  Anadir(std::string_view(reinterpret_cast<const char*>(relleno.data()), ceros + 8));
  Resumen resumen;
  for (std::size_t i = 0; i < 8; ++i) {
    for (std::size_t j = 0; j < 4; ++j) {
      resumen[4 * i + j] = static_cast<uint8_t>(estado_[i] >> (24 - 8 * j));
    }
  }
  return resumen;
}

Resumen ResumenSha256(std::string_view texto, CaminoSha camino) {
  Sha256 sha(camino);
  sha.Anadir(texto);
  return sha.Final();
}

void EnHexadecimal(const Resumen& resumen, char* destino) {
  constexpr char kCifras[] = "0123456789ABCDEF";
  for (uint8_t byte : resumen) {
    *destino++ = kCifras[byte >> 4];
    *destino++ = kCifras[byte & 0x0F];
  }
}

}  // namespace moneda::detail
