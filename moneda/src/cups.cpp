// moneda/src/cups.cpp: the CUPS of an electricity or gas supply point.
#include "moneda/cups.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/ascii.h"     // SoloCifras
#include "detail/compacto.h"  // LeerCompacto, EsLetra

namespace moneda {
namespace {

constexpr std::size_t kLargo = 20;
constexpr std::size_t kLargoFrontera = 22;                    // with a border point's suffix
using CaracteresCUPS = std::array<char, kLargoFrontera + 1>;  // one more tells a longer text

// The kinds of border point a suffix names.
constexpr std::string_view kFronteras = "FPRCXYZ";

// The two control letters of the sixteen digits: their value mod 529 in base 23, in the DNI's
// letters.
std::array<char, 2> Control(std::string_view cifras) {
  constexpr std::string_view kLetras = "TRWAGMYFPDXBNJZSQVHLCKE";
  uint64_t valor = 0;
  for (const char c : cifras) valor = valor * 10 + static_cast<uint64_t>(c - '0');
  const uint64_t resto = valor % 529;
  return {kLetras[resto / 23], kLetras[resto % 23]};
}

// Reads the text into `cups` and gives the verdict; the characters read are the CUPS where it is
// valid.
VeredictoCUPS Leer(std::string_view texto, CaracteresCUPS& cups, std::size_t& largo) {
  const detail::Compacto compacto = detail::LeerCompacto(texto, cups, false);
  largo = compacto.largo;
  if (compacto.caracter) return {Motivo::caracter, {}};
  if (largo != kLargo && largo != kLargoFrontera) return {Motivo::largo, {}};
  const std::string_view t(cups.data(), largo);
  const std::string_view cifras = t.substr(2, 16);
  const bool frontera_bien = largo == kLargo || (detail::EsDigito(t[20]) &&
                                                 kFronteras.find(t[21]) != std::string_view::npos);
  if (!t.starts_with("ES") || !detail::SoloCifras(cifras) || !detail::EsLetra(t[18]) ||
      !detail::EsLetra(t[19]) || !frontera_bien) {
    return {Motivo::forma, {}};
  }
  const std::array<char, 2> control = Control(cifras);
  if (t[18] != control[0] || t[19] != control[1]) return {Motivo::control, control};
  return {Motivo::valido, {}};
}

// The characters of a valid CUPS; the empty view for any other text.
std::string_view Leido(std::string_view texto, CaracteresCUPS& cups) {
  std::size_t largo = 0;
  const bool valido = Leer(texto, cups, largo).motivo == Motivo::valido;
  return {cups.data(), valido ? largo : 0};
}

}  // namespace

VeredictoCUPS ExaminarCUPS(std::string_view texto) {
  CaracteresCUPS cups;
  std::size_t largo = 0;
  return Leer(texto, cups, largo);
}

bool CUPSValido(std::string_view texto) {
  return ExaminarCUPS(texto).motivo == Motivo::valido;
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
