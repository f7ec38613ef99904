// moneda/src/numero_libro.cpp: the book-number check and the conversions between ISBN-10 and
// ISBN-13.
#include "moneda/numero_libro.h"

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <cstring>  // std::memcpy
#include <string>
#include <string_view>

#include "detail/ascii.h"         // EsDigito, SoloCifras
#include "detail/empaque.h"       // Camino, CaminoDeLaMaquina (and SSE2's intrinsics)
#include "detail/numero_libro.h"  // this file's entries by path
#include "detail/separadores.h"   // EsSeparador

#if defined(__SSE2__)
#include <immintrin.h>  // AVX2's, used only in functions built for it
#endif

namespace moneda {
namespace {

constexpr std::size_t kDigitosEan = 13;

// Is the last character, once blanks and separators are set aside, an 'X' (check value 10)? A
// typed number ends in its check character, so the loop rarely goes past the last byte.
[[gnu::always_inline]] inline bool TerminaEnX(std::string_view texto) {
  std::size_t fin = texto.size();
  while (fin > 0 && detail::EsSeparador(texto[fin - 1])) --fin;
  return fin > 0 && (texto[fin - 1] == 'X' || texto[fin - 1] == 'x');
}

// The digits of the text, as the character filters leave them (SoloDigitos, then the separators
// removed: only the digits remain), summed in one pass with no copy.
struct Suma {
  uint64_t ponderada;  // each digit weighted by its place from the end, modulo 11 or below 2^16
  uint64_t total;      // the plain sum of the digits, modulo 11 or below 2^8
  uint64_t digitos;
};

// With N digits, the i-th (from 1) weighs N - i + 1, so the weighted sum is (N + 1) * T - J, with
// T the plain sum and J the sum of each digit times its index. Three paths compute them: the plain
// one, and on x86 SSE2's, 16 bytes at a time, and AVX2's, 32 at a time, for long texts.

// Each byte's value as a digit (0 for any other byte), and whether it is a digit.
constexpr std::array<uint8_t, 256> kValor = [] {
  std::array<uint8_t, 256> valor{};
  for (int c = '0'; c <= '9'; ++c)
    valor[static_cast<std::size_t>(c)] = static_cast<uint8_t>(c - '0');
  return valor;
}();
constexpr std::array<uint8_t, 256> kEsDigito = [] {
  std::array<uint8_t, 256> es{};
  for (int c = '0'; c <= '9'; ++c) es[static_cast<std::size_t>(c)] = 1;
  return es;
}();

// The plain path, on every processor: branch-free, with no chain longer than one add per byte;
// reduced modulo 11 after each block short enough for 64 bits.
Suma SumarPlano(std::string_view texto) {
  constexpr std::size_t kBloque = std::size_t{1} << 20;
  uint64_t total = 0;    // T modulo 11
  uint64_t indices = 0;  // J modulo 11
  uint64_t digitos = 0;  // N
  for (std::size_t i = 0; i < texto.size(); i += kBloque) {
    uint64_t t = 0;
    uint64_t j = 0;
    uint64_t n = 0;
    for (const char c : texto.substr(i, kBloque)) {
      const auto byte = static_cast<unsigned char>(c);
      const uint64_t d = kValor[byte];
      n += kEsDigito[byte];
      t += d;
      j += d * n;
    }
    // The block's indices start after the digits before it.
    indices = (indices + digitos % 11 * (t % 11) + j) % 11;
    total = (total + t) % 11;
    digitos += n;
  }
  return {((digitos + 1) % 11 * total + 11 - indices) % 11, total, digitos};
}

#if defined(__SSE2__)

// Sixteen bytes at a time, with no chain from block to block but one add. In each block, the
// digits' values d and each digit's count within the block r (1 for the block's first digit): J
// gains the sum of d * r (bytes, at most 9 * 16) and the block's T times the digits before it.
struct Sumas {
  __m128i total = _mm_setzero_si128();    // T, in two 64-bit lanes
  __m128i indices = _mm_setzero_si128();  // J, in two 64-bit lanes
  __m128i antes = _mm_setzero_si128();    // the digits before the block, in both 64-bit lanes
};

[[gnu::always_inline]] inline void SumarBloque(__m128i bytes, Sumas& sumas) {
  const __m128i cero = _mm_setzero_si128();
  const __m128i valor = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
  const __m128i es_digito = _mm_cmpeq_epi8(_mm_min_epu8(valor, _mm_set1_epi8(9)), valor);
  const __m128i d = _mm_and_si128(valor, es_digito);
  const __m128i unos = _mm_and_si128(es_digito, _mm_set1_epi8(1));
  __m128i r = _mm_add_epi8(unos, _mm_slli_si128(unos, 1));
  r = _mm_add_epi8(r, _mm_slli_si128(r, 2));
  r = _mm_add_epi8(r, _mm_slli_si128(r, 4));
  r = _mm_add_epi8(r, _mm_slli_si128(r, 8));
  // Byte products from 16-bit ones: the even bytes' product is the low byte, the odd bytes are
  // shifted down and multiplied apart.
  const __m128i pares = _mm_and_si128(_mm_mullo_epi16(d, r), _mm_set1_epi16(0xFF));
  const __m128i impares =
      _mm_slli_epi16(_mm_mullo_epi16(_mm_srli_epi16(d, 8), _mm_srli_epi16(r, 8)), 8);
  const __m128i t = _mm_sad_epu8(d, cero);
  sumas.indices = _mm_add_epi64(sumas.indices, _mm_sad_epu8(_mm_or_si128(pares, impares), cero));
  sumas.indices = _mm_add_epi64(sumas.indices, _mm_mul_epu32(sumas.antes, t));
  sumas.total = _mm_add_epi64(sumas.total, t);
  const __m128i cuenta = _mm_sad_epu8(unos, cero);
  sumas.antes = _mm_add_epi64(sumas.antes, _mm_add_epi64(cuenta, _mm_shuffle_epi32(cuenta, 0x4E)));
}

uint64_t Leer64(const char* datos, std::size_t largo) {
  uint64_t bytes = 0;
  std::memcpy(&bytes, datos, largo);
  return bytes;
}

// The last 0-15 bytes in the low lanes of a block of zeros (never digits), read with overlapping
// fixed-size loads, the first byte in the lowest lane.
[[gnu::always_inline]] inline __m128i UltimoBloque(const char* datos, std::size_t largo) {
  uint64_t bajos = 0;
  uint64_t altos = 0;
  if (largo > 8) {
    bajos = Leer64(datos, 8);
    altos = Leer64(datos + largo - 8, 8) >> (8 * (16 - largo));
  } else if (largo >= 4) {
    const uint64_t primeros = Leer64(datos, 4);
    const uint64_t ultimos = Leer64(datos + largo - 4, 4);
    bajos = primeros | ultimos << (8 * (largo - 4));
  } else {
    for (std::size_t i = largo; i > 0; --i) bajos = bajos << 8 | static_cast<uint8_t>(datos[i - 1]);
  }
  return _mm_set_epi64x(static_cast<int64_t>(altos), static_cast<int64_t>(bajos));
}

// One chunk's sums: T, J, and the digits counted from the value they started at.
struct Trozo {
  uint64_t total;
  uint64_t indices;
  uint64_t digitos;
};

// SSE2's blocks of 16 bytes, for SumarPorTrozos().
class ViaSse2 {
 public:
  static constexpr std::size_t kBloque = 16;
  explicit ViaSse2(uint64_t antes) { sumas_.antes = _mm_set1_epi64x(static_cast<int64_t>(antes)); }
  void Sumar(const char* bloque) {
    SumarBloque(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bloque)), sumas_);
  }
  void SumarUltimos(const char* datos, std::size_t largo) {
    SumarBloque(UltimoBloque(datos, largo), sumas_);
  }
  // Both halves of T and of J added up.
  [[nodiscard]] Trozo Totales() const {
    std::array<uint64_t, 2> totales;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(totales.data()),
                     _mm_add_epi64(_mm_unpacklo_epi64(sumas_.total, sumas_.indices),
                                   _mm_unpackhi_epi64(sumas_.total, sumas_.indices)));
    return {totales[0], totales[1], static_cast<uint64_t>(_mm_cvtsi128_si32(sumas_.antes))};
  }

 private:
  Sumas sumas_;
};

