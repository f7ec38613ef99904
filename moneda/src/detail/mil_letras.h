// moneda/src/detail/mil_letras.h: the words of 0 to 999, built at compile time.
// Internal to the library: shared by the classic words (letras.cpp) and today's (palabras.cpp),
// which assemble a number from these texts with one fixed-size copy per piece.
//
// Every word is written with one blank in front, so texts join by plain concatenation. A table
// holds the thousand texts of one gender class, one case class and one encoding end to end: the
// classic words' in Windows-1252 bytes, today's in UTF-8.
#ifndef MONEDA_DETAIL_MIL_LETRAS_H_
#define MONEDA_DETAIL_MIL_LETRAS_H_

#include <array>
#include <cstddef>  // std::ptrdiff_t, std::size_t
#include <cstdint>
#include <cstring>  // std::memcpy
#include <string_view>

#include "detail/ascii.h"           // Mayuscula, Minuscula
#include "detail/en_windows1252.h"  // EscribirWindows1252
#include "detail/mayusculas.h"      // MayusculasUtf8
#include "moneda/letras.h"          // kGenero..., kCaso...

namespace moneda::detail {

// The vocabulary, in UTF-8. The words of 0 to 29 that do not depend on the gender
// come first; 0, 1 and 21 are written apart.
// clang-format off
inline constexpr std::array<std::string_view, 30> kHastaVeintinueve = {
    "", "", " Dos", " Tres", " Cuatro", " Cinco", " Seis", " Siete", " Ocho", " Nueve",
    " Diez", " Once", " Doce", " Trece", " Catorce", " Quince", " Dieciséis", " Diecisiete",
    " Dieciocho", " Diecinueve",
    " Veinte", "", " Veintidós", " Veintitrés", " Veinticuatro", " Veinticinco",
    " Veintiséis", " Veintisiete", " Veintiocho", " Veintinueve",
};

// The tens from 30, by the tens digit.
inline constexpr std::array<std::string_view, 10> kDecenas = {
    "", "", "", " Treinta", " Cuarenta", " Cincuenta", " Sesenta", " Setenta", " Ochenta",
    " Noventa",
};

// The hundreds 200 to 900 by the hundreds digit, masculine and feminine.
inline constexpr std::array<std::string_view, 10> kCentenas = {
    "", "", " Doscientos", " Trescientos", " Cuatrocientos", " Quinientos", " Seiscientos",
    " Setecientos", " Ochocientos", " Novecientos",
};
inline constexpr std::array<std::string_view, 10> kCentenasFemeninas = {
    "", "", " Doscientas", " Trescientas", " Cuatrocientas", " Quinientas", " Seiscientas",
    " Setecientas", " Ochocientas", " Novecientas",
};

// Gender classes: the three gender codes of letras.h, kOtroGenero for any other code, and
// kMasculinoConTilde, today's masculine before a noun ("veintiún euros").
inline constexpr std::size_t kMasculino = kGeneroMasculino;
inline constexpr std::size_t kFemenino = kGeneroFemenino;
inline constexpr std::size_t kMasculinoCompleto = kGeneroMasculinoCompleto;
inline constexpr std::size_t kOtroGenero = 3;
inline constexpr std::size_t kMasculinoConTilde = 4;

// Case classes: the three case codes of letras.h, whose upper case leaves the accented letters
// as they are, and kMayusculasConTildes, the upper case of every letter ("VEINTIÚN").
inline constexpr std::size_t kMayusculas = kCasoMayusculas;
inline constexpr std::size_t kMinusculas = kCasoMinusculas;
inline constexpr std::size_t kTalCual = kCasoTalCual;
inline constexpr std::size_t kMayusculasConTildes = 3;

// The words of 1 and of 21 by gender class.
inline constexpr std::array<std::string_view, 5> kUno = {" Un", " Una", " Uno", "", " Un"};
inline constexpr std::array<std::string_view, 5> kVeintiuno = {
    " Veintiun", " Veintiuna", " Veintiuno", "", " Veintiún"};

// clang-format on

// Room for the longest text of a value below a thousand, " Cuatrocientas Cincuenta y Cuatro" (33
// bytes; an accent takes one byte more in UTF-8, and no longest text has one), and for every
// other piece of a number: every piece is copied with one copy of this
// fixed size, the bytes past its end being overwritten by the next piece or left unused.
inline constexpr std::size_t kLargoMaximo = 40;

// A text put together at compile time.
struct Texto {
  std::array<char, kLargoMaximo> letras{};
  std::size_t largo = 0;

