// moneda/src/utf8.cpp: Windows-1252 to UTF-8 and back: on x86 ASCII and the two-byte letters 16
// or 32 bytes at a time, elsewhere runs of ASCII a word at a time; every other character alone.
#include "moneda/utf8.h"

#include <array>
#include <bit>  // std::countr_zero, std::countl_zero, std::endian
#include <cstddef>
#include <cstdint>
#include <cstring>     // std::memcpy
#include <functional>  // std::less
#include <string>
#include <string_view>

#include "detail/empaque.h"  // Avance, Camino, EmpaqueAvx2, EmpaqueSsse3, kTablaEmpaque
#include "detail/utf8.h"
#include "detail/windows1252.h"

#if defined(__SSE2__)
#include <immintrin.h>  // AVX2, used only in functions built for it
#endif

namespace moneda {
namespace {

using detail::Camino;

constexpr uint64_t kBitsAltos = 0x8080808080808080u;

// How many bytes of a word come before its first byte above 127, given the word's high bits.
int BytesAntesDelAlto(uint64_t altos) {
  if constexpr (std::endian::native == std::endian::little) return std::countr_zero(altos) / 8;
  return std::countl_zero(altos) / 8;
}

// Copies the ASCII bytes at the start of `entrada` (of `largo` bytes) to `salida`, eight at a
// time, and returns how many it copied: it stops at the first byte above 127, or fewer than eight
// bytes from the end. Whole words are written, so the caller keeps room for eight bytes at
// `salida` whenever eight are left.
std::size_t CopiarAscii(const char* entrada, std::size_t largo, char* salida) {
  std::size_t i = 0;
  while (largo - i >= 8) {
    uint64_t palabra;
    std::memcpy(&palabra, entrada + i, 8);
    std::memcpy(salida + i, &palabra, 8);
    const uint64_t altos = palabra & kBitsAltos;
    if (altos != 0) return i + static_cast<std::size_t>(BytesAntesDelAlto(altos));
    i += 8;
  }
  return i;
}

// How many bytes of the text are above 127. Each word adds its high bits, moved down to 0 or 1,
// to eight byte-wide counters, which are added up before any of them can pass 255.
std::size_t BytesAltos(const char* texto, std::size_t largo) {
  std::size_t cuenta = 0;
  std::size_t i = 0;
  while (largo - i >= 8) {
    uint64_t contadores = 0;
    for (int k = 0; k < 255 && largo - i >= 8; ++k, i += 8) {
      uint64_t palabra;
      std::memcpy(&palabra, texto + i, 8);
      contadores += (palabra & kBitsAltos) >> 7;
    }
    constexpr uint64_t kPares = 0x00FF00FF00FF00FFu;
    const uint64_t pares = (contadores & kPares) + (contadores >> 8 & kPares);
    cuenta += static_cast<std::size_t>(pares * 0x0001000100010001u >> 48);
  }
  for (; i < largo; ++i) cuenta += static_cast<unsigned char>(texto[i]) >= 0x80 ? 1u : 0u;
  return cuenta;
}

// The UTF-8 bytes of one Windows-1252 byte: `largo` (1 to 3) of the three are meant.
struct Secuencia {
  std::size_t largo;
  std::array<char, 3> bytes;
};

constexpr std::array<Secuencia, 256> kSecuencias = [] {
  std::array<Secuencia, 256> tabla{};
  for (std::size_t byte = 0; byte < tabla.size(); ++byte) {
    const uint32_t punto = detail::PuntoWindows1252(static_cast<unsigned char>(byte));
    Secuencia& s = tabla[byte];
    if (punto < 0x80) {
      s = {1, {static_cast<char>(punto), 0, 0}};
    } else if (punto < 0x800) {
      s = {2, {static_cast<char>(0xC0 | punto >> 6), static_cast<char>(0x80 | (punto & 0x3F)), 0}};
    } else {
      s = {3,
           {static_cast<char>(0xE0 | punto >> 12), static_cast<char>(0x80 | (punto >> 6 & 0x3F)),
            static_cast<char>(0x80 | (punto & 0x3F))}};
    }
  }
  return tabla;
}();

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int32_t ByteWindows1252(uint32_t punto) {
  if (punto < 0x80 || (punto >= 0xA0 && punto <= 0xFF)) return static_cast<int32_t>(punto);
  for (std::size_t k = 0; k < detail::kWindows1252Altos.size(); ++k) {
    if (detail::kWindows1252Altos[k] == punto) return static_cast<int32_t>(0x80 + k);
  }
  return -1;
}

constexpr bool EsContinuacion(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The second byte of a three-byte sequence: after 0xE0 it must rule out the overlong forms
// (0xA0 and up), after 0xED the surrogates (below 0xA0).
constexpr bool SegundoDeTresValido(unsigned char primero, unsigned char segundo) {
  if (primero == 0xE0) return segundo >= 0xA0 && segundo <= 0xBF;
  if (primero == 0xED) return segundo >= 0x80 && segundo <= 0x9F;
  return EsContinuacion(segundo);
}

// What one step of a conversion read and wrote; nothing read stops the conversion there.
using Paso = detail::Avance;

// Converts `entrada` into `salida` from where `desde` says: runs of ASCII are copied a word at a
// time, a lone ASCII byte as it is, and for every other byte `caracter(entrada + i, quedan,
// salida + j)` writes its character and says how far it went. Returns where reading and writing
// ended: short of `largo` when a step read nothing.
template <typename Caracter>
Paso Convertir(const char* entrada, std::size_t largo, char* salida, Paso desde,
               Caracter caracter) {
  std::size_t i = desde.leidos;
  std::size_t j = desde.escritos;
  while (i < largo) {
    const std::size_t ascii = CopiarAscii(entrada + i, largo - i, salida + j);
    i += ascii;
    j += ascii;
    if (i == largo) break;
    if (static_cast<unsigned char>(entrada[i]) < 0x80) {
      salida[j++] = entrada[i++];
      continue;
    }
    const Paso paso = caracter(entrada + i, largo - i, salida + j);
    if (paso.leidos == 0) break;
    i += paso.leidos;
    j += paso.escritos;
  }
  return {i, j};
}

// One Windows-1252 byte as UTF-8, from the table; three bytes are written at `salida`.
Paso ByteAUtf8(const char* entrada, std::size_t /*quedan*/, char* salida) {
  const Secuencia& s = kSecuencias[static_cast<unsigned char>(*entrada)];
  std::memcpy(salida, s.bytes.data(), s.bytes.size());
  return Paso{1, s.largo};
}

// One UTF-8 character (its first byte above 127) as its Windows-1252 byte; nothing read when
// the sequence is malformed or the code page has no byte for it.
Paso CaracterUtf8(const char* entrada, std::size_t quedan, char* salida) {
  const auto* u = reinterpret_cast<const unsigned char*>(entrada);
  const unsigned char b = u[0];
  uint32_t punto;
  std::size_t bytes;
  if (b >= 0xC2 && b <= 0xDF && quedan >= 2 && EsContinuacion(u[1])) {
    punto = (b & 0x1Fu) << 6 | (u[1] & 0x3Fu);
    bytes = 2;
  } else if (b >= 0xE0 && b <= 0xEF && quedan >= 3 && SegundoDeTresValido(b, u[1]) &&
             EsContinuacion(u[2])) {
    punto = (b & 0x0Fu) << 12 | (u[1] & 0x3Fu) << 6 | (u[2] & 0x3Fu);
    bytes = 3;
  } else {
    // Malformed, or four bytes long: no code point beyond U+FFFF has a Windows-1252 byte.
    return {0, 0};
  }
  const int32_t byte = ByteWindows1252(punto);
  if (byte < 0) return {0, 0};
  salida[0] = static_cast<char>(byte);
  return {bytes, 1};
}

#if defined(__SSE2__)
// 0xFF in the lanes before lane `n` (0 to 16, or more: every lane), 0 from it on.
inline __m128i LanesAntes(std::size_t n) {
  const __m128i lanes = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(n < 16 ? n : 16)), lanes);
}

// How many bytes of the text are above 127, 16 at a time: each block subtracts its high lanes
// (0xFF, that is -1) from byte-wide counters, added up before any of them can pass 255.
inline std::size_t BytesAltosSse2(const char* texto, std::size_t largo) {
  std::size_t cuenta = 0;
  std::size_t i = 0;
  while (largo - i >= 16) {
    __m128i contadores = _mm_setzero_si128();
    for (int k = 0; k < 255 && largo - i >= 16; ++k, i += 16) {
      const __m128i bloque = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texto + i));
      contadores = _mm_sub_epi8(contadores, _mm_cmplt_epi8(bloque, _mm_setzero_si128()));
    }
    const __m128i sumas = _mm_sad_epu8(contadores, _mm_setzero_si128());
    cuenta += static_cast<std::size_t>(_mm_cvtsi128_si32(sumas)) +
              static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sumas, sumas)));
  }
  return cuenta + BytesAltos(texto + i, largo - i);
}

