// moneda/src/utf8.cpp: Windows-1252 to UTF-8 and back: on x86 ASCII and the two-byte letters 16
// bytes at a time, elsewhere runs of ASCII a word at a time; every other character alone.
#include "moneda/utf8.h"

#include <array>
#include <bit>  // std::countr_zero, std::countl_zero, std::endian
#include <cstddef>
#include <cstdint>
#include <cstring>     // std::memcpy
#include <functional>  // std::less
#include <string>
#include <string_view>

#include "detail/empaque.h"  // Avance, Camino, EmpaqueSsse3, kTablaEmpaque
#include "detail/utf8.h"
#include "detail/windows1252.h"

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

// One character of either direction's plain path: an ASCII byte as it is, any other by
// `caracter`.
template <typename Caracter>
Paso UnCaracter(const char* entrada, std::size_t quedan, char* salida, Caracter caracter) {
  if (static_cast<unsigned char>(*entrada) >= 0x80) return caracter(entrada, quedan, salida);
  *salida = *entrada;
  return {1, 1};
}

#if defined(__SSE2__)
// 0xFF in the lanes before lane `n` (0 to 16), 0 from it on.
inline __m128i LanesAntes(std::size_t n) {
  const __m128i lanes = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  return _mm_cmpgt_epi8(_mm_set1_epi8(static_cast<char>(n)), lanes);
}

// `a` where `mascara` is 0, `b` where it is 0xFF.
inline __m128i Elegir(__m128i mascara, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_andnot_si128(mascara, a), _mm_and_si128(mascara, b));
}

// The lanes before the first one of `fuera` (bit i for lane i), 16 when there is none.
inline std::size_t Antes(unsigned fuera) {
  return static_cast<std::size_t>(std::countr_zero(fuera | 0x10000u));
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

using detail::EmpaqueSsse3;
using detail::kTablaEmpaque;

// For each mask of letters among eight bytes: the lane of the pairs (pares(), two lanes a byte)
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

// The two bytes each byte of a block would take as a letter of 0xA0-0xFF: 0xC2 (b below 0xC0) or
// 0xC3, then 0x80 | (b & 0x3F), that is b without its bit 0x40; a byte below 0x80 keeps itself as
// its second. `bajos` holds the pairs of lanes 0 to 7, `altos` those of lanes 8 to 15.
struct Pares {
  __m128i bajos;
  __m128i altos;
};
inline Pares PorPares(__m128i bloque) {
  const __m128i alto = _mm_cmplt_epi8(bloque, _mm_setzero_si128());
  const __m128i segundo = _mm_andnot_si128(_mm_and_si128(alto, _mm_set1_epi8(0x40)), bloque);
  // Bit 0x40 of each byte moved down to bit 0 (a 16-bit shift: the masked bit is the byte's own).
  const __m128i primero = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(bloque, 6), _mm_set1_epi8(1)),
                                       _mm_set1_epi8(static_cast<char>(0xC2)));
  return {_mm_unpacklo_epi8(primero, segundo), _mm_unpackhi_epi8(primero, segundo)};
}

// Writes at `destino` the UTF-8 of eight bytes, ASCII or letters of 0xA0-0xFF where `letras` has
// their bits, from their pairs by one shuffle from the table. Writes 16 bytes; returns how many
// count, eight and one more per letter.
[[gnu::target("ssse3")]] inline std::size_t Ensanchar(char* destino, __m128i pares,
                                                      unsigned letras) {
  const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kEnsanche[letras].data()));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(destino), _mm_shuffle_epi8(pares, lanes));
  return 8 + kTablaEmpaque.cuenta[letras];
}

// Windows-1252 to UTF-8, 16 bytes at a time while 17 remain. A block of ASCII and letters of
// 0xA0-0xFF, the usual one, is widened half by half. In a block with a byte of 0x80-0x9F (the
// euro sign, the quotes: two or three bytes each) the lanes before the first such byte are
// widened, that byte goes by the table, and the next block begins after it. Writes up to 32 bytes
// past where it ends.
[[gnu::target("ssse3"), gnu::flatten]] Paso AUtf8BloquesSsse3(const char* entrada,
                                                              std::size_t largo, char* salida) {
  Paso paso{0, 0};
  while (largo - paso.leidos >= 17) {
    const char* const p = entrada + paso.leidos;
    char* const q = salida + paso.escritos;
    const __m128i bloque = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const auto altos = static_cast<unsigned>(_mm_movemask_epi8(bloque));
    // 0x80-0x9F are the signed bytes below -96.
    const auto tabla = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmplt_epi8(bloque, _mm_set1_epi8(static_cast<char>(0xA0)))));
    const Pares pares = PorPares(bloque);
    const std::size_t primeros = Ensanchar(q, pares.bajos, altos & 0xFF);
    if (tabla == 0) {
      paso.escritos += primeros + Ensanchar(q + primeros, pares.altos, altos >> 8);
      paso.leidos += 16;
      continue;
    }
    const std::size_t n = Antes(tabla);
    static_cast<void>(Ensanchar(q + primeros, pares.altos, altos >> 8));  // lanes 8 to n - 1
    const unsigned letras = altos & ((1u << n) - 1);
    const std::size_t escritos =
        n + kTablaEmpaque.cuenta[letras & 0xFF] + kTablaEmpaque.cuenta[letras >> 8];
    const Paso byte = ByteAUtf8(p + n, 0, q + escritos);
    paso = {paso.leidos + n + byte.leidos, paso.escritos + escritos + byte.escritos};
  }
  return paso;
}

