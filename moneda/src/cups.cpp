// moneda/src/cups.cpp: the CUPS of an electricity or gas supply point.
#include "moneda/cups.h"

#include <array>
#include <cstddef>  // std::size_t
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/ascii.h"        // EsDigito
#include "detail/compacto.h"     // LeerCompacto, EsLetra
#include "detail/ocho_cifras.h"  // Palabra, OchoCifras, ValorOchoCifras

namespace moneda {
namespace {

constexpr std::size_t kLargo = 20;
constexpr std::size_t kLargoFrontera = 22;                    // with a border point's suffix
using CaracteresCUPS = std::array<char, kLargoFrontera + 1>;  // one more tells a longer text

// The kinds of border point a suffix names.
constexpr std::string_view kFronteras = "FPRCXYZ";

// The two control letters of the sixteen digits: their value mod 529 in base 23, in the DNI's
// letters. The digits read as two words of eight.
std::array<char, 2> Control(std::string_view cifras) {
  constexpr std::string_view kLetras = "TRWAGMYFPDXBNJZSQVHLCKE";
  const auto alto = static_cast<uint64_t>(detail::ValorOchoCifras(detail::Palabra(cifras.data())));
  const auto bajo =
      static_cast<uint64_t>(detail::ValorOchoCifras(detail::Palabra(cifras.data() + 8)));
  const auto resto = static_cast<std::size_t>((alto * 100'000'000 + bajo) % 529);
  return {kLetras[resto / 23], kLetras[resto % 23]};
}

// Are the sixteen characters digits? Two words of eight.
bool DieciseisCifras(std::string_view cifras) {
  return detail::OchoCifras(detail::Palabra(cifras.data())) &&
         detail::OchoCifras(detail::Palabra(cifras.data() + 8));
}

// The verdict on a CUPS's characters, of its length: its parts in their places, then the
// control letters.
VeredictoCUPS Juzgar(std::string_view t) {
  const std::string_view cifras = t.substr(2, 16);
  const bool frontera_bien =
      t.size() == kLargo ||
      (detail::EsDigito(t[20]) && kFronteras.find(t[21]) != std::string_view::npos);
  if (!t.starts_with("ES") || !DieciseisCifras(cifras) || !detail::EsLetra(t[18]) ||
      !detail::EsLetra(t[19]) || !frontera_bien) {
    return {Motivo::forma, {}};
  }
  const std::array<char, 2> control = Control(cifras);
  if (t[18] != control[0] || t[19] != control[1]) return {Motivo::control, control};
  return {Motivo::valido, {}};
}

// Is the text a CUPS's characters as most are stored, in capitals with no separator? Then it is
// read where it is.
bool EnSuForma(std::string_view t) {
  return (t.size() == kLargo ||
          (t.size() == kLargoFrontera && detail::EsDigito(t[20]) && detail::EsLetra(t[21]))) &&
         t.starts_with("ES") && DieciseisCifras(t.substr(2, 16)) && detail::EsLetra(t[18]) &&
         detail::EsLetra(t[19]);
}

// Gives the verdict on the text and, in `leido`, its characters: the text itself where it is in
// that form, else as read into `cups`.
VeredictoCUPS Leer(std::string_view texto, CaracteresCUPS& cups, std::string_view& leido) {
  if (EnSuForma(texto)) {
    leido = texto;
    return Juzgar(texto);
  }
  const detail::Compacto compacto = detail::LeerCompacto(texto, cups, false);
  if (compacto.caracter) return {Motivo::caracter, {}};
  if (compacto.largo != kLargo && compacto.largo != kLargoFrontera) return {Motivo::largo, {}};
  leido = std::string_view(cups.data(), compacto.largo);
  return Juzgar(leido);
}

// The characters of a valid CUPS; the empty view for any other text.
std::string_view Leido(std::string_view texto, CaracteresCUPS& cups) {
  std::string_view leido;
  return Leer(texto, cups, leido).motivo == Motivo::valido ? leido : std::string_view();
}

}  // namespace

VeredictoCUPS ExaminarCUPS(std::string_view texto) {
  CaracteresCUPS cups;
  std::string_view leido;
  return Leer(texto, cups, leido);
}

bool CUPSValido(std::string_view texto) {
  // A text of fewer bytes than a CUPS's characters is none, whatever the reason.
  return texto.size() >= kLargo && ExaminarCUPS(texto).motivo == Motivo::valido;
}

std::string CompactarCUPS(std::string_view texto) {
  CaracteresCUPS cups;
  return std::string(Leido(texto, cups));
}

std::string FormatearCUPS(std::string_view texto) {
  CaracteresCUPS cups;
  const std::string_view t = Leido(texto, cups);
  if (t.empty()) return "";
  // "ES", four groups of four digits, the control letters, the suffix.
  std::string impreso(t.substr(0, 2));
  for (std::size_t desde = 2; desde < t.size(); desde += desde < 18 ? 4 : 2) {
    impreso.append(1, ' ').append(t.substr(desde, desde < 18 ? 4 : 2));
  }
  return impreso;
}

}  // namespace moneda