// A typed number: one block of at most 15 bytes, so at most 15 digits. The weighted sum is the sum,
// over the digits, of the digits up to each (at most 15 * 9, a byte): each digit counted once for
// itself and once for every digit after it. The three sums are gathered in one 32-bit lane: the
// weighted one (at most 15 * 135) in bits 0-15, the plain one in 16-23, the count in 24-31.
[[gnu::always_inline]] inline Suma SumarCorto(std::string_view texto) {
  const __m128i cero = _mm_setzero_si128();
  const __m128i valor = _mm_sub_epi8(UltimoBloque(texto.data(), texto.size()), _mm_set1_epi8('0'));
  const __m128i es_digito = _mm_cmpeq_epi8(_mm_min_epu8(valor, _mm_set1_epi8(9)), valor);
  const __m128i d = _mm_and_si128(valor, es_digito);
  __m128i hasta = _mm_add_epi8(d, _mm_slli_si128(d, 1));
  hasta = _mm_add_epi8(hasta, _mm_slli_si128(hasta, 2));
  hasta = _mm_add_epi8(hasta, _mm_slli_si128(hasta, 4));
  hasta = _mm_add_epi8(hasta, _mm_slli_si128(hasta, 8));
  // The last lane's running sum is the plain sum; the zeros after the text add nothing to it.
  const __m128i total_y_cuenta = _mm_or_si128(
      _mm_slli_epi64(_mm_srli_si128(hasta, 15), 16),
      _mm_slli_epi64(_mm_sad_epu8(_mm_and_si128(es_digito, _mm_set1_epi8(1)), cero), 24));
  __m128i sumas =
      _mm_add_epi64(_mm_sad_epu8(_mm_and_si128(hasta, es_digito), cero), total_y_cuenta);
  sumas = _mm_add_epi64(sumas, _mm_unpackhi_epi64(sumas, sumas));
  const auto juntas = static_cast<uint32_t>(_mm_cvtsi128_si32(sumas));
  return {juntas & 0xFFFF, juntas >> 16 & 0xFF, juntas >> 24};
}