// UTF-8 to Windows-1252, 16 bytes at a time while 17 remain (each block looks at the byte after
// it). A block of ASCII and letters of U+00A0-U+00FF (0xC2 0xA0-0xBF, or 0xC3 and a continuation
// byte), the usual one, is written at once: an ASCII byte as it is, a letter as its byte in its
// first lane, packed by the shuffle; its lanes' masks tell it apart. Otherwise the lanes before
// the first that is neither are written so (a letter in the last lane takes its second byte from
// the next block), then the character there goes by the plain path, which stops at the first that
// does not convert.
[[gnu::target("ssse3"), gnu::flatten]] Paso DeUtf8BloquesSsse3(const char* entrada,
                                                               std::size_t largo, char* salida) {
  Paso paso{0, 0};
  while (largo - paso.leidos >= 17) {
    const char* const p = entrada + paso.leidos;
    char* const q = salida + paso.escritos;
    const __m128i bloque = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i siguiente = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    // Signed, 0x80-0xBF (continuation bytes) are below -64 and 0x80-0x9F below -96.
    const __m128i continua = _mm_cmplt_epi8(bloque, _mm_set1_epi8(-64));
    const __m128i inicial = _mm_cmpeq_epi8(_mm_and_si128(bloque, _mm_set1_epi8(-2)),
                                           _mm_set1_epi8(static_cast<char>(0xC2)));
    // 0xC3 adds 0x40 to its continuation byte (its bit 0 moved to bit 6); 0xC2 takes it as it is.
    const __m128i byte =
        _mm_add_epi8(siguiente, _mm_and_si128(_mm_slli_epi16(bloque, 6), _mm_set1_epi8(0x40)));
    const __m128i bytes = Elegir(inicial, bloque, byte);
    const __m128i quedan = _mm_xor_si128(continua, _mm_set1_epi8(-1));
    const auto altos = static_cast<unsigned>(_mm_movemask_epi8(bloque));
    const auto iniciales = static_cast<unsigned>(_mm_movemask_epi8(inicial));
    const auto continuas = static_cast<unsigned>(_mm_movemask_epi8(continua));
    const auto bajas =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(bloque, _mm_set1_epi8(-96))));
    const auto c2 = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(bloque, _mm_set1_epi8(static_cast<char>(0xC2)))));
    // The usual block: every byte above 127 a first or a continuation, each continuation right
    // after a first and each first before one (none in the last lane), and 0xA0 or more after 0xC2.
    if (altos == (iniciales | continuas) && continuas == (iniciales << 1 & 0xFFFFu) &&
        iniciales >> 15 == 0 && (c2 << 1 & bajas) == 0) {
      paso = {paso.leidos + 16, paso.escritos + EmpaqueSsse3::Empaquetar(q, bytes, quedan)};
      continue;
    }
    // A letter: a first whose next byte continues it (0xA0 or more after 0xC2).
    const auto siguientes_continuan =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(siguiente, _mm_set1_epi8(-64))));
    const auto siguientes_bajas =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(siguiente, _mm_set1_epi8(-96))));
    const unsigned letras = iniciales & siguientes_continuan & ~(c2 & siguientes_bajas);
    const unsigned sencillos = (~altos | letras | letras << 1) & 0xFFFFu;
    const std::size_t n = Antes(~sencillos & 0xFFFFu);
    const std::size_t escritos =
        EmpaqueSsse3::Empaquetar(q, bytes, _mm_and_si128(quedan, LanesAntes(n)));
    paso = {paso.leidos + n + (n == 16 ? letras >> 15 : 0), paso.escritos + escritos};
    if (paso.leidos == largo) break;
    const Paso caracter = UnCaracter(entrada + paso.leidos, largo - paso.leidos,
                                     salida + paso.escritos, CaracterUtf8);
    if (caracter.leidos == 0) break;
    paso = {paso.leidos + caracter.leidos, paso.escritos + caracter.escritos};
  }
  return paso;
}
#endif

// Room for the UTF-8 of `texto`: one byte for each ASCII byte, three for each other at most.
std::size_t LargoUtf8(std::string_view texto, [[maybe_unused]] Camino camino) {
#if defined(__SSE2__)
  if (camino == Camino::kSsse3 || camino == Camino::kAvx2) {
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
    case Camino::kAvx2:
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
    case Camino::kAvx2:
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
  char buffer[3 * kTrozo + 32];  // three bytes a character, and what the blocks write beyond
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
