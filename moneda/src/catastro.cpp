// moneda/src/catastro.cpp: the cadastral reference of a Spanish property.
#include "moneda/catastro.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/ascii.h"     // EsDigito, SoloCifras
#include "detail/compacto.h"  // LeerCompacto, EsLetra, kEnie

namespace moneda {
namespace {

constexpr std::size_t kLargo = 20;
using CaracteresCatastro = std::array<char, kLargo + 1>;  // one more tells a longer text

// Each character's value in the control sums: a digit its own, a letter its place from A = 1 with
// Ñ after N.
constexpr std::array<uint8_t, 256> kValor = [] {
  std::array<uint8_t, 256> valor{};
  for (char c = '0'; c <= '9'; ++c)
    valor[static_cast<unsigned char>(c)] = static_cast<uint8_t>(c - '0');
  for (char c = 'A'; c <= 'Z'; ++c) {
    valor[static_cast<unsigned char>(c)] = static_cast<uint8_t>(c - 'A' + (c > 'N' ? 2 : 1));
  }
  valor[static_cast<unsigned char>(detail::kEnie)] = 'N' - 'A' + 2;
  return valor;
}();
constexpr int32_t Valor(char c) {
  return kValor[static_cast<unsigned char>(c)];
}

// The control letter of seven characters of the parcel and the property's four.
char Letra(std::string_view siete, std::string_view cuatro) {
  constexpr std::array<int32_t, 11> kPesos = {13, 15, 12, 5, 4, 17, 9, 21, 3, 7, 1};
  int32_t suma = 0;
  for (std::size_t i = 0; i < 7; ++i) suma += kPesos[i] * Valor(siete[i]);
  for (std::size_t i = 0; i < 4; ++i) suma += kPesos[7 + i] * Valor(cuatro[i]);
  return "MQWERTYUIOPASDFGHJKLBZX"[suma % 23];
}

// The kind the parcel's shape says.
ClaseCatastro Clase(std::string_view t) {
  if (detail::SoloCifras(t.substr(0, 7))) return ClaseCatastro::urbana;
  if (detail::SoloCifras(t.substr(0, 5)) && detail::EsLetra(t[5]) &&
      detail::SoloCifras(t.substr(6, 8))) {
    return ClaseCatastro::rustica;
  }
  return ClaseCatastro::especial;
}

// Reads the text into `referencia` and gives the verdict; the characters read are the reference
// where it is valid.
VeredictoCatastro Leer(std::string_view texto, CaracteresCatastro& referencia) {
  const detail::Compacto compacto = detail::LeerCompacto(texto, referencia, true);
  if (compacto.caracter) return {ClaseCatastro::ninguna, Motivo::caracter, {}};
  if (compacto.largo != kLargo) return {ClaseCatastro::ninguna, Motivo::largo, {}};
  const std::string_view t(referencia.data(), kLargo);
  const ClaseCatastro clase = Clase(t);
  if (!detail::EsLetra(t[18]) || !detail::EsLetra(t[19])) return {clase, Motivo::forma, {}};
  const std::array<char, 2> control = {Letra(t.substr(0, 7), t.substr(14, 4)),
                                       Letra(t.substr(7, 7), t.substr(14, 4))};
  if (t[18] != control[0] || t[19] != control[1]) return {clase, Motivo::control, control};
  return {clase, Motivo::valido, {}};
}

// A valid reference's characters with Ñ in UTF-8, and where `separador` is given with it after
// the 7th, 14th and 18th; the empty text for any other text.
std::string Escrita(std::string_view texto, std::string_view separador) {
  CaracteresCatastro referencia;
  if (Leer(texto, referencia).motivo != Motivo::valido) return "";
  std::string escrita;
  escrita.reserve(kLargo + 3 * separador.size() + 2);  // a Ñ or two take a byte more each
  for (std::size_t i = 0; i < kLargo; ++i) {
    if (i == 7 || i == 14 || i == 18) escrita += separador;
    if (referencia[i] == detail::kEnie) {
      escrita += detail::kEnieUtf8;
    } else {
      escrita += referencia[i];
    }
  }
  return escrita;
}

}  // namespace

VeredictoCatastro ExaminarReferenciaCatastral(std::string_view texto) {
  CaracteresCatastro referencia;
  return Leer(texto, referencia);
}

bool ReferenciaCatastralValida(std::string_view texto) {
  // A text of fewer bytes than a reference's characters is none, whatever the reason.
  return texto.size() >= kLargo && ExaminarReferenciaCatastral(texto).motivo == Motivo::valido;
}

std::string CompactarReferenciaCatastral(std::string_view texto) {
  return Escrita(texto, "");
}

std::string FormatearReferenciaCatastral(std::string_view texto) {
  return Escrita(texto, " ");
}

}  // namespace moneda