// The same count 32 bytes at a time: each block adds the bits of its high lanes' mask.
[[gnu::target("avx2")]] std::size_t BytesAltosAvx2(const char* texto, std::size_t largo) {
  std::size_t cuenta = 0;
  std::size_t i = 0;
  for (; largo - i >= 32; i += 32) {
    const __m256i bloque = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texto + i));
    cuenta += static_cast<std::size_t>(
        std::popcount(static_cast<uint32_t>(_mm256_movemask_epi8(bloque))));
  }
  return cuenta + BytesAltos(texto + i, largo - i);
}

using detail::EmpaqueAvx2;
using detail::EmpaqueSsse3;
using detail::kTablaEmpaque;

// For each mask of letters among eight bytes: the lane of the pairs (two lanes a byte, the first
// and second byte each would take as a letter)
// each output byte takes: a letter's two, the second alone for any other byte; 0x80 (a zero) in
// the lanes after them.
constexpr auto kEnsanche = [] {
  std::array<std::array<uint8_t, 16>, 256> lanes{};
  for (std::size_t letras = 0; letras < lanes.size(); ++letras) {
    std::size_t j = 0;
    for (uint8_t lane = 0; lane < 8; ++lane) {
      if ((letras >> lane & 1) != 0) lanes[letras][j++] = static_cast<uint8_t>(2 * lane);
      lanes[letras][j++] = static_cast<uint8_t>(2 * lane + 1);
    }
    for (; j < 16; ++j) lanes[letras][j] = 0x80;
  }
  return lanes;
}();