// A text of sixteen bytes or more, through the blocks of `Via` (a block, the last bytes followed
// by zeros, and the chunk's sums), in chunks of 2^24 bytes: they keep the digit counts within 32
// bits for the 32-bit multiplications, and J within 64 bits; each chunk is reduced modulo 11.
// Inlined with its blocks by the flattened callers, AVX2's built for AVX2 alone.
template <typename Via>
Suma SumarPorTrozos(std::string_view texto) {
  constexpr std::size_t kTrozo = std::size_t{1} << 24;
  uint64_t total = 0;    // T modulo 11
  uint64_t indices = 0;  // J modulo 11
  uint64_t digitos = 0;  // N
  std::size_t i = 0;
  do {
    const std::size_t fin = texto.size() - i <= kTrozo ? texto.size() : i + kTrozo;
    Via via(digitos % 11);
    for (; i + Via::kBloque <= fin; i += Via::kBloque) via.Sumar(texto.data() + i);
    if (i < fin) {
      via.SumarUltimos(texto.data() + i, fin - i);
      i = fin;
    }
    const Trozo trozo = via.Totales();
    total = (total + trozo.total) % 11;
    indices = (indices + trozo.indices) % 11;
    digitos += trozo.digitos - digitos % 11;
  } while (i < texto.size());
  return {((digitos + 1) % 11 * total + 11 - indices) % 11, total, digitos};
}

[[gnu::flatten]] Suma SumarLargo(std::string_view texto) {
  return SumarPorTrozos<ViaSse2>(texto);
}

// AVX2's blocks of 32 bytes. The running count r goes across the whole block (the high half's
// after the low half's digits, at most 32), so J gains the products d * r, which one instruction
// multiplies and adds in pairs (at most 2 * 9 * 32), gathered in 32-bit lanes, and the block's T
// times the digits before it.
struct SumasAvx2 {
  __m256i total;     // T, in four 64-bit lanes
  __m256i indices;   // the products d * r, in eight 32-bit lanes
  __m256i cruzados;  // the T of each block times the digits before it, in four 64-bit lanes
  __m256i antes;     // the digits before the block, in all four 64-bit lanes
};

