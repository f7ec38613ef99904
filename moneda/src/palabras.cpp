// moneda/src/palabras.cpp: numbers, amounts of euros and of pesetas, and dates in words, as today's
// Spanish writes them.
//
// A number is assembled from the compile-time texts of its groups of three digits
// (detail/mil_letras.h) and the words between them, each piece with one blank in front, in a
// buffer on the stack; the result is that buffer less its first blank, with one allocation.
#include "moneda/palabras.h"

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/ascii.h"  // Mayuscula
#include "detail/magnitud.h"
#include "detail/mayusculas.h"  // MayusculasUtf8
#include "detail/mil_letras.h"
#include "moneda/fechas.h"  // NombreMes, which has no accents
#include "moneda/ole_date_time.h"

namespace moneda {
namespace {

using detail::Copiar;
using detail::GruposDe;
using detail::kFemenino;
using detail::kLargoMaximo;
using detail::kMasculinoCompleto;
using detail::kMasculinoConTilde;
using detail::kMayusculasConTildes;
using detail::kMinusculas;
using detail::Texto;
constexpr auto kUtf8 = detail::Codificacion::utf8;

// The tables' case classes, in the order of the case index used below: lower, then upper case.
constexpr std::size_t kBaja = 0;
constexpr std::size_t kAlta = 1;

// The case index of a request: the first capital is put on the lower-case text afterwards.
constexpr std::size_t IndiceCaso(Mayusculas mayusculas) {
  return mayusculas == Mayusculas::todas ? kAlta : kBaja;
}

// A word outside the groups in both cases.
struct Palabra {
  std::array<Texto, 2> caso;
  constexpr explicit Palabra(std::string_view minusculas)
      : caso{detail::EnCaso(minusculas, kMinusculas),
             detail::EnCaso(minusculas, kMayusculasConTildes)} {}
};

// A noun in the singular and the plural.
struct Nombre {
  Palabra singular;
  Palabra plural;
};

constexpr Palabra kCero(" cero");
constexpr Palabra kMenos(" menos");
constexpr Palabra kMil(" mil");
constexpr Palabra kDe(" de");
constexpr Palabra kCon(" con");
constexpr Nombre kEuro = {Palabra(" euro"), Palabra(" euros")};
constexpr Nombre kCentimo = {Palabra(" céntimo"), Palabra(" céntimos")};
constexpr Nombre kPeseta = {Palabra(" peseta"), Palabra(" pesetas")};

// The long scale, by the power of a million: 10^6, 10^12, 10^18.
constexpr std::array<Nombre, 3> kEscala = {{
    {Palabra(" millón"), Palabra(" millones")},
    {Palabra(" billón"), Palabra(" billones")},
    {Palabra(" trillón"), Palabra(" trillones")},
}};

// The tables by form (the value of Genero), then case index, in UTF-8.
constexpr std::size_t kIndiceCompleto = static_cast<std::size_t>(Genero::masculino_completo);
constexpr std::size_t kIndiceMasculino = static_cast<std::size_t>(Genero::masculino);
constexpr std::size_t kIndiceFemenino = static_cast<std::size_t>(Genero::femenino);
constexpr detail::Grupos kGrupos[3][2] = {
    {GruposDe<kMasculinoCompleto, kMinusculas, kUtf8>(),
     GruposDe<kMasculinoCompleto, kMayusculasConTildes, kUtf8>()},
    {GruposDe<kMasculinoConTilde, kMinusculas, kUtf8>(),
     GruposDe<kMasculinoConTilde, kMayusculasConTildes, kUtf8>()},
    {GruposDe<kFemenino, kMinusculas, kUtf8>(), GruposDe<kFemenino, kMayusculasConTildes, kUtf8>()},
};

// Room for the longest text: " menos", seven groups, three " mil", three scale words, " de",
// " euros", " con", the cents and " céntimos" are 20 pieces of at most 33 bytes, and the last
// copy writes kLargoMaximo bytes.
constexpr std::size_t kLargoTexto = 24 * kLargoMaximo;

// Writes `valor`, below a million, at `destino` in form `forma`; nothing for 0. A count of
// thousands keeps a feminine form and takes the masculine apocope otherwise: "veintiún mil".
char* HastaUnMillon(char* destino, uint64_t valor, std::size_t forma, std::size_t caso) {
  const uint64_t miles = valor / 1000;
  if (miles > 1) {
    const std::size_t forma_miles = forma == kIndiceFemenino ? forma : kIndiceMasculino;
    destino = Copiar(destino, kGrupos[forma_miles][caso], miles);
  }
  if (miles > 0) destino = Copiar(destino, kMil.caso[caso]);
  return Copiar(destino, kGrupos[forma][caso], valor % 1000);
}

// Writes a count of millions at `destino`, the power of a million `escala` (0 for 10^6, 1 for
// 10^12, 2 for 10^18) being its unit: the higher powers first, each count masculine before its
// noun. The recursion goes at most three levels deep.
char* Escala(char* destino, uint64_t cuenta, std::size_t escala, std::size_t caso) {
  if (cuenta >= 1000000) {
    destino = Escala(destino, cuenta / 1000000, escala + 1, caso);
    cuenta %= 1000000;
  }
  if (cuenta == 0) return destino;
  destino = HastaUnMillon(destino, cuenta, kIndiceMasculino, caso);
  const Nombre& nombre = kEscala[escala];
  return Copiar(destino, (cuenta == 1 ? nombre.singular : nombre.plural).caso[caso]);
}

// Writes `valor` at `destino`: " cero", or its millions and then the rest in form `forma`.
char* Numero(char* destino, uint64_t valor, std::size_t forma, std::size_t caso) {
  if (valor == 0) return Copiar(destino, kCero.caso[caso]);
  if (valor >= 1000000) {
    destino = Escala(destino, valor / 1000000, 0, caso);
    valor %= 1000000;
  }
  return HastaUnMillon(destino, valor, forma, caso);
}

// Writes " menos" for a negative value.
char* Signo(char* destino, bool negativo, std::size_t caso) {
  return negativo ? Copiar(destino, kMenos.caso[caso]) : destino;
}

// Writes `unidades` of the noun `nombre` in form `forma`, "de" between a round million and it.
char* Cantidad(char* destino, uint64_t unidades, const Nombre& nombre, std::size_t forma,
               std::size_t caso) {
  destino = Numero(destino, unidades, forma, caso);
  if (unidades != 0 && unidades % 1000000 == 0) destino = Copiar(destino, kDe.caso[caso]);
  return Copiar(destino, (unidades == 1 ? nombre.singular : nombre.plural).caso[caso]);
}

// The words from `texto` to `fin` less their first blank, with the first capital if asked (every
// first word begins with a letter of ASCII).
std::string Resultado(const char* texto, const char* fin, Mayusculas mayusculas) {
  std::string palabras(texto + 1, static_cast<std::size_t>(fin - texto) - 1);
  if (mayusculas == Mayusculas::primera) palabras[0] = detail::Mayuscula(palabras[0]);
  return palabras;
}

}  // namespace

std::string NumeroEnPalabras(int64_t valor, Genero genero, Mayusculas mayusculas) {
  const std::size_t caso = IndiceCaso(mayusculas);
  char texto[kLargoTexto];
  char* fin = Signo(texto, valor < 0, caso);
  const auto forma = static_cast<std::size_t>(genero);
  fin = Numero(fin, detail::Magnitud(valor), forma <= kIndiceFemenino ? forma : kIndiceCompleto,
               caso);
  return Resultado(texto, fin, mayusculas);
}

std::string EurosEnPalabras(int64_t centimos, Mayusculas mayusculas) {
  const std::size_t caso = IndiceCaso(mayusculas);
  const uint64_t magnitud = detail::Magnitud(centimos);
  char texto[kLargoTexto];
  char* fin = Signo(texto, centimos < 0, caso);
  fin = Cantidad(fin, magnitud / 100, kEuro, kIndiceMasculino, caso);
  if (const uint64_t resto = magnitud % 100; resto != 0) {
    fin = Copiar(fin, kCon.caso[caso]);
    fin = Cantidad(fin, resto, kCentimo, kIndiceMasculino, caso);
  }
  return Resultado(texto, fin, mayusculas);
}

std::string PesetasEnPalabras(int64_t pesetas, Mayusculas mayusculas) {
  const std::size_t caso = IndiceCaso(mayusculas);
  char texto[kLargoTexto];
  char* fin = Signo(texto, pesetas < 0, caso);
  fin = Cantidad(fin, detail::Magnitud(pesetas), kPeseta, kIndiceFemenino, caso);
  return Resultado(texto, fin, mayusculas);
}

std::string FechaEnPalabras(COleDateTime fecha, Mayusculas mayusculas) {
  const int32_t dia = fecha.GetDay();
  if (dia < 1) return std::string();
  std::string texto = NumeroEnPalabras(dia, Genero::masculino_completo, mayusculas);
  std::string mes = " de " + NombreMes(fecha) + " de ";
  if (mayusculas == Mayusculas::todas) detail::MayusculasUtf8(mes.data(), mes.data() + mes.size());
  texto += mes;
  texto += NumeroEnPalabras(fecha.GetYear(), Genero::masculino_completo,
                            mayusculas == Mayusculas::todas ? mayusculas : Mayusculas::ninguna);
  return texto;
}

}  // namespace moneda