// Writes at `destino` the UTF-8 of eight bytes, ASCII or letters of 0xA0-0xFF where `letras` has
// their bits, from their pairs by one shuffle from the table. Writes 16 bytes; returns how many
// count, eight and one more per letter.
[[gnu::target("ssse3")]] inline std::size_t EnsancharOcho(char* destino, __m128i pares,
                                                          unsigned letras) {
  const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kEnsanche[letras].data()));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(destino), _mm_shuffle_epi8(pares, lanes));
  return 8 + kTablaEmpaque.cuenta[letras];
}

// Writes at `destino` the UTF-8 of 16 bytes, ASCII or letters of 0xA0-0xFF where `letras` (16
// bits) has their bits. Each byte is paired with the first byte it would take as such a letter,
// 0xC2 (b below 0xC0) or 0xC3; its second is 0x80 | (b & 0x3F), that is b without its bit 0x40,
// and a byte below 0x80 keeps itself as its second. Writes up to 32 bytes.
[[gnu::target("ssse3")]] inline void EnsancharDieciseis(char* destino, __m128i bloque,
                                                        unsigned letras) {
  const __m128i alto = _mm_cmplt_epi8(bloque, _mm_setzero_si128());
  const __m128i segundo = _mm_andnot_si128(_mm_and_si128(alto, _mm_set1_epi8(0x40)), bloque);
  // Bit 0x40 of each byte moved down to bit 0 (a 16-bit shift: the masked bit is the byte's own).
  const __m128i primero = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(bloque, 6), _mm_set1_epi8(1)),
                                       _mm_set1_epi8(static_cast<char>(0xC2)));
  const std::size_t primeros =
      EnsancharOcho(destino, _mm_unpacklo_epi8(primero, segundo), letras & 0xFF);
  static_cast<void>(
      EnsancharOcho(destino + primeros, _mm_unpackhi_epi8(primero, segundo), letras >> 8 & 0xFF));
}

