#include "check/numero_libro.h"

#include <cstdint>
#include <string_view>

#include "moneda/filtros.h"

namespace moneda {
namespace {

constexpr std::size_t kDigitosEan = 13;

// Is the last character, once blanks and separators are set aside, an 'X' (check value 10)?
bool TerminaEnX(std::string_view texto) {
  const std::size_t ultimo = texto.find_last_not_of(kSeparadores);
  return ultimo != std::string_view::npos && (texto[ultimo] == 'X' || texto[ultimo] == 'x');
}

// The digits of the text, as the character filters leave them (SoloDigitos, then the separators
// removed: only the digits remain), summed in one pass with no copy.
struct Suma {
  uint64_t ponderada;  // each digit weighted by its place from the end, modulo 11
  uint64_t total;      // the plain sum of the digits, modulo 11
  std::size_t digitos;
};

// Forward, with t the running sum of the digits and s the running sum of t: every digit is
// counted once more for each digit after it. Branch-free, in blocks short enough that t and s
// stay far below 2^64 before they are reduced.
Suma SumarDigitos(std::string_view texto) {
  constexpr std::size_t kBloque = std::size_t{1} << 20;
  Suma suma{0, 0, 0};
  for (std::size_t i = 0; i < texto.size(); i += kBloque) {
    uint64_t t = suma.total;
    uint64_t s = suma.ponderada;
    std::size_t n = 0;
    for (const char c : texto.substr(i, kBloque)) {
      const auto d = static_cast<uint64_t>(static_cast<unsigned char>(c)) - '0';
      const uint64_t es_digito = d < 10 ? ~uint64_t{0} : 0;
      t += d & es_digito;
      s += t & es_digito;
      n += es_digito & 1;
    }
    suma = {s % 11, t % 11, suma.digitos + n};
  }
  return suma;
}

// The thirteen-digit rule: weights 1, 3, 1, 3, ... from the first digit, modulo 10.
uint32_t SumaEan(std::string_view texto) {
  uint32_t suma = 0;
  uint32_t peso = 1;
  for (const char c : texto) {
    if (c < '0' || c > '9') continue;
    suma += static_cast<uint32_t>(c - '0') * peso;
    peso = 4 - peso;
  }
  return suma % 10;
}

}  // namespace

bool ValidarNumeroLibro(std::string texto) {
  const bool x_final = TerminaEnX(texto);
  const Suma suma = SumarDigitos(texto);
  if (suma.digitos == kDigitosEan && !x_final) return SumaEan(texto) == 0;
  const uint64_t ponderada = x_final ? suma.ponderada + suma.total + 10 : suma.ponderada;
  return ponderada % 11 == 0;
}

}  // namespace moneda
