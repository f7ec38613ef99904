// moneda/src/nif.cpp: the Spanish tax number (NIF) of people and entities.
#include "moneda/nif.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/ascii.h"        // Mayuscula, EsDigito
#include "detail/ocho_cifras.h"  // Palabra, OchoEntre, OchoCifras, ValorOchoCifras
#include "moneda/dni.h"          // LetraDNI
#include "moneda/filtros.h"      // kSeparadoresIdentificador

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
  for (const char c : std::string_view(kSeparadoresIdentificador)) {
    queda[static_cast<unsigned char>(c)] = 0;
  }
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

constexpr bool EsMayuscula(char c) {
  return c >= 'A' && c <= 'Z';
}

// The kind that the first of nine characters names: a digit a DNI, X, Y, Z a NIE, K, L, M their
// own kind, an entity letter a CIF; ninguna for any other byte.
constexpr ClaseNIF ClaseDeLaPrimera(char primera) {
  if (detail::EsDigito(primera)) return ClaseNIF::dni;
  switch (primera) {
    case 'X':
    case 'Y':
    case 'Z': return ClaseNIF::nie;
    case 'K':
    case 'L':
    case 'M': return ClaseNIF::klm;
    case 'A':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'F':
    case 'G':
    case 'H':
    case 'J':
    case 'N':
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
    case 'U':
    case 'V':
    case 'W': return ClaseNIF::cif;
    default: return ClaseNIF::ninguna;
  }
}

// The right control of an entity of letter `letra` whose seven digits give `cifra`: the letter
// for N, P, Q, R, S and W, the digit for A, B, E and H, and for the rest the form of `escrito`.
constexpr char ControlEntidad(char letra, int32_t cifra, char escrito) {
  const char digito = static_cast<char>('0' + cifra);
  const char letra_control = "JABCDEFGHI"[cifra];
  switch (letra) {
    case 'N':
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
    case 'W': return letra_control;
    case 'A':
    case 'B':
    case 'E':
    case 'H': return digito;
    default: return detail::EsDigito(escrito) ? digito : letra_control;
  }
}

// The verdict on a normalised text whose length, first character or digits are not what a tax
// number's are. Apart from the check, which reads only what a valid number needs.
[[gnu::cold]] VeredictoNIF SinForma(std::string_view t) {
  if (t.size() != 9 && (t.size() != 8 || !detail::EsDigito(t[0]))) {
    return {ClaseNIF::ninguna, MotivoNIF::largo, '\0'};
  }
  const ClaseNIF clase = t.size() == 8 ? ClaseNIF::dni : ClaseDeLaPrimera(t[0]);
  if (clase == ClaseNIF::ninguna && EsMayuscula(t[0])) {
    return {ClaseNIF::ninguna, MotivoNIF::entidad, '\0'};
  }
  return {clase, MotivoNIF::caracter, '\0'};
}

// The verdict on a number of kind `clase` whose control `escrito` is not the right one,
// `esperado`: a wrong control where it is a character of the control's form.
[[gnu::cold]] VeredictoNIF ControlErroneo(ClaseNIF clase, char escrito, char esperado) {
  if (EsMayuscula(escrito) || (clase == ClaseNIF::cif && detail::EsDigito(escrito))) {
    return {clase, MotivoNIF::control, esperado};
  }
  return {clase, MotivoNIF::caracter, '\0'};
}

// The verdict on a normalised text. Inlined in each public routine, so that the yes/no ones keep
// only what their answer needs.
[[gnu::always_inline]] inline VeredictoNIF Examinar(std::string_view t) {
  if (t.size() == 8 || t.size() == 9) {
    // The eight characters before the control as a word whose first byte is the DNI's first
    // digit or '0': seven digits of a DNI, or the letter of the other kinds. Built from the last
    // eight characters and the first, so the text's last eight bytes are read as one word.
    const char primera = t.size() == 8 ? '0' : t[0];
    const ClaseNIF clase = ClaseDeLaPrimera(primera);
    const uint64_t palabra = (detail::Palabra(t.data() + t.size() - 8) << 8) |
                             static_cast<unsigned char>(clase == ClaseNIF::dni ? primera : '0');
    if (clase != ClaseNIF::ninguna && detail::OchoCifras(palabra)) {
      const int32_t numero = detail::ValorOchoCifras(palabra);
      const char control = t.back();
      char esperado;
      switch (clase) {
        case ClaseNIF::nie: esperado = LetraDeNIE(primera, numero); break;
        case ClaseNIF::cif: esperado = ControlEntidad(primera, ControlCIF(palabra), control); break;
        default: esperado = LetraDNI(numero); break;  // a DNI, and K, L, M
      }
      if (control == esperado) return {clase, MotivoNIF::valido, '\0'};
      return ControlErroneo(clase, control, esperado);
    }
  }
  return SinForma(t);
}