// The Windows-1252 byte of each lane of a UTF-8 block, read as a letter of U+0080-U+00FF when
// `inicial` (0xC2 or 0xC3) and as itself otherwise: 0xC3 adds 0x40 to its continuation byte (its
// bit 0 moved to bit 6), 0xC2 takes it as it is.
[[gnu::target("ssse3")]] inline __m128i BytesWindows1252(__m128i bloque, __m128i siguiente,
                                                         __m128i inicial) {
  const __m128i byte =
      _mm_add_epi8(siguiente, _mm_and_si128(_mm_slli_epi16(bloque, 6), _mm_set1_epi8(0x40)));
  return _mm_or_si128(_mm_andnot_si128(inicial, bloque), _mm_and_si128(inicial, byte));
}

// The lanes of a UTF-8 block (bit i for lane i) that its way through rests on.
struct LanesUtf8 {
  uint32_t altos;      // above 127
  uint32_t iniciales;  // 0xC2 and 0xC3, the first bytes of U+0080-U+00FF
  uint32_t continuas;  // 0x80-0xBF, continuation bytes
  uint32_t bajas;      // 0x80-0x9F
  uint32_t c2;         // 0xC2
};

// What the block loops need of a block, on SSSE3 (16 bytes) and on AVX2 (32): each member the
// same operation at its width. Signed, 0x80-0xBF are below -64 and 0x80-0x9F below -96.
struct BloquesSsse3 {
  static constexpr std::size_t kLanes = 16;

  [[gnu::target("ssse3")]] static __m128i Cargar(const char* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  }
  // Bit i set when lane i's top bit is.
  [[gnu::target("ssse3")]] static uint32_t Mascara(__m128i lanes) {
    return static_cast<uint32_t>(_mm_movemask_epi8(lanes));
  }
  // The block's bytes above 127.
  [[gnu::target("ssse3")]] static uint32_t Altos(const char* p) { return Mascara(Cargar(p)); }
  // The block's bytes 0x80-0x9F.
  [[gnu::target("ssse3")]] static uint32_t Bajos(const char* p) {
    return Mascara(_mm_cmplt_epi8(Cargar(p), _mm_set1_epi8(static_cast<char>(0xA0))));
  }
  [[gnu::target("ssse3")]] static void Copiar(char* q, const char* p) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(q), Cargar(p));
  }
  // How many bits a mask of lanes has.
  static std::size_t Contar(uint32_t lanes) {
    return kTablaEmpaque.cuenta[lanes & 0xFF] + kTablaEmpaque.cuenta[lanes >> 8];
  }
  // Writes at `q` the UTF-8 of the block, ASCII or letters of 0xA0-0xFF where `altos` has their
  // bits: a byte and one more per letter, and up to 32 bytes in all.
  [[gnu::target("ssse3")]] static void Ensanchar(char* q, const char* p, uint32_t altos) {
    EnsancharDieciseis(q, Cargar(p), altos);
  }
  [[gnu::target("ssse3")]] static LanesUtf8 Lanes(const char* p) {
    const __m128i bloque = Cargar(p);
    return {Mascara(bloque),
            Mascara(_mm_cmpeq_epi8(_mm_and_si128(bloque, _mm_set1_epi8(-2)),
                                   _mm_set1_epi8(static_cast<char>(0xC2)))),
            Mascara(_mm_cmplt_epi8(bloque, _mm_set1_epi8(-64))),
            Mascara(_mm_cmplt_epi8(bloque, _mm_set1_epi8(-96))),
            Mascara(_mm_cmpeq_epi8(bloque, _mm_set1_epi8(static_cast<char>(0xC2))))};
  }
  // Writes at `q` the Windows-1252 bytes of the block's lanes before `n`, a letter of
  // U+0080-U+00FF as one byte in its first lane; returns how many, and writes up to 16 bytes.
  [[gnu::target("ssse3")]] static std::size_t Empaquetar(char* q, const char* p, std::size_t n) {
    const __m128i bloque = Cargar(p);
    const __m128i inicial = _mm_cmpeq_epi8(_mm_and_si128(bloque, _mm_set1_epi8(-2)),
                                           _mm_set1_epi8(static_cast<char>(0xC2)));
    const __m128i quedan =
        _mm_andnot_si128(_mm_cmplt_epi8(bloque, _mm_set1_epi8(-64)), LanesAntes(n));
    return EmpaqueSsse3::Empaquetar(q, BytesWindows1252(bloque, Cargar(p + 1), inicial), quedan);
  }
};

