#include "check/numero_libro.h"

#include <algorithm>  // std::min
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

// The digits weighted by their place from the end, modulo 11. Forward, with t the running sum of
// the digits and s the running sum of t: every digit is counted once more for each digit after it.
// The digits are known to be '0'-'9', so c - '0' is the value the integer reader gives each one.
uint32_t SumaPonderada11(std::string_view digitos, bool x_final) {
  constexpr std::size_t kBloque = std::size_t{1} << 20;  // t and s stay far below 2^64 in a block
  uint64_t t = 0;
  uint64_t s = 0;
  for (std::size_t i = 0; i < digitos.size(); i += kBloque) {
    for (const char c : digitos.substr(i, kBloque)) {
      t += static_cast<uint64_t>(c - '0');
      s += t;
    }
    t %= 11;
    s %= 11;
  }
  if (x_final) s += t + 10;
  return static_cast<uint32_t>(s % 11);
}

// The thirteen-digit rule: weights 1, 3, 1, 3, ... from the first digit, modulo 10.
uint32_t SumaEan(std::string_view digitos) {
  uint32_t suma = 0;
  for (std::size_t i = 0; i < digitos.size(); ++i) {
    suma += static_cast<uint32_t>(digitos[i] - '0') * (i % 2 == 0 ? 1 : 3);
  }
  return suma % 10;
}

}  // namespace

bool ValidarNumeroLibro(std::string texto) {
  const bool x_final = TerminaEnX(texto);
  const std::string digitos = QuitarCaracteres(kSeparadores, SoloDigitos(std::move(texto)));
  if (digitos.size() == kDigitosEan && !x_final) return SumaEan(digitos) == 0;
  return SumaPonderada11(digitos, x_final) == 0;
}

}  // namespace moneda