[[gnu::target("avx2"), gnu::always_inline]] inline void SumarBloqueAvx2(__m256i bytes,
                                                                        SumasAvx2& sumas) {
  const __m256i cero = _mm256_setzero_si256();
  const __m256i valor = _mm256_sub_epi8(bytes, _mm256_set1_epi8('0'));
  const __m256i es_digito = _mm256_cmpeq_epi8(_mm256_min_epu8(valor, _mm256_set1_epi8(9)), valor);
  const __m256i d = _mm256_and_si256(valor, es_digito);
  // 0 - 0xFF is 1: one for each digit, then counted up within each half.
  __m256i r = _mm256_sub_epi8(cero, es_digito);
  r = _mm256_add_epi8(r, _mm256_slli_si256(r, 1));
  r = _mm256_add_epi8(r, _mm256_slli_si256(r, 2));
  r = _mm256_add_epi8(r, _mm256_slli_si256(r, 4));
  r = _mm256_add_epi8(r, _mm256_slli_si256(r, 8));
  // Each half's count in every byte of it; the low half's moved up and added to the high half's.
  const __m256i cuentas = _mm256_shuffle_epi8(r, _mm256_set1_epi8(15));
  r = _mm256_add_epi8(r, _mm256_permute2x128_si256(cuentas, cuentas, 0x08));
  const __m256i t = _mm256_sad_epu8(d, cero);
  sumas.total = _mm256_add_epi64(sumas.total, t);
  sumas.cruzados = _mm256_add_epi64(sumas.cruzados, _mm256_mul_epu32(sumas.antes, t));
  sumas.indices = _mm256_add_epi32(
      sumas.indices, _mm256_madd_epi16(_mm256_maddubs_epi16(r, d), _mm256_set1_epi16(1)));
  // Both halves' counts, the block's, in the low byte of every 64-bit lane.
  const __m256i bloque =
      _mm256_add_epi8(cuentas, _mm256_permute2x128_si256(cuentas, cuentas, 0x01));
  sumas.antes = _mm256_add_epi64(sumas.antes, _mm256_and_si256(bloque, _mm256_set1_epi64x(0xFF)));
}

// The sum of a vector's lanes of type `Lane`.
template <typename Lane>
[[gnu::target("avx2"), gnu::always_inline]] inline uint64_t SumaLanes(__m256i v) {
  std::array<Lane, 32 / sizeof(Lane)> lanes;
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes.data()), v);
  uint64_t suma = 0;
  for (const Lane lane : lanes) suma += lane;
  return suma;
}

// AVX2's blocks of 32 bytes, for SumarPorTrozos(): the 32-bit lanes of a chunk's products gain
// at most 2 * 576 per block, 2^19 blocks.
class ViaAvx2 {
 public:
  static constexpr std::size_t kBloque = 32;
  [[gnu::target("avx2")]] explicit ViaAvx2(uint64_t antes)
      : sumas_{_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(),
               _mm256_set1_epi64x(static_cast<int64_t>(antes))} {}
  [[gnu::target("avx2")]] void Sumar(const char* bloque) {
    SumarBloqueAvx2(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(bloque)), sumas_);
  }
  [[gnu::target("avx2")]] void SumarUltimos(const char* datos, std::size_t largo) {
    std::array<char, kBloque> ultimos{};
    std::memcpy(ultimos.data(), datos, largo);
    Sumar(ultimos.data());
  }
  [[gnu::target("avx2")]] Trozo Totales() const {
    return {SumaLanes<uint64_t>(sumas_.total),
            SumaLanes<uint32_t>(sumas_.indices) + SumaLanes<uint64_t>(sumas_.cruzados),
            static_cast<uint64_t>(_mm256_cvtsi256_si32(sumas_.antes))};
  }

 private:
  SumasAvx2 sumas_;
};

[[gnu::target("avx2"), gnu::flatten]] Suma SumarLargoAvx2(std::string_view texto) {
  return SumarPorTrozos<ViaAvx2>(texto);
}

// The long texts' path of this processor, asked only for a text of sixteen bytes or more, so
// that a typed number is summed with no test of the processor.
Suma SumarLargoDeLaMaquina(std::string_view texto) {
  return detail::CaminoDeLaMaquina() == detail::Camino::kAvx2 ? SumarLargoAvx2(texto)
                                                              : SumarLargo(texto);
}

// The vector paths, inlined with the verdict: a typed number is summed with no call, a longer
// text by `kLargo`.
template <Suma (*kLargo)(std::string_view)>
[[gnu::always_inline]] inline Suma SumarVectorial(std::string_view texto) {
  return texto.size() < 16 ? SumarCorto(texto) : kLargo(texto);
}

#endif

// The ten-digit rule's weighted sum with one more character of value `ultimo` after the digits:
// each digit's weight grows by one.
constexpr uint64_t ConUltimo(const Suma& suma, uint64_t ultimo) {
  return suma.ponderada + suma.total + ultimo;
}