struct BloquesAvx2 {
  static constexpr std::size_t kLanes = 32;

  [[gnu::target("avx2")]] static __m256i Cargar(const char* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  }
  [[gnu::target("avx2")]] static uint32_t Mascara(__m256i lanes) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(lanes));
  }
  [[gnu::target("avx2")]] static uint32_t Altos(const char* p) { return Mascara(Cargar(p)); }
  [[gnu::target("avx2")]] static uint32_t Bajos(const char* p) {
    return Mascara(_mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(0xA0)), Cargar(p)));
  }
  [[gnu::target("avx2")]] static void Copiar(char* q, const char* p) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(q), Cargar(p));
  }
  [[gnu::target("avx2")]] static std::size_t Contar(uint32_t lanes) {
    return static_cast<std::size_t>(std::popcount(lanes));
  }
  // As EnsancharDieciseis() does it, each step on the whole block: the pairs of lanes 0-7 and
  // 16-23 come out of one unpack, those of 8-15 and 24-31 out of the other. Writes up to 64 bytes.
  [[gnu::target("avx2")]] static void Ensanchar(char* q, const char* p, uint32_t altos) {
    const __m256i bloque = Cargar(p);
    const __m256i alto = _mm256_cmpgt_epi8(_mm256_setzero_si256(), bloque);
    const __m256i segundo =
        _mm256_andnot_si256(_mm256_and_si256(alto, _mm256_set1_epi8(0x40)), bloque);
    const __m256i primero =
        _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi16(bloque, 6), _mm256_set1_epi8(1)),
                        _mm256_set1_epi8(static_cast<char>(0xC2)));
    const __m256i pares = Ensanche(_mm256_unpacklo_epi8(primero, segundo), altos, 0);
    const __m256i pares_altos = Ensanche(_mm256_unpackhi_epi8(primero, segundo), altos, 1);
    const std::size_t uno = 8 + kTablaEmpaque.cuenta[altos & 0xFF];
    const std::size_t dos = uno + 8 + kTablaEmpaque.cuenta[altos >> 8 & 0xFF];
    const std::size_t tres = dos + 8 + kTablaEmpaque.cuenta[altos >> 16 & 0xFF];
    Guardar(q, _mm256_castsi256_si128(pares));
    Guardar(q + uno, _mm256_castsi256_si128(pares_altos));
    Guardar(q + dos, _mm256_extracti128_si256(pares, 1));
    Guardar(q + tres, _mm256_extracti128_si256(pares_altos, 1));
  }
  [[gnu::target("avx2")]] static LanesUtf8 Lanes(const char* p) {
    const __m256i bloque = Cargar(p);
    return {Mascara(bloque),
            Mascara(_mm256_cmpeq_epi8(_mm256_and_si256(bloque, _mm256_set1_epi8(-2)),
                                      _mm256_set1_epi8(static_cast<char>(0xC2)))),
            Mascara(_mm256_cmpgt_epi8(_mm256_set1_epi8(-64), bloque)),
            Mascara(_mm256_cmpgt_epi8(_mm256_set1_epi8(-96), bloque)),
            Mascara(_mm256_cmpeq_epi8(bloque, _mm256_set1_epi8(static_cast<char>(0xC2))))};
  }
  // As BloquesSsse3 does it, packed by AVX2's packer; writes up to 32 bytes.
  [[gnu::target("avx2")]] static std::size_t Empaquetar(char* q, const char* p, std::size_t n) {
    const __m256i bloque = Cargar(p);
    const __m256i inicial = _mm256_cmpeq_epi8(_mm256_and_si256(bloque, _mm256_set1_epi8(-2)),
                                              _mm256_set1_epi8(static_cast<char>(0xC2)));
    const __m256i byte = _mm256_add_epi8(
        Cargar(p + 1), _mm256_and_si256(_mm256_slli_epi16(bloque, 6), _mm256_set1_epi8(0x40)));
    const __m256i bytes = _mm256_blendv_epi8(bloque, byte, inicial);
    const uint32_t antes = n < 32 ? (uint32_t{1} << n) - 1 : ~uint32_t{0};
    const uint32_t quedan = ~Mascara(_mm256_cmpgt_epi8(_mm256_set1_epi8(-64), bloque)) & antes;
    return EmpaqueAvx2::Empaquetar(q, bytes, quedan);
  }

 private:
  // Each 16-byte half of `pares` shuffled by the widening of its eight bytes, the eight of
  // `altos` from bit 8 * `octavo` in the lower half and from bit 8 * `octavo` + 16 in the upper.
  [[gnu::target("avx2")]] static __m256i Ensanche(__m256i pares, uint32_t altos, int octavo) {
    const auto fila = [](uint32_t ocho) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kEnsanche[ocho & 0xFF].data()));
    };
    const int desde = 8 * octavo;
    return _mm256_shuffle_epi8(pares,
                               _mm256_inserti128_si256(_mm256_castsi128_si256(fila(altos >> desde)),
                                                       fila(altos >> (desde + 16)), 1));
  }
  [[gnu::target("avx2")]] static void Guardar(char* q, __m128i bytes) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(q), bytes);
  }
};

