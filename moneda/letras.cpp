// moneda/letras.cpp: whole numbers in Spanish words.
#include "moneda/letras.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>  // std::move

#include "moneda/detail/ascii.h"  // AplicarCaso, Minuscula
#include "moneda/detail/magnitud.h"

namespace moneda {
namespace {

using std::string_view_literals::operator""sv;

// The vocabulary, Windows-1252 bytes. The words of 0 to 29 that do not depend on the gender
// come first; 0, 1 and 21 are written apart.
// clang-format off
constexpr std::array<std::string_view, 30> kHastaVeintinueve = {
    "", "", " Dos", " Tres", " Cuatro", " Cinco", " Seis", " Siete", " Ocho", " Nueve",
    " Diez", " Once", " Doce", " Trece", " Catorce", " Quince", " Diecis\xE9" "is", " Diecisiete",
    " Dieciocho", " Diecinueve",
    " Veinte", "", " Veintid\xF3" "s", " Veintitr\xE9" "s", " Veinticuatro", " Veinticinco",
    " Veintis\xE9" "is", " Veintisiete", " Veintiocho", " Veintinueve",
};

// The tens from 30, by the tens digit.
constexpr std::array<std::string_view, 10> kDecenas = {
    "", "", "", " Treinta", " Cuarenta", " Cincuenta", " Sesenta", " Setenta", " Ochenta",
    " Noventa",
};

// The hundreds 200 to 900 by the hundreds digit, masculine and feminine.
constexpr std::array<std::string_view, 10> kCentenas = {
    "", "", " Doscientos", " Trescientos", " Cuatrocientos", " Quinientos", " Seiscientos",
    " Setecientos", " Ochocientos", " Novecientos",
};
constexpr std::array<std::string_view, 10> kCentenasFemeninas = {
    "", "", " Doscientas", " Trescientas", " Cuatrocientas", " Quinientas", " Seiscientas",
    " Setecientas", " Ochocientas", " Novecientas",
};

// The words of 1 and of 21 by gender code: masculine, feminine, masculine full.
constexpr std::array<std::string_view, 3> kUno = {" Un", " Una", " Uno"};
constexpr std::array<std::string_view, 3> kVeintiuno = {" Veintiun", " Veintiuna", " Veintiuno"};
// clang-format on

std::string_view PorGenero(const std::array<std::string_view, 3>& palabras, int32_t genero) {
  return genero >= 0 && genero <= 2 ? palabras[static_cast<size_t>(genero)] : ""sv;
}

void Anadir(std::string& texto, uint64_t valor, int32_t genero);

// Appends the words of a count of millions or thousands (never zero), always in lower case.
void AnadirCuenta(std::string& texto, uint64_t cuenta, int32_t genero) {
  const size_t inicio = texto.size();
  Anadir(texto, cuenta, genero);
  for (size_t i = inicio; i < texto.size(); ++i) texto[i] = detail::Minuscula(texto[i]);
}

// Appends the words of `valor` as spelt. Recurses only for the counts of millions and thousands,
// each at most a thousandth of its caller's value: no more than four levels for 64 bits.
void Anadir(std::string& texto, uint64_t valor, int32_t genero) {
  if (valor == 0) {
    texto += " Cero"sv;
    return;
  }
  if (valor >= 1000000) {
    const uint64_t millones = valor / 1000000;
    if (millones == 1) {
      texto += " Un Milll\xF3n"sv;
    } else {
      AnadirCuenta(texto, millones, 0);
      texto += " Millones"sv;
    }
    valor %= 1000000;
  }
  if (valor >= 1000) {
    const uint64_t miles = valor / 1000;
    if (miles != 1) AnadirCuenta(texto, miles, genero);
    texto += " Mil"sv;
    valor %= 1000;
  }
  if (valor >= 100) {
    const size_t centenas = static_cast<size_t>(valor / 100);
    if (centenas == 1) {
      texto += valor == 100 ? " Cien"sv : " Ciento"sv;
    } else {
      texto += genero == kGeneroMasculino || genero == kGeneroMasculinoCompleto
                   ? kCentenas[centenas]
                   : kCentenasFemeninas[centenas];
    }
    valor %= 100;
  }
  if (valor >= 30) {
    texto += kDecenas[static_cast<size_t>(valor / 10)];
    valor %= 10;
    if (valor > 0) texto += " y"sv;
  }
  if (valor == 1) {
    texto += PorGenero(kUno, genero);
  } else if (valor == 21) {
    texto += PorGenero(kVeintiuno, genero);
  } else {
    texto += kHastaVeintinueve[static_cast<size_t>(valor)];
  }
}

}  // namespace

std::string NumeroALetras(int64_t valor, int32_t genero, int32_t caso) {
  if (valor == INT64_MIN) return std::string();
  const uint64_t magnitud = detail::Magnitud(valor);
  std::string texto;
  texto.reserve(96);
  Anadir(texto, magnitud, genero);
  return detail::AplicarCaso(std::move(texto), caso);
}

std::string NumeroALetras(int32_t valor, int32_t genero, int32_t caso) {
  return NumeroALetras(int64_t{valor}, genero, caso);
}

}  // namespace moneda
