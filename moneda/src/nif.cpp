// moneda/src/nif.cpp: the Spanish tax number (NIF) of people and entities.
#include "moneda/nif.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "detail/ascii.h"        // Mayuscula, EsDigito
#include "detail/letra_dni.h"    // LetraOchoCifras
#include "detail/ocho_cifras.h"  // Palabra, OchoEntre, OchoCifras
#include "detail/separadores.h"  // kEsSeparador, EsSeparador

namespace moneda {
namespace {

// Each byte as NormalizarNIF() keeps it (ASCII letters in upper case), and whether it keeps it:
// the separators of kSeparadores go.
constexpr std::array<char, 256> kMayuscula = [] {
  std::array<char, 256> mayuscula{};
  for (std::size_t b = 0; b < 256; ++b) mayuscula[b] = detail::Mayuscula(static_cast<char>(b));
  return mayuscula;
}();
constexpr std::array<uint8_t, 256> kSeQueda = [] {
  std::array<uint8_t, 256> queda{};
  for (std::size_t b = 0; b < 256; ++b) queda[b] = detail::kEsSeparador[b] ? 0 : 1;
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
  // normal already: the bytes from '0' to 'Z' hold no separator or small letter. The last eight
  // are read as one word (as a copy of the text most likely wrote them), the first alone.
  if (texto.size() == 8 || texto.size() == 9) {
    const char primera = texto[0];
    if (primera >= '0' && primera <= 'Z' && !(primera == 'E' && texto[1] == 'S') &&
        detail::OchoEntre(detail::Palabra(texto.data() + texto.size() - 8), '0', 'Z')) {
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

// The forms a control takes, by the first character: the DNI letter of the eight digits, or the
// CIF's control digit or letter.
enum Forma : uint8_t { kLetraDNI = 1, kDigitoCIF = 2, kLetraCIF = 4 };

// What the first of nine characters says: the kind it names, the digit it stands for in front of
// the seven digits (a DNI's own first digit; 0, 1 and 2 for a NIE's X, Y and Z; 0 for the other
// letters; and for a byte that names no kind the byte 0, which no word of digits holds), and the
// forms of its control: the letter for N, P, Q, R, S and W, the digit for A, B, E and H, either for
// the other entity letters.
struct Primera {
  ClaseNIF clase;
  char cifra;
  uint8_t formas;
};
constexpr std::array<Primera, 256> kPrimera = [] {
  std::array<Primera, 256> tabla{};
  const auto poner = [&tabla](std::string_view letras, ClaseNIF clase, uint8_t formas) {
    for (const char c : letras) tabla[static_cast<unsigned char>(c)] = {clase, '0', formas};
  };
  for (char c = '0'; c <= '9'; ++c)
    tabla[static_cast<unsigned char>(c)] = {ClaseNIF::dni, c, kLetraDNI};
  poner("KLM", ClaseNIF::klm, kLetraDNI);
  poner("NPQRSW", ClaseNIF::cif, kLetraCIF);
  poner("ABEH", ClaseNIF::cif, kDigitoCIF);
  poner("CDFGJUV", ClaseNIF::cif, kDigitoCIF | kLetraCIF);
  for (const char c : std::string_view("XYZ")) {
    tabla[static_cast<unsigned char>(c)] = {ClaseNIF::nie, static_cast<char>('0' + c - 'X'),
                                            kLetraDNI};
  }
  return tabla;
}();

// Eight characters: a DNI's seven digits, read with a leading zero, and its letter.
constexpr Primera kSieteCifras = {ClaseNIF::dni, '0', kLetraDNI};

constexpr bool EsMayuscula(char c) {
  return c >= 'A' && c <= 'Z';
}

// The right control of the number whose eight digits (the first one `primera` stands for) are in
// `palabra`: the DNI letter of the eight, which a NIE's and a K, L or M number's are too, or an
// entity's control of the last seven, in the form of `escrito` where the entity takes either.
constexpr char ControlEsperado(uint8_t formas, uint64_t palabra, char escrito) {
  if (formas == kLetraDNI) return detail::LetraOchoCifras(palabra);
  const int32_t cifra = ControlCIF(palabra);
  const char digito = static_cast<char>('0' + cifra);
  const char letra = "JABCDEFGHI"[cifra];
  if (formas == kLetraCIF) return letra;
  if (formas == kDigitoCIF) return digito;
  return detail::EsDigito(escrito) ? digito : letra;
}

// A normalised text read as a tax number: whether it has one's shape (eight or nine characters,
// the first naming a kind, then seven digits), its kind, and the control written and the right
// one. The eight characters before the control are one word whose first byte stands for the
// first: built from the text's last eight bytes, read as one word, and the first.
struct Lectura {
  bool forma;
  ClaseNIF clase;
  char escrito;
  char esperado;
};
[[gnu::always_inline]] inline Lectura Leer(std::string_view t) {
  if (t.size() != 8 && t.size() != 9) return {false, ClaseNIF::ninguna, '\0', '\0'};
  const Primera primera = t.size() == 9 ? kPrimera[static_cast<unsigned char>(t[0])] : kSieteCifras;
  const uint64_t palabra =
      (detail::Palabra(t.data() + t.size() - 8) << 8) | static_cast<unsigned char>(primera.cifra);
  if (!detail::OchoCifras(palabra)) return {false, ClaseNIF::ninguna, '\0', '\0'};
  const char escrito = t.back();
  return {true, primera.clase, escrito, ControlEsperado(primera.formas, palabra, escrito)};
}

// Does the text hold only what a tax number is written with: letters of either case, digits and
// separators?
bool SoloCaracteresNIF(std::string_view texto) {
  for (const char c : texto) {
    if (!detail::EsDigito(c) && !EsMayuscula(detail::Mayuscula(c)) && !detail::EsSeparador(c)) {
      return false;
    }
  }
  return true;
}

// The verdict on a text (`normal` as NormalizarNIF() leaves `texto`, perhaps cut short) whose
// characters, length, first character or digits are not what a tax number's are, by the reasons'
// order. Apart from the check, which reads only what a valid number needs.
[[gnu::cold]] VeredictoNIF SinForma(std::string_view texto, std::string_view normal) {
  if (!SoloCaracteresNIF(texto)) return {ClaseNIF::ninguna, Motivo::caracter, '\0'};
  if (normal.size() != 9 && (normal.size() != 8 || !detail::EsDigito(normal[0]))) {
    return {ClaseNIF::ninguna, Motivo::largo, '\0'};
  }
  const ClaseNIF clase =
      normal.size() == 8 ? ClaseNIF::dni : kPrimera[static_cast<unsigned char>(normal[0])].clase;
  return {clase, Motivo::forma, '\0'};
}

// The verdict on `normal`, NormalizarNIF(texto).
VeredictoNIF Examinar(std::string_view texto, std::string_view normal) {
  const Lectura lectura = Leer(normal);
  if (!lectura.forma) return SinForma(texto, normal);
  if (lectura.escrito == lectura.esperado) return {lectura.clase, Motivo::valido, '\0'};
  // A wrong control where it is a character of the control's form.
  if (EsMayuscula(lectura.escrito) ||
      (lectura.clase == ClaseNIF::cif && detail::EsDigito(lectura.escrito))) {
    return {lectura.clase, Motivo::control, lectura.esperado};
  }
  if (!detail::EsDigito(lectura.escrito)) return {ClaseNIF::ninguna, Motivo::caracter, '\0'};
  return {lectura.clase, Motivo::forma, '\0'};
}

// The verdict on NormalizarNIF(texto). Most numbers come written plainly, and a valid number as
// written is one as NormalizarNIF() leaves it (it holds no blank, separator or small letter, and
// no "ES" before a digit): that reading is inlined in each public routine, so that the yes/no
// ones keep only what their answer needs; any other text is read again once normalised.
[[gnu::noinline]] VeredictoNIF ExaminarNormalizado(std::string_view texto) {
  std::array<char, kLargoCorto> corto;
  return Examinar(texto, Corto(texto, corto));
}
[[gnu::always_inline]] inline VeredictoNIF ExaminarTexto(std::string_view texto) {
  const Lectura lectura = Leer(texto);
  if (lectura.forma && lectura.escrito == lectura.esperado) {
    return {lectura.clase, Motivo::valido, '\0'};
  }
  return ExaminarNormalizado(texto);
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
  return veredicto.motivo == Motivo::valido ? veredicto.clase : ClaseNIF::ninguna;
}

bool NIFValido(std::string_view texto) {
  return ExaminarTexto(texto).motivo == Motivo::valido;
}

char LetraNIE(std::string_view texto) {
  std::array<char, kLargoCorto> corto;
  const std::string_view v = Corto(texto, corto);
  if (v.size() != 8) return '\0';
  const Primera primera = kPrimera[static_cast<unsigned char>(v[0])];
  if (primera.clase != ClaseNIF::nie) return '\0';
  const uint64_t palabra =
      (detail::Palabra(v.data()) & ~uint64_t{0xFF}) | static_cast<unsigned char>(primera.cifra);
  return detail::OchoCifras(palabra) ? detail::LetraOchoCifras(palabra) : '\0';
}

std::string NIFDesdeDNI(std::string_view texto) {
  // A '-' before the first character, blanks aside, is a minus sign, not a separator.
  if (const std::size_t inicio = texto.find_first_not_of(' ');
      inicio != std::string_view::npos && texto[inicio] == '-') {
    return "";
  }
  std::array<char, kLargoCorto> corto;
  const std::string_view v = Corto(texto, corto);
  std::string nif(9, '0');
  if (v.empty() || v.size() > 8 || !detail::SoloCifras(v)) {
    const VeredictoNIF veredicto = Examinar(v, v);
    if (veredicto.clase != ClaseNIF::dni || veredicto.motivo != Motivo::valido) return "";
    v.copy(nif.data() + nif.size() - v.size(), v.size());
    return nif;
  }
  v.copy(nif.data() + 8 - v.size(), v.size());
  nif[8] = detail::LetraOchoCifras(detail::Palabra(nif.data()));
  return nif;
}

std::string EntidadNIF(std::string_view texto) {
  std::array<char, kLargoCorto> corto;
  const std::string_view v = Corto(texto, corto);
  switch (v.empty() ? '\0' : v[0]) {
    case 'A': return "Sociedad anónima";
    case 'B': return "Sociedad de responsabilidad limitada";
    case 'C': return "Sociedad colectiva";
    case 'D': return "Sociedad comanditaria";
    case 'E': return "Comunidad de bienes o herencia yacente";
    case 'F': return "Sociedad cooperativa";
    case 'G': return "Asociación";
    case 'H': return "Comunidad de propietarios";
    case 'J': return "Sociedad civil";
    case 'N': return "Entidad extranjera";
    case 'P': return "Corporación local";
    case 'Q': return "Organismo público";
    case 'R': return "Congregación o institución religiosa";
    case 'S': return "Órgano de la Administración del Estado o de una comunidad autónoma";
    case 'U': return "Unión temporal de empresas";
    case 'V': return "Otro tipo de entidad";
    case 'W': return "Establecimiento permanente de una entidad no residente";
    default: return "";
  }
}

}  // namespace moneda