// Windows-1252 to UTF-8 a block at a time while more than a block remains. A block of ASCII is
// copied as it is; a block of ASCII and letters of 0xA0-0xFF, the usual one, is widened. In a
// block with a byte of 0x80-0x9F (the euro sign, the quotes: two or three bytes each) the lanes
// before the first such byte are widened, that byte goes by the table, and the next block begins
// after it. Writes up to two blocks past where it ends.
template <class Bloques>
inline Paso AUtf8Bloques(const char* entrada, std::size_t largo, char* salida) {
  constexpr std::size_t kLanes = Bloques::kLanes;
  Paso paso{0, 0};
  while (largo - paso.leidos > kLanes) {
    const char* const p = entrada + paso.leidos;
    char* const q = salida + paso.escritos;
    const uint32_t altos = Bloques::Altos(p);
    if (altos == 0) {
      Bloques::Copiar(q, p);
      paso = {paso.leidos + kLanes, paso.escritos + kLanes};
      continue;
    }
    Bloques::Ensanchar(q, p, altos);
    const uint32_t tabla = Bloques::Bajos(p);
    if (tabla == 0) {
      paso = {paso.leidos + kLanes, paso.escritos + kLanes + Bloques::Contar(altos)};
      continue;
    }
    const auto n = static_cast<std::size_t>(std::countr_zero(tabla));
    const std::size_t antes = n + Bloques::Contar(altos & ((uint32_t{1} << n) - 1));
    const Paso byte = ByteAUtf8(p + n, 0, q + antes);
    paso = {paso.leidos + n + byte.leidos, paso.escritos + antes + byte.escritos};
  }
  return paso;
}

// The usual UTF-8 block: every byte above 127 a first or a continuation, each continuation right
// after a first and each first before one (none in the last lane), and 0xA0 or more after 0xC2.
constexpr bool Usual(const LanesUtf8& l, std::size_t lanes) {
  const uint64_t todas = (uint64_t{1} << lanes) - 1;
  return l.altos == (l.iniciales | l.continuas) &&
         l.continuas == (uint64_t{l.iniciales} << 1 & todas) && l.iniciales >> (lanes - 1) == 0 &&
         (l.c2 << 1 & l.bajas) == 0;
}

