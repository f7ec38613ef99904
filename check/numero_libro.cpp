#include "check/numero_libro.h"

#include <algorithm>  // std::all_of
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>  // std::move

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
  uint64_t digitos;
};

// Each byte's value as a digit (0 for any other byte), and whether it is a digit.
constexpr std::array<uint8_t, 256> kValor = [] {
  std::array<uint8_t, 256> valor{};
  for (int c = '0'; c <= '9'; ++c)
    valor[static_cast<std::size_t>(c)] = static_cast<uint8_t>(c - '0');
  return valor;
}();
constexpr std::array<uint8_t, 256> kEsDigito = [] {
  std::array<uint8_t, 256> es{};
  for (int c = '0'; c <= '9'; ++c) es[static_cast<std::size_t>(c)] = 1;
  return es;
}();

// With N digits, the i-th (from 1) weighs N - i + 1, so the weighted sum is (N + 1) * T - J, with
// T the plain sum and J the sum of each digit times its index. Branch-free, with no chain longer
// than one add per byte; reduced modulo 11 after each block short enough for 64 bits.
Suma SumarDigitos(std::string_view texto) {
  constexpr std::size_t kBloque = std::size_t{1} << 20;
  uint64_t total = 0;    // T modulo 11
  uint64_t indices = 0;  // J modulo 11
  uint64_t digitos = 0;  // N
  for (std::size_t i = 0; i < texto.size(); i += kBloque) {
    uint64_t t = 0;
    uint64_t j = 0;
    uint64_t n = 0;
    for (const char c : texto.substr(i, kBloque)) {
      const auto byte = static_cast<unsigned char>(c);
      const uint64_t d = kValor[byte];
      n += kEsDigito[byte];
      t += d;
      j += d * n;
    }
    // The block's indices start after the digits before it.
    indices = (indices + digitos % 11 * (t % 11) + j) % 11;
    total = (total + t) % 11;
    digitos += n;
  }
  return {((digitos + 1) % 11 * total + 11 - indices) % 11, total, digitos};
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

// Do the text's first three digits make 978 or 979, the prefixes of books among the
// thirteen-digit numbers? Reads only up to the third digit.
bool PrefijoLibro(std::string_view texto) {
  std::array<char, 3> prefijo{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < texto.size() && n < prefijo.size(); ++i) {
    if (texto[i] >= '0' && texto[i] <= '9') prefijo[n++] = texto[i];
  }
  return n == prefijo.size() && prefijo[0] == '9' && prefijo[1] == '7' &&
         (prefijo[2] == '8' || prefijo[2] == '9');
}

}  // namespace

bool ValidarNumeroLibro(std::string texto) {
  const bool x_final = TerminaEnX(texto);
  const Suma suma = SumarDigitos(texto);
  if (suma.digitos == kDigitosEan && !x_final && PrefijoLibro(texto)) return SumaEan(texto) == 0;
  const uint64_t ponderada = x_final ? suma.ponderada + suma.total + 10 : suma.ponderada;
  return ponderada % 11 == 0;
}

namespace {

// The check character of nine digits in the ten-digit rule: the one that brings their sum,
// weighted 10 down to 2, to a multiple of 11; 'X' for ten.
char ControlISBN10(std::string_view nueve) {
  uint32_t suma = 0;
  for (std::size_t i = 0; i < nueve.size(); ++i) {
    suma += static_cast<uint32_t>(nueve[i] - '0') * static_cast<uint32_t>(10 - i);
  }
  const uint32_t control = (11 - suma % 11) % 11;
  return control == 10 ? 'X' : static_cast<char>('0' + control);
}

bool SoloCifras(std::string_view texto) {
  return std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string ISBN13DesdeISBN10(std::string texto) {
  const std::string isbn = QuitarCaracteres(kSeparadores, std::move(texto));
  const std::string_view nueve = std::string_view(isbn).substr(0, 9);
  if (isbn.size() != 10 || !SoloCifras(nueve) ||
      (isbn[9] == 'x' ? 'X' : isbn[9]) != ControlISBN10(nueve)) {
    return "";
  }
  std::string resultado = "978";
  resultado += nueve;
  resultado += static_cast<char>('0' + (10 - SumaEan(resultado)) % 10);
  return resultado;
}

std::string ISBN10DesdeISBN13(std::string texto) {
  const std::string isbn = QuitarCaracteres(kSeparadores, std::move(texto));
  if (isbn.size() != kDigitosEan || !SoloCifras(isbn) || !isbn.starts_with("978") ||
      SumaEan(isbn) != 0) {
    return "";
  }
  std::string resultado = isbn.substr(3, 9);
  resultado += ControlISBN10(resultado);
  return resultado;
}

}  // namespace moneda