// The verdict on NormalizarNIF(texto).
[[gnu::always_inline]] inline VeredictoNIF ExaminarTexto(std::string_view texto) {
  std::array<char, kLargoCorto> corto;
  return Examinar(Corto(texto, corto));
}

}  // namespace

std::string NormalizarNIF(std::string_view texto) {
  // Written straight from the view: the kept characters, then without the prefix.
  std::string normal(texto.size(), '\0');
  normal.resize(Compactar(texto, normal.data(), normal.size()));
  normal.erase(0, normal.size() - SinPrefijo(normal).size());
  return normal;
}

VeredictoNIF ExaminarNIF(std::string_view texto) {
  return ExaminarTexto(texto);
}

ClaseNIF ClasificarNIF(std::string_view texto) {
  const VeredictoNIF veredicto = ExaminarTexto(texto);
  return veredicto.motivo == MotivoNIF::valido ? veredicto.clase : ClaseNIF::ninguna;
}

bool NIFValido(std::string_view texto) {
  return ExaminarTexto(texto).motivo == MotivoNIF::valido;
}

char LetraNIE(std::string_view texto) {
  std::array<char, kLargoCorto> corto;
  const std::string_view v = Corto(texto, corto);
  if (v.size() != 8 || (v[0] != 'X' && v[0] != 'Y' && v[0] != 'Z')) return '\0';
  const uint64_t palabra = (detail::Palabra(v.data()) & ~uint64_t{0xFF}) | '0';
  return detail::OchoCifras(palabra) ? LetraDeNIE(v[0], detail::ValorOchoCifras(palabra)) : '\0';
}

std::string NIFDesdeDNI(std::string_view texto) {
  std::array<char, kLargoCorto> corto;
  const std::string_view v = Corto(texto, corto);
  std::string nif(9, '0');
  if (v.empty() || v.size() > 8 || !detail::SoloCifras(v)) {
    const VeredictoNIF veredicto = Examinar(v);
    if (veredicto.clase != ClaseNIF::dni || veredicto.motivo != MotivoNIF::valido) return "";
    v.copy(nif.data() + nif.size() - v.size(), v.size());
    return nif;
  }
  v.copy(nif.data() + 8 - v.size(), v.size());
  nif[8] = LetraDNI(detail::ValorOchoCifras(detail::Palabra(nif.data())));
  return nif;
}

std::string EntidadNIF(std::string_view texto) {
  std::array<char, kLargoCorto> corto;
  const std::string_view v = Corto(texto, corto);
  switch (v.empty() ? '\0' : v[0]) {
    case 'A': return "Sociedad an\xF3nima";
    case 'B': return "Sociedad de responsabilidad limitada";
    case 'C': return "Sociedad colectiva";
    case 'D': return "Sociedad comanditaria";
    case 'E': return "Comunidad de bienes o herencia yacente";
    case 'F': return "Sociedad cooperativa";
    case 'G': return "Asociaci\xF3n";
    case 'H': return "Comunidad de propietarios";
    case 'J': return "Sociedad civil";
    case 'N': return "Entidad extranjera";
    case 'P': return "Corporaci\xF3n local";
    case 'Q':
      return "Organismo p\xFA"
             "blico";
    case 'R': return "Congregaci\xF3n o instituci\xF3n religiosa";
    case 'S': return "\xD3rgano de la Administraci\xF3n del Estado o de una comunidad aut\xF3noma";
    case 'U': return "Uni\xF3n temporal de empresas";
    case 'V': return "Otro tipo de entidad";
    case 'W': return "Establecimiento permanente de una entidad no residente";
    default: return "";
  }
}

}  // namespace moneda