// Where the lanes of a UTF-8 block that convert in it end: at `n`, the first lane that is neither
// ASCII nor part of a letter of U+0080-U+00FF (the block's lanes when there is none), and the
// lanes where a letter begins.
struct Corte {
  std::size_t n;
  uint64_t letras;
};
inline Corte Cortar(const LanesUtf8& l, unsigned char despues, std::size_t lanes) {
  // A letter: a first whose next byte continues it (0xA0 or more after 0xC2). The next bytes'
  // lanes are this block's moved down one, and the byte after the block in the last lane.
  const uint64_t todas = (uint64_t{1} << lanes) - 1;
  const uint64_t siguientes_continuan =
      l.continuas >> 1 | (uint64_t{EsContinuacion(despues)} << (lanes - 1));
  const uint64_t siguientes_bajas =
      l.bajas >> 1 | (uint64_t{despues >= 0x80 && despues <= 0x9F} << (lanes - 1));
  const uint64_t letras = l.iniciales & siguientes_continuan & ~(l.c2 & siguientes_bajas);
  const uint64_t sencillos = (~uint64_t{l.altos} | letras | letras << 1) & todas;
  const auto n = static_cast<std::size_t>(std::countr_zero(~sencillos));
  return {n, letras};
}

// UTF-8 to Windows-1252 a block at a time while more than a block remains (each block looks at
// the byte after it). A block of ASCII is copied; a block of ASCII and letters of U+00A0-U+00FF
// (0xC2 0xA0-0xBF, or 0xC3 and a continuation byte), the usual one, is written at once: an ASCII
// byte as it is, a letter as its byte in its first lane, packed; its lanes' masks tell it apart.
// Otherwise the lanes before the first that is neither are written so (a letter in the last lane
// takes its second byte from the next block), then the character there goes by the plain path,
// which stops at the first that does not convert, and the next block begins after it.
template <class Bloques>
inline Paso DeUtf8Bloques(const char* entrada, std::size_t largo, char* salida) {
  constexpr std::size_t kLanes = Bloques::kLanes;
  Paso paso{0, 0};
  while (largo - paso.leidos > kLanes) {
    const char* const p = entrada + paso.leidos;
    char* const q = salida + paso.escritos;
    const LanesUtf8 l = Bloques::Lanes(p);
    if (l.altos == 0) {
      Bloques::Copiar(q, p);
      paso = {paso.leidos + kLanes, paso.escritos + kLanes};
      continue;
    }
    if (Usual(l, kLanes)) {
      paso = {paso.leidos + kLanes, paso.escritos + Bloques::Empaquetar(q, p, kLanes)};
      continue;
    }
    const Corte corte = Cortar(l, static_cast<unsigned char>(p[kLanes]), kLanes);
    paso.escritos += Bloques::Empaquetar(q, p, corte.n);
    if (corte.n == kLanes) {
      paso.leidos += kLanes + static_cast<std::size_t>(corte.letras >> (kLanes - 1));
      continue;
    }
    paso.leidos += corte.n;
    const Paso caracter =
        CaracterUtf8(entrada + paso.leidos, largo - paso.leidos, salida + paso.escritos);
    if (caracter.leidos == 0) break;
    paso = {paso.leidos + caracter.leidos, paso.escritos + caracter.escritos};
  }
  return paso;
}

// The block loops built for SSSE3 and for AVX2, everything they call in their bodies.
[[gnu::target("ssse3"), gnu::flatten]] Paso AUtf8BloquesSsse3(const char* entrada,
                                                              std::size_t largo, char* salida) {
  return AUtf8Bloques<BloquesSsse3>(entrada, largo, salida);
}
[[gnu::target("avx2"), gnu::flatten]] Paso AUtf8BloquesAvx2(const char* entrada, std::size_t largo,
                                                            char* salida) {
  return AUtf8Bloques<BloquesAvx2>(entrada, largo, salida);
}
[[gnu::target("ssse3"), gnu::flatten]] Paso DeUtf8BloquesSsse3(const char* entrada,
                                                               std::size_t largo, char* salida) {
  return DeUtf8Bloques<BloquesSsse3>(entrada, largo, salida);
}
[[gnu::target("avx2"), gnu::flatten]] Paso DeUtf8BloquesAvx2(const char* entrada, std::size_t largo,
                                                             char* salida) {
  return DeUtf8Bloques<BloquesAvx2>(entrada, largo, salida);
}
#endif

