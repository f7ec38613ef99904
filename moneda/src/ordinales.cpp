// moneda/src/ordinales.cpp: ordinal numbers in Spanish words and abbreviated.
//
// Every ordinal word is a stem and an ending: 'o' in the masculine, 'a' in the feminine, none for
// the apocope ("primer", "tercer"). A count before a power of a thousand is today's cardinal
// (NumeroEnPalabras(), palabras.h).
#include "moneda/ordinales.h"

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/mayusculas.h"  // MayusculaWindows1252
#include "moneda/palabras.h"

namespace moneda {
namespace {

// The stems, Windows-1252 bytes: of the units, of 10 to 19, of the tens from 20, of the hundreds,
// and of the powers of a thousand that take a count before them, from the highest, with their
// values.
// clang-format off
constexpr std::array<std::string_view, 10> kUnidades = {
    "", "primer", "segund", "tercer", "cuart", "quint", "sext", "s\xE9ptim", "octav", "noven"};
constexpr std::array<std::string_view, 10> kDiez = {
    ("d\xE9" "cim"), ("und\xE9" "cim"), ("duod\xE9" "cim"), "decimotercer", "decimocuart",
    "decimoquint", "decimosext", "decimos\xE9ptim", "decimoctav", "decimonoven"};
constexpr std::array<std::string_view, 10> kDecenas = {
    "", "", "vig\xE9sim", "trig\xE9sim", "cuadrag\xE9sim", "quincuag\xE9sim", "sexag\xE9sim",
    "septuag\xE9sim", "octog\xE9sim", "nonag\xE9sim"};
constexpr std::array<std::string_view, 10> kCentenas = {
    "", "cent\xE9sim", "ducent\xE9sim", "tricent\xE9sim", "cuadringent\xE9sim", "quingent\xE9sim",
    "sexcent\xE9sim", "septingent\xE9sim", "octingent\xE9sim", "noningent\xE9sim"};
constexpr std::array<std::string_view, 4> kPotencias = {
    "trillon\xE9sim", "billon\xE9sim", "millon\xE9sim", "mil\xE9sim"};
constexpr std::array<uint64_t, 4> kValores = {1000000000000000000, 1000000000000, 1000000, 1000};
// clang-format on

// Appends one ordinal word: a blank after the words before it, the stem and the form's ending.
void Palabra(std::string& texto, std::string_view raiz, char terminacion) {
  if (!texto.empty()) texto += ' ';
  texto += raiz;
  texto += terminacion;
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
    if (cuenta > 1) {
      if (!texto.empty()) texto += ' ';
      texto += NumeroEnPalabras(static_cast<int64_t>(cuenta), Genero::masculino);
    }
    Palabra(texto, kPotencias[i], terminacion);
    resto %= kValores[i];
  }
  if (resto > 0) MenorDeMil(texto, static_cast<std::size_t>(resto), terminacion);  // below 1000
  // The apocope before a masculine noun: of all the words, only "primero" and "tercero" end in
  // "ero", and they lose the "o" only as the last word.
  if (genero == Genero::masculino && texto.ends_with("ero")) texto.pop_back();
  if (mayusculas == Mayusculas::todas) {
    for (char& c : texto) c = detail::MayusculaWindows1252(c);
  } else if (mayusculas == Mayusculas::primera) {
    texto[0] = detail::MayusculaWindows1252(texto[0]);
  }
  return texto;
}

std::string OrdinalAbreviado(int64_t valor, Genero genero) {
  if (valor <= 0) return std::string();
  std::string texto = std::to_string(valor) + '.';
  if (genero == Genero::femenino) return texto + '\xAA';
  if (genero == Genero::masculino && OrdinalEnPalabras(valor, genero).ends_with("er")) {
    return texto + "er";
  }
  return texto + '\xBA';
}

std::string NumeroAOrdinal(int64_t valor, int32_t genero) {
  return OrdinalEnPalabras(valor, GeneroDeCodigo(genero));
}

}  // namespace moneda
