// moneda/src/letras.cpp: whole numbers in Spanish words.
//
// The text of a value below a thousand is one of a thousand fixed texts for each gender class and
// case, all built at compile time; a number is assembled from its groups' texts and the words
// " Mil" and " Millones" between them, with one allocation.
#include "moneda/letras.h"

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <cstring>  // std::memcpy
#include <string>
#include <string_view>

#include "detail/ascii.h"  // Mayuscula, Minuscula
#include "detail/magnitud.h"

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

// The tables are indexed by gender class, the three gender codes and kOtroGenero for any other
// code, and by case class, the three case codes.
constexpr std::size_t kMasculino = kGeneroMasculino;
constexpr std::size_t kMasculinoCompleto = kGeneroMasculinoCompleto;
constexpr std::size_t kOtroGenero = 3;
constexpr std::size_t kMayusculas = kCasoMayusculas;
constexpr std::size_t kMinusculas = kCasoMinusculas;
constexpr std::size_t kTalCual = kCasoTalCual;

// The words of 1 and of 21 by gender class.
constexpr std::array<std::string_view, 4> kUno = {" Un", " Una", " Uno", ""};
constexpr std::array<std::string_view, 4> kVeintiuno = {" Veintiun", " Veintiuna", " Veintiuno", ""};

// clang-format on

// Room for the longest text of a value below a thousand, " Cuatrocientas Cincuenta y Cuatro" (33
// bytes): every piece of a number is copied with one copy of this fixed size, the bytes past its
// end being overwritten by the next piece or left unused.
constexpr std::size_t kLargoMaximo = 40;

// A text put together at compile time.
struct Texto {
  std::array<char, kLargoMaximo> letras{};
  std::size_t largo = 0;

  constexpr void Anadir(std::string_view palabras) {
    for (const char c : palabras) letras[largo++] = c;
  }
};

