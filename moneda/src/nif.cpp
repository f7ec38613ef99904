// moneda/src/nif.cpp: the Spanish tax number (NIF) of people and entities.
#include "moneda/nif.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/ascii.h"        // Mayuscula, EsDigito
#include "detail/ocho_cifras.h"  // Palabra, OchoEntre, OchoCifras, ValorOchoCifras
#include "moneda/dni.h"          // LetraDNI

namespace moneda {
namespace {

constexpr int32_t kDiezMillones = 10'000'000;

// Each byte as NormalizarNIF() keeps it (ASCII letters in upper case), and whether it keeps it:
// blanks and the separators '-', '.' and '/' go.
constexpr std::array<char, 256> kMayuscula = [] {
  std::array<char, 256> mayuscula{};
  for (std::size_t b = 0; b < 256; ++b) mayuscula[b] = detail::Mayuscula(static_cast<char>(b));
  return mayuscula;
}();
constexpr std::array<uint8_t, 256> kSeQueda = [] {
  std::array<uint8_t, 256> queda{};
  queda.fill(1);
  for (const char c : {' ', '-', '.', '/'}) queda[static_cast<unsigned char>(c)] = 0;
  return queda;
}();

// Writes the characters of `texto` that NormalizarNIF() keeps, in upper case, from `salida` on,
// and returns how many; stops once it has written `limite`. `salida` may be texto.data(): each
// byte is read before anything is written at its place or beyond. Branch-free: a dropped byte is
// written too, and overwritten by the next one kept.
std::size_t Compactar(std::string_view texto, char* salida, std::size_t limite) {
  std::size_t largo = 0;
  for (std::size_t i = 0; i < texto.size() && largo < limite; ++i) {
    const auto byte = static_cast<unsigned char>(texto[i]);
    salida[largo] = kMayuscula[byte];
    largo += kSeQueda[byte];
  }
  return largo;
}

// The text without one leading "ES", the EU VAT prefix.
constexpr std::string_view SinPrefijo(std::string_view texto) {
  return texto.starts_with("ES") ? texto.substr(2) : texto;
}

// NormalizarNIF(texto), read into `corto` when it is short enough to be a NIF; longer ones give
// a text of ten characters, which no rule accepts. No allocation.
constexpr std::size_t kLargoCorto = 12;  // "ES", nine characters and one more
std::string_view Corto(std::string_view texto, std::array<char, kLargoCorto>& corto) {
  // Eight or nine digits and capitals with no "ES" in front, the form most numbers come in, are
  // normal already: the bytes from '0' to '`' hold no blank, separator or small letter. The last
  // eight are read as one word (as a copy of the text most likely wrote them), the first alone.
  if (texto.size() == 8 || texto.size() == 9) {
    const char primera = texto[0];
    if (primera >= '0' && primera <= '`' && !(primera == 'E' && texto[1] == 'S') &&
        detail::OchoEntre(detail::Palabra(texto.data() + texto.size() - 8), '0', '`')) {
      return texto;
    }
  }
  const std::size_t largo = Compactar(texto, corto.data(), corto.size());
  const std::string_view normal = SinPrefijo({corto.data(), largo});
  return normal.substr(0, 10);
}

// The CIF control digit of the digits in bytes 1 to 7 (byte 0 is '0'): odd places (bytes 1, 3,
// 5, 7) doubled and the digits of each double added, which is 2d - 9 for d of 5 or more; even
// places as they are; all bytes then added up by one multiplication.
constexpr int32_t ControlCIF(uint64_t palabra) {
  constexpr uint64_t kImpares = 0xFF00'FF00'FF00'FF00;
  const uint64_t v = palabra - 0x30 * detail::kUnos;
  const uint64_t impares = v & kImpares;
  const uint64_t cinco_o_mas = ((impares + 3 * detail::kUnos) >> 3) & detail::kUnos & kImpares;
  const uint64_t sumandos = 2 * impares - 9 * cinco_o_mas + (v & ~kImpares);
  const auto suma = static_cast<int32_t>((sumandos * detail::kUnos) >> 56);
  return (10 - suma % 10) % 10;
}

// The letter of a NIE: X, Y and Z stand for 0, 1 and 2 in front of the seven digits.
char LetraDeNIE(char primera, int32_t numero) {
  return LetraDNI((primera - 'X') * kDiezMillones + numero);
}

// Is `control` right for an entity of letter `letra` whose seven digits give `cifra`?
constexpr bool ControlCIFValido(char letra, int32_t cifra, char control) {
  const bool es_cifra = control == static_cast<char>('0' + cifra);
  const bool es_letra = control == "JABCDEFGHI"[cifra];
  switch (letra) {
    case 'N':
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
    case 'W': return es_letra;
    case 'A':
    case 'B':
    case 'E':
    case 'H': return es_cifra;
    case 'C':
    case 'D':
    case 'F':
    case 'G':
    case 'J':
    case 'U':
    case 'V': return es_cifra || es_letra;
    default: return false;
  }
}

// The kind of a normalised text of eight or nine characters.
ClaseNIF Clasificar(std::string_view t) {
  // The eight characters before the control as a word whose first byte is the DNI's first digit
  // or '0': seven digits of a DNI, or the letter of the other kinds. Built from the last eight
  // characters and the first, so the text's last eight bytes are read as one word.
  const bool dni_corto = t.size() == 8;
  const char primera = dni_corto ? '0' : t[0];
  const char control = t.back();
  const uint64_t palabra = (detail::Palabra(t.data() + t.size() - 8) << 8) |
                           static_cast<unsigned char>(detail::EsDigito(primera) ? primera : '0');
  if (!detail::OchoCifras(palabra)) return ClaseNIF::ninguna;
  const int32_t numero = detail::ValorOchoCifras(palabra);
  if (detail::EsDigito(primera)) {
    return control == LetraDNI(numero) ? ClaseNIF::dni : ClaseNIF::ninguna;
  }
  switch (primera) {
    case 'X':
    case 'Y':
    case 'Z': return control == LetraDeNIE(primera, numero) ? ClaseNIF::nie : ClaseNIF::ninguna;
    case 'K':
    case 'L':
    case 'M': return control == LetraDNI(numero) ? ClaseNIF::klm : ClaseNIF::ninguna;
    default:
      return ControlCIFValido(primera, ControlCIF(palabra), control) ? ClaseNIF::cif
                                                                     : ClaseNIF::ninguna;
  }
}

// The kind of the tax number in NormalizarNIF(texto).
ClaseNIF ClaseDe(std::string_view texto) {
  std::array<char, kLargoCorto> corto;
  const std::string_view v = Corto(texto, corto);
  return v.size() == 8 || v.size() == 9 ? Clasificar(v) : ClaseNIF::ninguna;
}

}  // namespace

std::string NormalizarNIF(std::string_view texto) {
  // Written straight from the view: the kept characters, then without the prefix.
  std::string normal(texto.size(), '\0');
  normal.resize(Compactar(texto, normal.data(), normal.size()));
  normal.erase(0, normal.size() - SinPrefijo(normal).size());
  return normal;
}

ClaseNIF ClasificarNIF(std::string_view texto) {
  return ClaseDe(texto);
}

bool NIFValido(std::string_view texto) {
  return ClaseDe(texto) != ClaseNIF::ninguna;
}

char LetraNIE(std::string_view texto) {
  std::array<char, kLargoCorto> corto;
  const std::string_view v = Corto(texto, corto);
  if (v.size() != 8 || (v[0] != 'X' && v[0] != 'Y' && v[0] != 'Z')) return '\0';
  const uint64_t palabra = (detail::Palabra(v.data()) & ~uint64_t{0xFF}) | '0';
  return detail::OchoCifras(palabra) ? LetraDeNIE(v[0], detail::ValorOchoCifras(palabra)) : '\0';
}

}  // namespace moneda
