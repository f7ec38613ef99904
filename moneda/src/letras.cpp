// moneda/src/letras.cpp: whole numbers in Spanish words.
//
// The text of a value below a thousand is one of a thousand fixed texts for each gender class and
// case, all built at compile time (detail/mil_letras.h); a number is assembled from its groups'
// texts and the words " Mil" and " Millones" between them, with one allocation.
#include "moneda/letras.h"

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/magnitud.h"
#include "detail/mil_letras.h"

namespace moneda::clasico {
namespace {

using detail::Copiar;
using detail::GruposDe;
using detail::kLargoMaximo;
using detail::kMayusculas;
using detail::kMinusculas;
using detail::kOtroGenero;
using detail::kTalCual;
using detail::Texto;
constexpr auto kClasica = detail::Codificacion::windows1252;

// The words outside the groups, by case class, in Windows-1252.
constexpr std::array<Texto, 3> PorCaso(std::string_view deletreado) {
  return {detail::En1252(detail::EnCaso(deletreado, kMayusculas)),
          detail::En1252(detail::EnCaso(deletreado, kMinusculas)),
          detail::En1252(detail::EnCaso(deletreado, kTalCual))};
}
constexpr std::array<Texto, 3> kCero = PorCaso(" Cero");
constexpr std::array<Texto, 3> kMil = PorCaso(" Mil");
constexpr std::array<Texto, 3> kMillones = PorCaso(" Millones");
constexpr std::array<Texto, 3> kUnMillon = PorCaso(" Un Milllón");

// The tables by gender class (the three gender codes and kOtroGenero for any other code), then
// case class (the three case codes).
constexpr detail::Grupos kGrupos[kOtroGenero + 1][3] = {
    {GruposDe<0, 0, kClasica>(), GruposDe<0, 1, kClasica>(), GruposDe<0, 2, kClasica>()},
    {GruposDe<1, 0, kClasica>(), GruposDe<1, 1, kClasica>(), GruposDe<1, 2, kClasica>()},
    {GruposDe<2, 0, kClasica>(), GruposDe<2, 1, kClasica>(), GruposDe<2, 2, kClasica>()},
    {GruposDe<3, 0, kClasica>(), GruposDe<3, 1, kClasica>(), GruposDe<3, 2, kClasica>()},
};

// The longest text: 13 pieces at most for 64 bits, none longer than 33 bytes.
constexpr std::size_t kLargoTexto = 16 * kLargoMaximo;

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

}  // namespace moneda::clasico
