// moneda/src/ordinales.cpp: ordinal numbers in Spanish words and abbreviated.
//
// Every ordinal word is a stem and an ending: 'o' in the masculine, 'a' in the feminine, none for
// the apocope ("primer", "tercer"). A count before a power of a thousand is today's cardinal
// (NumeroEnPalabras(), palabras.h), joined to it in one word without its accents, as the Real
// Academia writes it: "dosmilésimo", "veintiunmilésimo". UTF-8 throughout.
#include "moneda/ordinales.h"

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/ascii.h"       // Mayuscula
#include "detail/mayusculas.h"  // MayusculasUtf8
#include "moneda/palabras.h"

namespace moneda {
namespace {

// The stems: of the units, of 10 to 19, of the tens from 20, of the hundreds,
// and of the powers of a thousand that take a count before them, from the highest, with their
// values.
// clang-format off
constexpr std::array<std::string_view, 10> kUnidades = {
    "", "primer", "segund", "tercer", "cuart", "quint", "sext", "séptim", "octav", "noven"};
constexpr std::array<std::string_view, 10> kDiez = {
    "décim", "undécim", "duodécim", "decimotercer", "decimocuart",
    "decimoquint", "decimosext", "decimoséptim", "decimoctav", "decimonoven"};
constexpr std::array<std::string_view, 10> kDecenas = {
    "", "", "vigésim", "trigésim", "cuadragésim", "quincuagésim", "sexagésim",
    "septuagésim", "octogésim", "nonagésim"};
constexpr std::array<std::string_view, 10> kCentenas = {
    "", "centésim", "ducentésim", "tricentésim", "cuadringentésim", "quingentésim",
    "sexcentésim", "septingentésim", "octingentésim", "noningentésim"};
constexpr std::array<std::string_view, 4> kPotencias = {
    "trillonésim", "billonésim", "millonésim", "milésim"};
constexpr std::array<uint64_t, 4> kValores = {1000000000000000000, 1000000000000, 1000000, 1000};
// clang-format on

// The vowel of an accented small vowel in UTF-8, by the low five bits of its second byte.
constexpr std::array<char, 32> kSinTilde = [] {
  std::array<char, 32> vocal{};
  vocal[0xA1 & 0x1F] = 'a';
  vocal[0xA9 & 0x1F] = 'e';
  vocal[0xAD & 0x1F] = 'i';
  vocal[0xB3 & 0x1F] = 'o';
  vocal[0xBA & 0x1F] = 'u';
  return vocal;
}();

// Appends one ordinal word: a blank after the words before it, the stem and the form's ending.
void Palabra(std::string& texto, std::string_view raiz, char terminacion) {
  if (!texto.empty()) texto += ' ';
  texto += raiz;
  texto += terminacion;
}

// Appends the count `cuenta` (2 or more) of a power of a thousand as the first part of its
// ordinal word: its cardinal words, masculine, without blanks or accents ("veintiún" and
// "milésimo" make "veintiunmilésimo").
void Cuenta(std::string& texto, uint64_t cuenta) {
  const std::string palabras = NumeroEnPalabras(static_cast<int64_t>(cuenta), Genero::masculino);
  for (std::size_t i = 0; i < palabras.size(); ++i) {
    if (palabras[i] == ' ') continue;
    // á, é, í, ó and ú are C3 A1, A9, AD, B3 and BA; the counts hold no other accented letter.
    if (static_cast<unsigned char>(palabras[i]) == 0xC3) {
      texto += kSinTilde[static_cast<unsigned char>(palabras[++i]) & 0x1F];
      continue;
    }
    texto += palabras[i];
  }
}

// Appends the ordinal words of 1 to 999.
void MenorDeMil(std::string& texto, std::size_t valor, char terminacion) {
  const std::size_t decenas = valor / 10 % 10;
  const std::size_t unidades = valor % 10;
  if (valor >= 100) Palabra(texto, kCentenas[valor / 100], terminacion);
  if (decenas == 1) return Palabra(texto, kDiez[unidades], terminacion);
  if (decenas != 0) Palabra(texto, kDecenas[decenas], terminacion);
  if (unidades != 0) Palabra(texto, kUnidades[unidades], terminacion);
}

}  // namespace

std::string OrdinalEnPalabras(int64_t valor, Genero genero, Mayusculas mayusculas) {
  if (valor <= 0) return std::string();
  const char terminacion = genero == Genero::femenino ? 'a' : 'o';
  auto resto = static_cast<uint64_t>(valor);
  std::string texto;
  texto.reserve(64);
  for (std::size_t i = 0; i < kPotencias.size(); ++i) {
    const uint64_t cuenta = resto / kValores[i];
    if (cuenta == 0) continue;
    if (!texto.empty()) texto += ' ';
    if (cuenta > 1) Cuenta(texto, cuenta);
    texto += kPotencias[i];
    texto += terminacion;
    resto %= kValores[i];
  }
  if (resto > 0) MenorDeMil(texto, static_cast<std::size_t>(resto), terminacion);  // below 1000
  // The apocope before a masculine noun: of all the words, only "primero" and "tercero" end in
  // "ero", and they lose the "o" only as the last word.
  if (genero == Genero::masculino && texto.ends_with("ero")) texto.pop_back();
  // Every first word begins with a letter of ASCII.
  if (mayusculas == Mayusculas::todas) {
    detail::MayusculasUtf8(texto.data(), texto.data() + texto.size());
  } else if (mayusculas == Mayusculas::primera) {
    texto[0] = detail::Mayuscula(texto[0]);
  }
  return texto;
}

std::string OrdinalAbreviado(int64_t valor, Genero genero) {
  if (valor <= 0) return std::string();
  std::string texto = std::to_string(valor) + '.';
  if (genero == Genero::femenino) return texto + "ª";
  if (genero == Genero::masculino && OrdinalEnPalabras(valor, genero).ends_with("er")) {
    return texto + "er";
  }
  return texto + "º";
}

std::string NumeroAOrdinal(int64_t valor, int32_t genero) {
  return OrdinalEnPalabras(valor, GeneroDeCodigo(genero));
}

}  // namespace moneda