// The check character of the ten-digit rule ('X' for ten): the one that, written last with weight
// 1 in place of the character of value `escrito`, takes the weighted sum to a multiple of 11.
constexpr char CaracterControl(uint64_t ponderada, uint64_t escrito) {
  const uint64_t control = (escrito + 11 - ponderada % 11) % 11;
  return control == 10 ? 'X' : static_cast<char>('0' + control);
}

// The thirteen-digit rule: weights 1, 3, 1, 3, ... from the first digit, modulo 10.
uint32_t SumaEan(std::string_view texto) {
  uint32_t suma = 0;
  uint32_t peso = 1;
  for (const char c : texto) {
    if (!detail::EsDigito(c)) continue;
    suma += static_cast<uint32_t>(c - '0') * peso;
    peso = 4 - peso;
  }
  return suma % 10;
}

// Do the text's first three digits make 978 or 979, the prefixes of books among the
// thirteen-digit numbers? Reads only up to the third digit.
bool PrefijoLibro(std::string_view texto) {
  std::array<char, 3> prefijo{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < texto.size() && n < prefijo.size(); ++i) {
    if (detail::EsDigito(texto[i])) prefijo[n++] = texto[i];
  }
  return n == prefijo.size() && prefijo[0] == '9' && prefijo[1] == '7' &&
         (prefijo[2] == '8' || prefijo[2] == '9');
}

// The value of the text's last digit; the text has one.
uint32_t UltimaCifra(std::string_view texto) {
  std::size_t fin = texto.size();
  while (!detail::EsDigito(texto[fin - 1])) --fin;
  return static_cast<uint32_t>(texto[fin - 1] - '0');
}

// A text as the check reads it, with the digits summed by `kSumar`: whether a final X counts,
// the sums, and the ten-digit rule's weighted sum over every digit (a final X is one more
// character, of value 10).
struct Lectura {
  bool x_final;
  Suma suma;
  uint64_t ponderada;

  // Thirteen digits and no X: the thirteen-digit rule's, where they are a book's.
  [[nodiscard]] bool Ean() const { return suma.digitos == kDigitosEan && !x_final; }
  [[nodiscard]] bool SumaOnce() const { return ponderada % 11 == 0; }
};
template <Suma (*kSumar)(std::string_view)>
[[gnu::always_inline]] inline Lectura Leer(std::string_view texto) {
  const bool x_final = TerminaEnX(texto);
  const Suma suma = kSumar(texto);
  return {x_final, suma, x_final ? ConUltimo(suma, 10) : suma.ponderada};
}

// Does the text hold only digits, separators and a final X (x_final)? Where it does, the digits
// the check sums are every character of the number.
bool SoloCaracteresLibro(std::string_view texto, bool x_final) {
  std::size_t fin = texto.size();
  if (x_final) {
    while (detail::EsSeparador(texto[fin - 1])) --fin;
    --fin;
  }
  for (std::size_t i = 0; i < fin; ++i) {
    if (!detail::EsDigito(texto[i]) && !detail::EsSeparador(texto[i])) return false;
  }
  return true;
}

// The verdict.
template <Suma (*kSumar)(std::string_view)>
[[gnu::always_inline]] inline VeredictoLibro Examinar(std::string_view texto) {
  const Lectura l = Leer<kSumar>(texto);
  if (!SoloCaracteresLibro(texto, l.x_final)) {
    return {ClaseLibro::ninguna, Motivo::caracter, '\0', l.SumaOnce()};
  }
  if (l.Ean()) {
    if (!PrefijoLibro(texto)) return {ClaseLibro::ninguna, Motivo::forma, '\0', l.SumaOnce()};
    const uint32_t ean = SumaEan(texto);
    if (ean == 0) return {ClaseLibro::isbn13, Motivo::valido, '\0', l.SumaOnce()};
    // The last digit weighs 1: the right one takes the sum to a multiple of 10.
    const uint32_t control = (UltimaCifra(texto) + 10 - ean) % 10;
    return {ClaseLibro::isbn13, Motivo::control, static_cast<char>('0' + control), l.SumaOnce()};
  }
  if (l.suma.digitos + (l.x_final ? 1 : 0) != 10) {
    return {ClaseLibro::ninguna, Motivo::largo, '\0', l.SumaOnce()};
  }
  if (l.SumaOnce()) return {ClaseLibro::isbn10, Motivo::valido, '\0', true};
  return {ClaseLibro::isbn10, Motivo::control,
          CaracterControl(l.ponderada, l.x_final ? 10 : UltimaCifra(texto)), false};
}

