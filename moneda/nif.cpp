#include "moneda/nif.h"

#include <cstdint>
#include <string_view>
#include <utility>  // std::move

#include "moneda/detail/ascii.h"  // Mayuscula, EsDigito
#include "moneda/dni.h"           // LetraDNI

namespace moneda {
namespace {

constexpr int32_t kDiezMillones = 10'000'000;

// The value of seven digits, or -1 when one of them is not a digit.
constexpr int32_t SieteCifras(std::string_view t) {
  int32_t valor = 0;
  for (const char c : t) {
    if (!detail::EsDigito(c)) return -1;
    valor = valor * 10 + (c - '0');
  }
  return valor;
}

// The letter of a NIE: X, Y and Z stand for 0, 1 and 2 in front of the seven digits.
char LetraDeNIE(char primera, int32_t numero) {
  return LetraDNI((primera - 'X') * kDiezMillones + numero);
}

// The CIF control digit of seven digits: odd places doubled, the digits of each double added.
constexpr int32_t ControlCIF(std::string_view siete) {
  int32_t suma = 0;
  for (std::size_t i = 0; i < siete.size(); ++i) {
    const int32_t cifra = siete[i] - '0';
    suma += i % 2 == 0 ? 2 * cifra / 10 + 2 * cifra % 10 : cifra;
  }
  return (10 - suma % 10) % 10;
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

// The kind of a normalised text: a first character, seven digits and a control character. A
// DNI of seven digits comes here with the first character '0'.
ClaseNIF Clasificar(char primera, std::string_view siete, char control) {
  const int32_t numero = SieteCifras(siete);
  if (numero < 0) return ClaseNIF::ninguna;
  if (detail::EsDigito(primera)) {
    return control == LetraDNI((primera - '0') * kDiezMillones + numero) ? ClaseNIF::dni
                                                                         : ClaseNIF::ninguna;
  }
  switch (primera) {
    case 'X':
    case 'Y':
    case 'Z': return control == LetraDeNIE(primera, numero) ? ClaseNIF::nie : ClaseNIF::ninguna;
    case 'K':
    case 'L':
    case 'M': return control == LetraDNI(numero) ? ClaseNIF::klm : ClaseNIF::ninguna;
    default:
      return ControlCIFValido(primera, ControlCIF(siete), control) ? ClaseNIF::cif
                                                                   : ClaseNIF::ninguna;
  }
}

}  // namespace

std::string NormalizarNIF(std::string texto) {
  // Compacted in place: the write position never passes the read position.
  std::size_t largo = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == ' ' || c == '-' || c == '.' || c == '/') continue;
    texto[largo++] = detail::Mayuscula(c);
  }
  texto.resize(largo);
  if (largo >= 2 && texto[0] == 'E' && texto[1] == 'S') texto.erase(0, 2);
  return texto;
}

ClaseNIF ClasificarNIF(std::string texto) {
  const std::string t = NormalizarNIF(std::move(texto));
  const std::string_view v = t;
  if (v.size() == 9) return Clasificar(v[0], v.substr(1, 7), v[8]);
  if (v.size() == 8) return Clasificar('0', v.substr(0, 7), v[7]);
  return ClaseNIF::ninguna;
}

bool NIFValido(std::string texto) {
  return ClasificarNIF(std::move(texto)) != ClaseNIF::ninguna;
}

char LetraNIE(std::string texto) {
  const std::string t = NormalizarNIF(std::move(texto));
  if (t.size() != 8 || (t[0] != 'X' && t[0] != 'Y' && t[0] != 'Z')) return '\0';
  const int32_t numero = SieteCifras(std::string_view(t).substr(1));
  return numero < 0 ? '\0' : LetraDeNIE(t[0], numero);
}

}  // namespace moneda