// Room for the UTF-8 of `texto`: one byte for each ASCII byte, three for each other at most.
std::size_t LargoUtf8(std::string_view texto, [[maybe_unused]] Camino camino) {
#if defined(__SSE2__)
  if (camino == Camino::kAvx2) return texto.size() + 2 * BytesAltosAvx2(texto.data(), texto.size());
  if (camino == Camino::kSsse3) {
    return texto.size() + 2 * BytesAltosSse2(texto.data(), texto.size());
  }
#endif
  return texto.size() + 2 * BytesAltos(texto.data(), texto.size());
}

// The blocks of `camino`, in either direction; nothing on the plain path.
Paso AUtf8EnBloques([[maybe_unused]] Camino camino, [[maybe_unused]] const char* entrada,
                    [[maybe_unused]] std::size_t largo, [[maybe_unused]] char* salida) {
#if defined(__SSE2__)
  switch (camino) {
    case Camino::kAvx2: return AUtf8BloquesAvx2(entrada, largo, salida);
    case Camino::kSsse3: return AUtf8BloquesSsse3(entrada, largo, salida);
    case Camino::kSse2:  // no shuffle: packed by shifts, a block costs more than the plain path
    case Camino::kPlano: break;
  }
#endif
  return {0, 0};
}
Paso DeUtf8EnBloques([[maybe_unused]] Camino camino, [[maybe_unused]] const char* entrada,
                     [[maybe_unused]] std::size_t largo, [[maybe_unused]] char* salida) {
#if defined(__SSE2__)
  switch (camino) {
    case Camino::kAvx2: return DeUtf8BloquesAvx2(entrada, largo, salida);
    case Camino::kSsse3: return DeUtf8BloquesSsse3(entrada, largo, salida);
    case Camino::kSse2:  // no shuffle: packed by shifts, a block costs more than the plain path
    case Camino::kPlano: break;
  }
#endif
  return {0, 0};
}

}  // namespace

namespace detail {

std::string Utf8DesdeWindows1252(std::string_view texto, Camino camino) {
  // One allocation of the size counted first; the text goes through a buffer on the stack a piece
  // at a time (each byte is a character of its own), so the result is written once and never
  // filled beforehand.
  std::string utf8;
  utf8.reserve(LargoUtf8(texto, camino));
  constexpr std::size_t kTrozo = 4096;
  char buffer[3 * kTrozo + 64];  // three bytes a character, and what the blocks write beyond
  for (std::size_t i = 0; i < texto.size(); i += kTrozo) {
    const std::string_view trozo = texto.substr(i, kTrozo);
    const Paso bloques = AUtf8EnBloques(camino, trozo.data(), trozo.size(), buffer);
    const Paso fin = Convertir(trozo.data(), trozo.size(), buffer, bloques, ByteAUtf8);
    utf8.append(buffer, fin.escritos);
  }
  return utf8;
}

int64_t DeUtf8(std::string_view utf8, std::string& ansi, Camino camino) {
  ansi.resize(utf8.size());  // never more bytes than UTF-8 has; the blocks write within it
  const Paso bloques = DeUtf8EnBloques(camino, utf8.data(), utf8.size(), ansi.data());
  const Paso fin = Convertir(utf8.data(), utf8.size(), ansi.data(), bloques, CaracterUtf8);
  ansi.resize(fin.escritos);
  return fin.leidos == utf8.size() ? -1 : static_cast<int64_t>(fin.leidos);
}

}  // namespace detail

std::string Utf8DesdeWindows1252(std::string_view texto) {
  return detail::Utf8DesdeWindows1252(texto, detail::CaminoDeLaMaquina());
}

bool Windows1252DesdeUtf8(std::string_view utf8, std::string& ansi) {
  // A view of `ansi` itself, which the conversion overwrites, is read from a copy.
  const std::less<const char*> antes;
  if (!antes(utf8.data(), ansi.data()) && antes(utf8.data(), ansi.data() + ansi.size())) {
    return Windows1252DesdeUtf8(std::string(utf8), ansi);
  }
  if (detail::DeUtf8(utf8, ansi, detail::CaminoDeLaMaquina()) < 0) return true;
  ansi.clear();
  return false;
}

int64_t PrimerErrorUtf8(std::string_view utf8) {
  std::string ansi;
  return detail::DeUtf8(utf8, ansi, detail::CaminoDeLaMaquina());
}

}  // namespace moneda