// The dialog's answer, which passes over every character but the digits and a final X: the
// verdict's valido on the digits (or the ten-digit sum where their count is no ISBN's), taken
// straight from the reading: every count of digits but a book's thirteen takes the ten-digit
// sum, ten digits as any other count.
template <Suma (*kSumar)(std::string_view)>
[[gnu::always_inline]] inline bool Validar(std::string_view texto) {
  const Lectura l = Leer<kSumar>(texto);
  return l.Ean() ? PrefijoLibro(texto) && SumaEan(texto) == 0 : l.SumaOnce();
}

// Each on `camino`, for the tests and fuzz targets: SSE2's sums for SSE2 and SSSE3 (the book
// check packs no bytes, so SSSE3 adds nothing to it), AVX2's for long texts on AVX2.
[[gnu::always_inline]] inline VeredictoLibro Examinar(std::string_view texto,
                                                      [[maybe_unused]] detail::Camino camino) {
#if defined(__SSE2__)
  if (camino == detail::Camino::kAvx2) return Examinar<SumarVectorial<SumarLargoAvx2>>(texto);
  if (camino != detail::Camino::kPlano) return Examinar<SumarVectorial<SumarLargo>>(texto);
#endif
  return Examinar<SumarPlano>(texto);
}
[[gnu::always_inline]] inline bool Validar(std::string_view texto,
                                           [[maybe_unused]] detail::Camino camino) {
#if defined(__SSE2__)
  if (camino == detail::Camino::kAvx2) return Validar<SumarVectorial<SumarLargoAvx2>>(texto);
  if (camino != detail::Camino::kPlano) return Validar<SumarVectorial<SumarLargo>>(texto);
#endif
  return Validar<SumarPlano>(texto);
}

// The public routines' sums: on x86 the vector paths, a long text on the fastest this processor
// runs, asked for only then; the plain path elsewhere.
#if defined(__SSE2__)
constexpr auto kSumarMaquina = SumarVectorial<SumarLargoDeLaMaquina>;
#else
constexpr auto kSumarMaquina = SumarPlano;
#endif

// The check character of nine digits in the ten-digit rule: the one that, written after them,
// makes a valid ISBN-10.
char ControlISBN10(std::string_view nueve) {
  return CaracterControl(ConUltimo(SumarPlano(nueve), 0), 0);
}

}  // namespace

namespace clasico {

bool ValidarNumeroLibro(std::string_view texto) {
  return Validar<kSumarMaquina>(texto);
}

}  // namespace clasico

VeredictoLibro ExaminarNumeroLibro(std::string_view texto) {
  return Examinar<kSumarMaquina>(texto);
}

bool detail::ValidarNumeroLibro(std::string_view texto, Camino camino) {
  return Validar(texto, camino);
}

VeredictoLibro detail::ExaminarNumeroLibro(std::string_view texto, Camino camino) {
  return Examinar(texto, camino);
}

std::string detail::CaracteresLibro(std::string_view texto) {
  constexpr std::size_t kMaximo = kDigitosEan + 1;
  std::string caracteres;
  for (const char c : texto) {
    if (!detail::EsDigito(c)) continue;
    if (caracteres.size() == kMaximo) return caracteres;
    caracteres += c;
  }
  if (TerminaEnX(texto) && caracteres.size() < kMaximo) caracteres += 'X';
  return caracteres;
}

std::string ISBN13DesdeISBN10(std::string_view texto) {
  const std::string isbn = detail::CaracteresLibro(texto);
  const std::string_view nueve = std::string_view(isbn).substr(0, 9);
  if (isbn.size() != 10 || !detail::SoloCifras(nueve) || isbn[9] != ControlISBN10(nueve)) {
    return "";
  }
  std::string resultado = "978";
  resultado += nueve;
  resultado += static_cast<char>('0' + (10 - SumaEan(resultado)) % 10);
  return resultado;
}

std::string ISBN10DesdeISBN13(std::string_view texto) {
  const std::string isbn = detail::CaracteresLibro(texto);
  if (isbn.size() != kDigitosEan || !detail::SoloCifras(isbn) || !isbn.starts_with("978") ||
      SumaEan(isbn) != 0) {
    return "";
  }
  std::string resultado = isbn.substr(3, 9);
  resultado += ControlISBN10(resultado);
  return resultado;
}

}  // namespace moneda