  constexpr void Anadir(std::string_view palabras) {
    for (const char c : palabras) letras[largo++] = c;
  }
};

// `texto` in case class `caso`; one test of the class per text, not per letter, keeps the
// compile-time work of the tables within the compilers' limits.
constexpr Texto EnCaso(Texto texto, std::size_t caso) {
  const auto letras = texto.letras.begin();
  const auto fin = letras + static_cast<std::ptrdiff_t>(texto.largo);
  if (caso == kMayusculas) {
    for (auto c = letras; c != fin; ++c) *c = Mayuscula(*c);
  } else if (caso == kMinusculas) {
    for (auto c = letras; c != fin; ++c) *c = Minuscula(*c);
  } else if (caso == kMayusculasConTildes) {
    MayusculasUtf8(letras, fin);
  }
  return texto;
}

// A UTF-8 text in Windows-1252 bytes, for the classic words.
constexpr Texto En1252(Texto texto) {
  // In place: each character's byte is written no further on than its first UTF-8 byte.
  texto.largo = EscribirWindows1252({texto.letras.data(), texto.largo}, texto.letras.data());
  return texto;
}
constexpr Texto EnCaso(std::string_view palabras, std::size_t caso) {
  Texto texto;
  texto.Anadir(palabras);
  return EnCaso(texto, caso);
}

// Encodings of the tables.
enum class Codificacion : uint8_t { windows1252, utf8 };

// The words of a value from 0 to 999 (none for 0) in gender class `genero`, case class `caso`
// and encoding `codificacion`.
constexpr Texto MenorDeMil(std::size_t valor, std::size_t genero, std::size_t caso,
                           Codificacion codificacion) {
  using std::string_view_literals::operator""sv;
  Texto texto;
  if (valor >= 100) {
    const std::size_t centenas = valor / 100;
    if (centenas == 1) {
      texto.Anadir(valor == 100 ? " Cien"sv : " Ciento"sv);
    } else {
      texto.Anadir(genero == kFemenino || genero == kOtroGenero ? kCentenasFemeninas[centenas]
                                                                : kCentenas[centenas]);
    }
    valor %= 100;
  }
  if (valor >= 30) {
    texto.Anadir(kDecenas[valor / 10]);
    valor %= 10;
    if (valor > 0) texto.Anadir(" y"sv);
  }
  if (valor == 1) {
    texto.Anadir(kUno[genero]);
  } else if (valor == 21) {
    texto.Anadir(kVeintiuno[genero]);
  } else {
    texto.Anadir(kHastaVeintinueve[valor]);
  }
  texto = EnCaso(texto, caso);
  return codificacion == Codificacion::utf8 ? texto : En1252(texto);
}

template <std::size_t kGenero, std::size_t kCaso, Codificacion kCodificacion>
constexpr std::size_t LargoDeLosMil() {
  std::size_t largo = kLargoMaximo;  // room for a fixed-size copy of the last text
  for (std::size_t valor = 0; valor < 1000; ++valor)
    largo += MenorDeMil(valor, kGenero, kCaso, kCodificacion).largo;
  return largo;
}

// The texts of 0 to 999 of one gender and case class and one encoding, end to end: the text of v
// runs from inicio[v] to inicio[v + 1]. Room for a fixed-size copy follows the last.
template <std::size_t kGenero, std::size_t kCaso, Codificacion kCodificacion>
struct LosMil {
  std::array<uint16_t, 1001> inicio{};
  std::array<char, LargoDeLosMil<kGenero, kCaso, kCodificacion>()> letras{};
};

template <std::size_t kGenero, std::size_t kCaso, Codificacion kCodificacion>
constexpr LosMil<kGenero, kCaso, kCodificacion> EscribirLosMil() {
  LosMil<kGenero, kCaso, kCodificacion> tabla;
  std::size_t fin = 0;
  for (std::size_t valor = 0; valor < 1000; ++valor) {
    const Texto texto = MenorDeMil(valor, kGenero, kCaso, kCodificacion);
    for (std::size_t i = 0; i < texto.largo; ++i) tabla.letras[fin++] = texto.letras[i];
    tabla.inicio[valor + 1] = static_cast<uint16_t>(fin);
  }
  return tabla;
}

// One table per gender and case class and encoding in the whole library, whichever source asks
// for it.
template <std::size_t kGenero, std::size_t kCaso, Codificacion kCodificacion>
inline constexpr LosMil<kGenero, kCaso, kCodificacion> kLosMil =
    EscribirLosMil<kGenero, kCaso, kCodificacion>();

// One table of the thousand texts, whatever its length.
struct Grupos {
  const uint16_t* inicio;
  const char* letras;
};

template <std::size_t kGenero, std::size_t kCaso, Codificacion kCodificacion>
constexpr Grupos GruposDe() {
  constexpr const auto& kTabla = kLosMil<kGenero, kCaso, kCodificacion>;
  return {kTabla.inicio.data(), kTabla.letras.data()};
}

// Each Copiar() writes one piece at `destino` with one copy of kLargoMaximo bytes and returns
// the end of the piece: the buffer needs kLargoMaximo bytes of room past the last piece's end.
inline char* Copiar(char* destino, const char* letras, std::size_t largo) {
  std::memcpy(destino, letras, kLargoMaximo);
  return destino + largo;
}
inline char* Copiar(char* destino, const Texto& texto) {
  return Copiar(destino, texto.letras.data(), texto.largo);
}
// The text of `valor`, 0 to 999.
inline char* Copiar(char* destino, const Grupos& grupos, uint64_t valor) {
  const uint16_t inicio = grupos.inicio[valor];
  return Copiar(destino, grupos.letras + inicio, std::size_t{grupos.inicio[valor + 1]} - inicio);
}

}  // namespace moneda::detail

#endif  // MONEDA_DETAIL_MIL_LETRAS_H_