// The words of a value from 0 to 999 (none for 0) in gender class `genero` and case class `caso`.
constexpr Texto MenorDeMil(std::size_t valor, std::size_t genero, std::size_t caso) {
  Texto texto;
  if (valor >= 100) {
    const std::size_t centenas = valor / 100;
    if (centenas == 1) {
      texto.Anadir(valor == 100 ? " Cien"sv : " Ciento"sv);
    } else {
      texto.Anadir(genero == kMasculino || genero == kMasculinoCompleto
                       ? kCentenas[centenas]
                       : kCentenasFemeninas[centenas]);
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
  for (std::size_t i = 0; i < texto.largo; ++i) {
    if (caso == kMayusculas) texto.letras[i] = detail::Mayuscula(texto.letras[i]);
    if (caso == kMinusculas) texto.letras[i] = detail::Minuscula(texto.letras[i]);
  }
  return texto;
}

// The words outside the groups, by case class.
constexpr std::array<Texto, 3> PorCaso(std::string_view deletreado) {
  std::array<Texto, 3> textos;
  for (const char c : deletreado) {
    textos[kMayusculas].Anadir(std::string_view(&c, 1));
    textos[kMinusculas].Anadir(std::string_view(&c, 1));
    textos[kTalCual].Anadir(std::string_view(&c, 1));
  }
  for (char& c : textos[kMayusculas].letras) c = detail::Mayuscula(c);
  for (char& c : textos[kMinusculas].letras) c = detail::Minuscula(c);
  return textos;
}
constexpr std::array<Texto, 3> kCero = PorCaso(" Cero");
constexpr std::array<Texto, 3> kMil = PorCaso(" Mil");
constexpr std::array<Texto, 3> kMillones = PorCaso(" Millones");
constexpr std::array<Texto, 3> kUnMillon = PorCaso(" Un Milll\xF3n");

template <std::size_t kGenero, std::size_t kCaso>
constexpr std::size_t LargoDeLosMil() {
  std::size_t largo = kLargoMaximo;  // room for a fixed-size copy of the last text
  for (std::size_t valor = 0; valor < 1000; ++valor)
    largo += MenorDeMil(valor, kGenero, kCaso).largo;
  return largo;
}

// The texts of 0 to 999 of one gender and case class, end to end: the text of v runs from
// inicio[v] to inicio[v + 1]. Room for a fixed-size copy follows the last.
template <std::size_t kGenero, std::size_t kCaso>
struct LosMil {
  std::array<uint16_t, 1001> inicio{};
  std::array<char, LargoDeLosMil<kGenero, kCaso>()> letras{};
};

template <std::size_t kGenero, std::size_t kCaso>
constexpr LosMil<kGenero, kCaso> EscribirLosMil() {
  LosMil<kGenero, kCaso> tabla;
  std::size_t fin = 0;
  for (std::size_t valor = 0; valor < 1000; ++valor) {
    const Texto texto = MenorDeMil(valor, kGenero, kCaso);
    for (std::size_t i = 0; i < texto.largo; ++i) tabla.letras[fin++] = texto.letras[i];
    tabla.inicio[valor + 1] = static_cast<uint16_t>(fin);
  }
  return tabla;
}

template <std::size_t kGenero, std::size_t kCaso>
constexpr LosMil<kGenero, kCaso> kLosMil = EscribirLosMil<kGenero, kCaso>();

// One table of the thousand texts, whatever its length.
struct Grupos {
  const uint16_t* inicio;
  const char* letras;
};

template <std::size_t kGenero, std::size_t kCaso>
constexpr Grupos GruposDe() {
  return {kLosMil<kGenero, kCaso>.inicio.data(), kLosMil<kGenero, kCaso>.letras.data()};
}

// By gender class, then case class.
constexpr Grupos kGrupos[kOtroGenero + 1][3] = {
    {GruposDe<0, 0>(), GruposDe<0, 1>(), GruposDe<0, 2>()},
    {GruposDe<1, 0>(), GruposDe<1, 1>(), GruposDe<1, 2>()},
    {GruposDe<2, 0>(), GruposDe<2, 1>(), GruposDe<2, 2>()},
    {GruposDe<3, 0>(), GruposDe<3, 1>(), GruposDe<3, 2>()},
};

// The longest text: 13 pieces at most for 64 bits, none longer than 33 bytes.
constexpr std::size_t kLargoTexto = 16 * kLargoMaximo;

char* Copiar(char* destino, const char* letras, std::size_t largo) {
  std::memcpy(destino, letras, kLargoMaximo);
  return destino + largo;
}
char* Copiar(char* destino, const Texto& texto) {
  return Copiar(destino, texto.letras.data(), texto.largo);
}
char* Copiar(char* destino, const Grupos& grupos, uint64_t valor) {
  const uint16_t inicio = grupos.inicio[valor];
  return Copiar(destino, grupos.letras + inicio, std::size_t{grupos.inicio[valor + 1]} - inicio);
}

// Writes `valor` (not zero) at `destino` and returns the end. The counts of millions and of
// thousands come in lower case unless the whole text is upper case; a count of millions is
// masculine and may itself hold millions, so the recursion goes at most three levels deep.
char* Escribir(char* destino, uint64_t valor, std::size_t genero, std::size_t caso) {
  const std::size_t cuenta = caso == kMayusculas ? kMayusculas : kMinusculas;
  if (valor >= 1000000) {
    const uint64_t millones = valor / 1000000;
    if (millones == 1) {
      destino = Copiar(destino, kUnMillon[caso]);
    } else {
      destino = Escribir(destino, millones, 0, cuenta);
      destino = Copiar(destino, kMillones[caso]);
    }
    valor %= 1000000;
  }
  if (valor >= 1000) {
    const uint64_t miles = valor / 1000;
    if (miles != 1) destino = Copiar(destino, kGrupos[genero][cuenta], miles);
    destino = Copiar(destino, kMil[caso]);
    valor %= 1000;
  }
  return Copiar(destino, kGrupos[genero][caso], valor);
}

}  // namespace

std::string NumeroALetras(int64_t valor, int32_t genero, int32_t caso) {
  if (valor == INT64_MIN) return std::string();
  const std::size_t clase_genero =
      genero == kGeneroMasculino || genero == kGeneroFemenino || genero == kGeneroMasculinoCompleto
          ? static_cast<std::size_t>(genero)
          : kOtroGenero;
  const std::size_t clase_caso = caso == kCasoMayusculas || caso == kCasoMinusculas
                                     ? static_cast<std::size_t>(caso)
                                     : kTalCual;
  const uint64_t magnitud = detail::Magnitud(valor);
  const Texto& cero = kCero[clase_caso];
  if (magnitud == 0) return std::string(cero.letras.data(), cero.largo);
  char texto[kLargoTexto + kLargoMaximo];
  const char* fin = Escribir(texto, magnitud, clase_genero, clase_caso);
  return std::string(texto, static_cast<std::size_t>(fin - texto));
}

std::string NumeroALetras(int32_t valor, int32_t genero, int32_t caso) {
  return NumeroALetras(int64_t{valor}, genero, caso);
}

}  // namespace moneda
