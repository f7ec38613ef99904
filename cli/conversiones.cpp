// cli/conversiones.cpp: the subcommands' conversions over the library, the strict readers of the
// numbers and dates they take, and the messages of the library's verdicts.
#include "conversiones.h"

#include <array>
#include <charconv>  // std::from_chars
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "moneda/blancos.h"
#include "moneda/catastro.h"
#include "moneda/cmoneda.h"
#include "moneda/codigo_postal.h"
#include "moneda/cuenta.h"
#include "moneda/cups.h"
#include "moneda/escritura.h"
#include "moneda/fecha_letras.h"
#include "moneda/filtros.h"
#include "moneda/iban.h"
#include "moneda/iva_europeo.h"
#include "moneda/nif.h"
#include "moneda/numero_libro.h"
#include "moneda/ole_date_time.h"
#include "moneda/palabras.h"
#include "moneda/pesetas.h"
#include "moneda/seguridad_social.h"
#include "moneda/utf8.h"  // Utf8DesdeWindows1252

namespace moneda::cli {
namespace {

// A part of an answer as a text: a literal's length known without counting its bytes.
template <std::size_t N>
std::string_view Texto(const char (&literal)[N]) {
  // N counts the literal's terminating '\0', so N - 1 is its length: Texto(": ") has N = 3 and
  // gives a view of two bytes, with no strlen at run time.
  return {literal, N - 1};
}
// Views and std::string pass through this overload. A const char* (NombreDeClase()'s result, or
// Letras()' `menos`) comes here too, through string_view's conversion, and so is measured at run
// time.
std::string_view Texto(std::string_view texto) {
  return texto;
}

// The two characters of a right control as a text.
std::string_view Texto(const std::array<char, 2>& control) {
  // Both characters of a control array are taken, with no terminator expected; Ccc(), Nss() and
  // Iban() pass their verdicts' controls through this overload.
  return {control.data(), control.size()};
}

// The answer: `partes` one after the other in `texto`, and the verdict.
template <typename... Partes>
Veredicto Responder(Veredicto veredicto, std::string& texto, const Partes&... partes) {
  // clear() keeps the string's capacity, so one `texto` reused from value to value stops
  // allocating once it has held its longest answer.
  texto.clear();
  (texto.append(Texto(partes)), ...);
  // Returning the verdict it was given lets every conversion answer and return in one statement.
  return veredicto;
}

// A value read, but not valid: the value and why.
template <typename... Partes>
Veredicto NoValido(std::string_view valor, std::string& texto, const Partes&... partes) {
  // The value comes first, cut by Citar() when long, then ": " and the reasons, as in "12345678A:
  // la letra no corresponde, debería ser Z".
  const Citado citado = Citar(valor);
  return Responder(Veredicto::no_valido, texto, citado.valor, citado.corte, ": ", partes...);
}

constexpr bool EsCifra(char c) {
  // Only the ASCII digits '0' to '9' count: a sign, a blank or any other byte is refused.
  return c >= '0' && c <= '9';
}

// At least one digit, and nothing else.
bool SoloCifras(std::string_view texto) {
  // An empty text is refused, so "1," (no decimals) and an empty group between dots are
  // unreadable.
  if (texto.empty()) return false;
  for (const char c : texto) {
    if (!EsCifra(c)) return false;
  }
  return true;
}

// The words as the library writes them, each with one blank in front and some with two, as a
// line in UTF-8: blanks at either end dropped, runs of blanks made one.
std::string Palabras(const std::string& palabras) {
  // Blanks are reduced while the text is still Windows-1252, and it is then converted; a single
  // leading blank that is left is removed, so the line starts at its first word.
  std::string linea = Utf8DesdeWindows1252(ReducirBlancos(palabras));
  if (linea.starts_with(' ')) linea.erase(0, 1);
  return linea;
}

// Today's words' letters by the --caso option: capitals with "mayusculas", else lower case.
Mayusculas MayusculasDe(const Opciones& opciones) {
  // Every case code other than kCasoMayusculas, kCasoTalCual included, gives lower case.
  return opciones.caso == kCasoMayusculas ? Mayusculas::todas : Mayusculas::ninguna;
}

// The most whole digits a number may have: its hundredths fit in 64 bits with room to spare.
constexpr std::size_t kCifrasEnteras = 16;

// How a number was read.
enum class Lectura {
  // The text has the form, and `centesimas` holds its value.
  leido,
  // The form is wrong; `centesimas` is 0 and means nothing.
  ilegible,
  largo,  // well formed, beyond the reader: an amount of more than kCifrasEnteras whole digits,
          // a whole number outside int64_t
};

struct Numero {
  // Only `leido` makes `centesimas` meaningful.
  Lectura lectura;
  int64_t centesimas;  // the value in hundredths; a whole number's value itself (LeerEntero)
};

// Digits grouped by '.' in threes (the first group of one to three) or not grouped at all.
bool Agrupadas(std::string_view entero) {
  // Only the first '.' is looked for: the loop below checks that every later dot falls in its
  // place.
  const std::size_t punto = entero.find('.');
  if (punto == std::string_view::npos) return SoloCifras(entero);
  // After the first group each group takes four bytes, a dot and three digits, so the bytes from
  // the first dot on must be a multiple of four. "1.234.567" has its dot at 1 and eight bytes
  // after it; "1234.567" (dot at 4) and "12.34" (three bytes) fail, and so do "1." and ".123".
  if (punto == 0 || punto > 3 || (entero.size() - punto) % 4 != 0) return false;
  for (std::size_t i = 0; i < entero.size(); ++i) {
    // The dots must sit at punto, punto + 4, punto + 8 and so on, and every other byte must be a
    // digit: "1.2345" fails at the '5'.
    const bool es_punto = i >= punto && (i - punto) % 4 == 0;
    if (es_punto ? entero[i] != '.' : !EsCifra(entero[i])) return false;
  }
  return true;
}

// An amount as the command line takes it: an optional '-', whole digits grouped by '.' in threes
// or not at all and a ',' and one or two decimals. The value in hundredths.
Numero LeerCentesimas(std::string_view texto) {
  // A single leading '-' is accepted. "-" alone leaves nothing for Agrupadas() and is unreadable,
  // as is "--1".
  const bool negativo = texto.starts_with('-');
  if (negativo) texto.remove_prefix(1);
  std::string_view decimales;
  // The first ',' splits the text; a second ',' stays among the decimals and fails SoloCifras().
  if (const std::size_t coma = texto.find(','); coma != std::string_view::npos) {
    decimales = texto.substr(coma + 1);
    texto = texto.substr(0, coma);
    // "1,234" (three decimals) and "1," (none) are unreadable. ",5" passes here but fails
    // Agrupadas() on its empty whole part.
    if (decimales.size() > 2 || !SoloCifras(decimales)) {
      return {Lectura::ilegible, 0};
    }
  }
  if (!Agrupadas(texto)) return {Lectura::ilegible, 0};
  int64_t centesimas = 0;
  std::size_t cifras = 0;
  for (const char c : texto) {
    if (c == '.') continue;
    // Leading zeros count as digits, so "00000000000000001" (17 digits) is `largo`. With 16 digits
    // at most the value stays below 10^16, and its hundredths below 10^18, well inside int64_t.
    if (++cifras > kCifrasEnteras) return {Lectura::largo, 0};
    centesimas = centesimas * 10 + (c - '0');
  }
  centesimas *= 100;
  if (!decimales.empty()) {
    // A single decimal is tenths: "1234,5" gives 123400 + 50 = 123450. With two decimals, "0,05"
    // gives 5.
    centesimas += (decimales[0] - '0') * 10 + (decimales.size() == 2 ? decimales[1] - '0' : 0);
  }
  // The magnitude is below 10^18, so negating it cannot overflow. "-0" and "-0,00" give 0.
  return {Lectura::leido, negativo ? -centesimas : centesimas};
}

// A whole number as the command line takes it: an optional '-' and digits grouped by '.' in
// threes or not at all; every int64_t, and `largo` past either end.
Numero LeerEntero(std::string_view texto) {
  const bool negativo = texto.starts_with('-');
  if (negativo) texto.remove_prefix(1);
  if (!Agrupadas(texto)) return {Lectura::ilegible, 0};
  // The limit of the magnitude is INT64_MAX for a positive number and INT64_MAX + 1 (2^63, the
  // magnitude of INT64_MIN) for a negative one; both fit in uint64_t.
  constexpr uint64_t kMayor = std::numeric_limits<int64_t>::max();
  const uint64_t tope = negativo ? kMayor + 1 : kMayor;
  uint64_t magnitud = 0;
  for (const char c : texto) {
    if (c == '.') continue;
    const auto cifra = static_cast<uint64_t>(c - '0');
    // magnitud * 10 + cifra stays within tope exactly when magnitud <= (tope - cifra) / 10, with
    // integer division. For a positive number, 922337203685477580 followed by 7 passes and gives
    // INT64_MAX; followed by 8, the bound falls to 922337203685477579 and the number is `largo`.
    // Leading zeros never raise the magnitude, so they are unlimited here.
    if (magnitud > (tope - cifra) / 10) return {Lectura::largo, 0};
    magnitud = magnitud * 10 + cifra;
  }
  // The magnitude of INT64_MIN comes back to it through the unsigned wrap-around.
  return {Lectura::leido, static_cast<int64_t>(negativo ? 0 - magnitud : magnitud)};
}

// An amount of euros as the whole cents of CMoneda, which holds 32 bits of them; false when it
// is unreadable or does not fit.
bool LeerMoneda(std::string_view valor, CMoneda& importe) {
  // Both an unreadable amount and one that reads but falls outside int32_t's cents fail, and the
  // caller gives one message for both.
  const Numero numero = LeerCentesimas(valor);
  if (numero.lectura != Lectura::leido || numero.centesimas < std::numeric_limits<int32_t>::min() ||
      numero.centesimas > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  // INT32_MAX cents is 21.474.836,47, the bound that kEsperadoMoneda names; the lowest amount
  // taken is -21.474.836,48.
  importe = CMoneda(static_cast<int32_t>(numero.centesimas));
  return true;
}

// Used wherever an amount must fit CMoneda: classic euros, and pesetas in both styles.
const char kEsperadoMoneda[] =
    "no es un importe de hasta 21.474.836,47: cifras, una coma y hasta dos decimales";
const char kEsperadoImporte[] =
    "no es un importe: cifras, una coma y hasta dos decimales, como 1234,56 o 1.234,56";
const char kMasDeDieciseis[] = "tiene más de 16 cifras enteras, y la orden toma hasta 16";

// How a valid tax number's kind is named.
const char* NombreDeClase(ClaseNIF clase) {
  // ClaseNIF::ninguna, and any value outside the enumerators, gives an empty name.
  switch (clase) {
    case ClaseNIF::dni: return "DNI";
    case ClaseNIF::nie: return "NIE";
    case ClaseNIF::klm: return "NIF de K, L o M";
    case ClaseNIF::cif: return "CIF";
    case ClaseNIF::ninguna: break;
  }
  return "";
}

const char kValido[] = ": válido";
const char kDigitosNoCorresponden[] = "los dígitos de control no corresponden, deberían ser ";
const char kCuentaNoCorresponde[] =
    "los dígitos de control de la cuenta (CCC) no corresponden, deberían ser ";

// The message of a wrong control: one check character or two, or none that mends the value.
template <typename Control>
Veredicto ControlNoCorresponde(std::string_view valor, std::string& texto, const Control& control,
                               std::string_view letras) {
  // A control of zero, one or more characters picks one of the three messages. Only its data() and
  // size() are used, so any array-like control works.
  const std::string_view correcto(control.data(), control.size());
  if (correcto.empty()) {
    return NoValido(valor, texto,
                    "no pasa su control, y no hay carácter de control que lo arregle");
  }
  if (correcto.size() == 1) {
    return NoValido(valor, texto, "el carácter de control no corresponde, debería ser ", correcto);
  }
  // `letras` names the characters in the plural, "los dígitos" or "las letras".
  return NoValido(valor, texto, letras, " de control no corresponden, deberían ser ", correcto);
}

}  // namespace

Citado Citar(std::string_view valor) {
  // A value of at most kLargoCitado bytes is quoted whole, with an empty cut.
  if (valor.size() <= kLargoCitado) return {valor, {}};
  // Cut before a character of UTF-8, never inside one.
  std::size_t corte = kLargoCitado;
  while (corte > 0 && (static_cast<unsigned char>(valor[corte]) & 0xC0) == 0x80) --corte;
  return {valor.substr(0, corte), "…"};
}

Veredicto Letras(std::string_view valor, const Opciones& opciones, std::string& texto) {
  // 1.234 and 1234 read alike; any int64_t is taken.
  const Numero numero = LeerEntero(valor);
  if (numero.lectura == Lectura::largo) {
    return Responder(Veredicto::ilegible, texto,
                     "pasa de los enteros que la orden toma, de -9.223.372.036.854.775.808 a "
                     "9.223.372.036.854.775.807");
  }
  if (numero.lectura == Lectura::ilegible) {
    return Responder(Veredicto::ilegible, texto, "no es un número entero, como 1234 o 1.234");
  }
  // For a whole number `centesimas` holds the value itself, not hundredths.
  const int64_t entero = numero.centesimas;
  // Today's words are asked for with the negative value itself and need no prefix here; the
  // classic ones get their "menos" below.
  if (!opciones.clasico) {
    return Responder(
        Veredicto::correcto, texto,
        NumeroEnPalabras(entero, GeneroDeCodigo(opciones.genero), MayusculasDe(opciones)));
  }
  // The classic routine takes the raw gender and case codes, not the converted enums.
  const std::string palabras = Palabras(NumeroALetras(entero, opciones.genero, opciones.caso));
  if (entero >= 0) return Responder(Veredicto::correcto, texto, palabras);
  // "menos" follows the words' case; with kCasoTalCual it is capitalized like the classic words,
  // as in "Dieciséis".
  const char* menos = opciones.caso == kCasoMayusculas   ? "MENOS "
                      : opciones.caso == kCasoMinusculas ? "menos "
                                                         : "Menos ";
  return Responder(Veredicto::correcto, texto, menos, palabras);
}

Veredicto Euros(std::string_view valor, const Opciones& opciones, std::string& texto) {
  // Today's euros take every amount LeerCentesimas() reads (16 whole digits); the classic path
  // below is held to CMoneda's 32 bits of cents.
  if (!opciones.clasico) {
    const Numero numero = LeerCentesimas(valor);
    if (numero.lectura == Lectura::largo) {
      return Responder(Veredicto::ilegible, texto, kMasDeDieciseis);
    }
    if (numero.lectura == Lectura::ilegible) {
      return Responder(Veredicto::ilegible, texto, kEsperadoImporte);
    }
    return Responder(Veredicto::correcto, texto,
                     EurosEnPalabras(numero.centesimas, MayusculasDe(opciones)));
  }
  CMoneda importe;
  // An unreadable amount and one too large for CMoneda get the same message.
  if (!LeerMoneda(valor, importe)) return Responder(Veredicto::ilegible, texto, kEsperadoMoneda);
  return Responder(Veredicto::correcto, texto, Palabras(importe.EurosEnLetras(opciones.caso)));
}

Veredicto Pesetas(std::string_view valor, const Opciones& opciones, std::string& texto) {
  CMoneda importe;
  // Both styles of pesetas go through CMoneda, so even today's words are held to 32 bits of cents.
  if (!LeerMoneda(valor, importe)) return Responder(Veredicto::ilegible, texto, kEsperadoMoneda);
  if (!opciones.clasico) {
    // The pesetas are reckoned from CMoneda's cents and only then put into words.
    return Responder(
        Veredicto::correcto, texto,
        PesetasEnPalabras(PesetasDesdeCentimos(importe.Centimos()), MayusculasDe(opciones)));
  }
  return Responder(Veredicto::correcto, texto, Palabras(importe.PesetasEnLetras(opciones.caso)));
}

Veredicto Importe(std::string_view valor, const Opciones&, std::string& texto) {
  const Numero numero = LeerCentesimas(valor);
  switch (numero.lectura) {
    case Lectura::leido:
      // The hundredths read are written again in the Spanish grouping: "1234,5" becomes
      // "1.234,50".
      return Responder(Veredicto::correcto, texto,
                       FormatearCentesimas(numero.centesimas, kSinRelleno, 0));
    case Lectura::largo: return Responder(Veredicto::ilegible, texto, kMasDeDieciseis);
    case Lectura::ilegible: break;
  }
  // Only an unreadable amount falls through the switch to this message.
  return Responder(Veredicto::ilegible, texto, kEsperadoImporte);
}

Veredicto Fecha(std::string_view valor, const Opciones& opciones, std::string& texto) {
  // The shape must be exactly ten bytes, with dashes at 4 and 7 and digits elsewhere, so
  // "2024-2-05" or a date with blanks around it is unreadable.
  if (valor.size() != 10 || valor[4] != '-' || valor[7] != '-' || !SoloCifras(valor.substr(0, 4)) ||
      !SoloCifras(valor.substr(5, 2)) || !SoloCifras(valor.substr(8, 2))) {
    return Responder(Veredicto::ilegible, texto, "no es una fecha AAAA-MM-DD, como 2024-02-05");
  }
  // The digits were checked above and are at most four, so from_chars always succeeds and fits
  // int32_t; its result is not looked at.
  const auto numero = [&](std::size_t desde, std::size_t largo) {
    int32_t n = 0;
    std::from_chars(valor.data() + desde, valor.data() + desde + largo, n);
    return n;
  };
  const COleDateTime fecha(numero(0, 4), numero(5, 2), numero(8, 2));
  // A day that is well formed but does not exist, such as 2023-02-29, or a year outside what the
  // message names, is no_valido with the value quoted.
  if (fecha.GetStatus() != COleDateTime::valid) {
    return NoValido(valor, texto, "ese día no existe (o el año no va de 100 a 9999)");
  }
  // DD/MM/AAAA from the digits just checked: the year always in four (FechaATexto() writes 850).
  if (!opciones.en_letras) {
    // The checked digits are rearranged, not reformatted, so "0100-01-01" keeps its four-digit
    // year: "01/01/0100".
    return Responder(Veredicto::correcto, texto, valor.substr(8, 2), "/", valor.substr(5, 2), "/",
                     valor.substr(0, 4));
  }
  if (!opciones.clasico) return Responder(Veredicto::correcto, texto, FechaEnPalabras(fecha));
  return Responder(Veredicto::correcto, texto, Palabras(FechaEnLetras(fecha)));
}

Veredicto Dni(std::string_view valor, const Opciones&, std::string& texto) {
  // A non-empty result is the answer; an empty one sends the value on to ExaminarNIF().
  const std::string nif = NIFDesdeDNI(valor);
  if (!nif.empty()) return Responder(Veredicto::correcto, texto, nif);
  const VeredictoNIF veredicto = ExaminarNIF(valor);
  // Only a DNI with a wrong letter is no_valido; every other verdict reaches the generic message
  // below.
  if (veredicto.clase == ClaseNIF::dni && veredicto.motivo == Motivo::control) {
    return NoValido(valor, texto, "la letra no corresponde, debería ser ",
                    std::string_view(&veredicto.control, 1));
  }
  return Responder(Veredicto::ilegible, texto,
                   "no es un DNI: hasta ocho cifras, o las siete u ocho cifras y su letra");
}

Veredicto Cif(std::string_view valor, const Opciones&, std::string& texto) {
  const VeredictoNIF veredicto = ExaminarNIF(valor);
  // Only a verdict of the CIF class is reported here, so a DNI or NIE given to this subcommand is
  // unreadable.
  if (veredicto.clase == ClaseNIF::cif) {
    switch (veredicto.motivo) {
      case Motivo::valido:
        // The entity that EntidadNIF() names goes in parentheses, as in "(Organismo público)".
        return Responder(Veredicto::correcto, texto, valor, kValido, " (", EntidadNIF(valor), ")");
      case Motivo::control:
        return NoValido(valor, texto, "el carácter de control no corresponde, debería ser ",
                        std::string_view(&veredicto.control, 1));
      default: break;
    }
  }
  return Responder(Veredicto::ilegible, texto,
                   "no es un CIF: la letra de la entidad, siete cifras y el carácter de control");
}

Veredicto Ccc(std::string_view valor, const Opciones&, std::string& texto) {
  const VeredictoCuenta veredicto = ExaminarCuenta(valor);
  switch (veredicto.motivo) {
    // The echo is feminine here, "válida", for "la cuenta".
    case Motivo::valido: return Responder(Veredicto::correcto, texto, valor, ": válida");
    case Motivo::control:
      return NoValido(valor, texto, kDigitosNoCorresponden, Texto(veredicto.control));
    default: break;
  }
  return Responder(Veredicto::ilegible, texto, "no es una cuenta (CCC): veinte cifras");
}

Veredicto Nss(std::string_view valor, const Opciones&, std::string& texto) {
  const VeredictoSeguridadSocial veredicto = ExaminarNumeroSeguridadSocial(valor);
  switch (veredicto.motivo) {
    // The value is echoed as given, separators included.
    case Motivo::valido: return Responder(Veredicto::correcto, texto, valor, kValido);
    case Motivo::control:
      return NoValido(valor, texto, kDigitosNoCorresponden, Texto(veredicto.control));
    default: break;
  }
  return Responder(Veredicto::ilegible, texto,
                   "no es un número de la Seguridad Social: once o doce cifras");
}

Veredicto Isbn(std::string_view valor, const Opciones&, std::string& texto) {
  const VeredictoLibro veredicto = ExaminarNumeroLibro(valor);
  switch (veredicto.motivo) {
    case Motivo::valido: {
      // Its printed forms, this one's and the other's (ten and thirteen digits), and its group,
      // as far as the agency's ranges give them.
      const std::string otra = veredicto.clase == ClaseLibro::isbn10 ? ISBN13DesdeISBN10(valor)
                                                                     : ISBN10DesdeISBN13(valor);
      // The hyphenated form may come back empty, and the loop below allows for it.
      const std::string otra_con_guiones = FormatearISBN(otra);
      const std::string grupo = GrupoISBN(valor);
      // The value and kValido are written first and the forms appended; this case returns its
      // verdict itself, so Responder()'s result is not needed.
      Responder(Veredicto::correcto, texto, valor, kValido);
      std::string_view separador = ": ";
      // The first form follows ": " and the next ", ", giving "value: válido: f1, f2". The other
      // length's plain digits stand in where it has no hyphenated form.
      for (const std::string& forma :
           {FormatearISBN(valor), otra_con_guiones.empty() ? otra : otra_con_guiones}) {
        // An empty form is skipped without using up the separator.
        if (forma.empty()) continue;
        texto.append(separador).append(forma);
        separador = ", ";
      }
      // The group is added in parentheses only when GrupoISBN() knows it.
      if (!grupo.empty()) texto.append(" (").append(grupo).append(")");
      return Veredicto::correcto;
    }
    case Motivo::control:
      return NoValido(valor, texto, "el dígito de control no corresponde, debería ser ",
                      std::string_view(&veredicto.control, 1));
    case Motivo::forma:
      return NoValido(valor, texto,
                      "no es el de un libro: los ISBN de trece cifras empiezan por 978 o 979");
    default: break;
  }
  return Responder(Veredicto::ilegible, texto,
                   "no es un ISBN: diez cifras (la última puede ser X) o trece");
}

Veredicto Nif(std::string_view valor, const Opciones&, std::string& texto) {
  const VeredictoNIF veredicto = ExaminarNIF(valor);
  // The view is built before the switch but used only in the control cases.
  const std::string_view control(&veredicto.control, 1);
  switch (veredicto.motivo) {
    case Motivo::valido:
      // A valid number is echoed in NormalizarNIF()'s form: "x-1234567-l" becomes "X1234567L".
      return Responder(Veredicto::correcto, texto, NormalizarNIF(valor), kValido, " (",
                       NombreDeClase(veredicto.clase), ")");
    case Motivo::control:
      // A CIF's control is called a "carácter"; the other classes' control is called their letter.
      if (veredicto.clase == ClaseNIF::cif) {
        return NoValido(valor, texto, "el carácter de control no corresponde, debería ser ",
                        control);
      }
      return NoValido(valor, texto, "la letra no corresponde, debería ser ", control);
    case Motivo::forma:
      // A bad form with a known class goes to the generic message; only a first letter of no class
      // gets this one.
      if (veredicto.clase != ClaseNIF::ninguna) break;
      return Responder(Veredicto::ilegible, texto,
                       "no es un NIF: su primera letra no es de ninguna clase de entidad");
    default: break;
  }
  return Responder(Veredicto::ilegible, texto,
                   "no es un NIF: como 12345678Z, X1234567L o B58378431");
}

Veredicto Iban(std::string_view valor, const Opciones&, std::string& texto) {
  // Twenty digits are a CCC, whose IBAN is built.
  const VeredictoCuenta cuenta = ExaminarCuenta(valor);
  if (cuenta.motivo == Motivo::valido) {
    return Responder(Veredicto::correcto, texto, FormatearIBAN(IBANDesdeCuenta(valor)));
  }
  if (cuenta.motivo == Motivo::control) {
    return NoValido(valor, texto, kCuentaNoCorresponde, Texto(cuenta.control));
  }
  const VeredictoIBAN veredicto = ExaminarIBAN(valor);
  switch (veredicto.motivo) {
    case Motivo::valido:
      return Responder(Veredicto::correcto, texto, FormatearIBAN(valor), kValido);
    case Motivo::control:
      // The IBAN's own check digits and the account's digits inside it get different messages.
      return NoValido(
          valor, texto,
          veredicto.lugar == kLugarControlIBAN ? kDigitosNoCorresponden : kCuentaNoCorresponde,
          Texto(veredicto.control));
    case Motivo::largo:
      return Responder(Veredicto::ilegible, texto,
                       "no es un IBAN: no tiene los caracteres del de su país");
    case Motivo::forma:
      return Responder(Veredicto::ilegible, texto,
                       "no es un IBAN: dos letras de un país del registro IBAN, dos cifras y "
                       "la cuenta de ese país");
    default: break;
  }
  return Responder(
      Veredicto::ilegible, texto,
      "no es un IBAN (dos letras, dos cifras y la cuenta) ni una cuenta de veinte cifras");
}

Veredicto Cp(std::string_view valor, const Opciones&, std::string& texto) {
  // An empty province makes the value unreadable, as for 53001.
  const std::string provincia = ProvinciaCodigoPostal(valor);
  if (!provincia.empty()) return Responder(Veredicto::correcto, texto, valor, ": ", provincia);
  return Responder(Veredicto::ilegible, texto,
                   "no es un código postal: cinco cifras, de 01000 a 52999, como 28001");
}

Veredicto Iva(std::string_view valor, const Opciones&, std::string& texto) {
  const VeredictoIVA veredicto = ExaminarIVA(valor);
  // The country is named only where the line says it: a wrong control's needs no lookup.
  switch (veredicto.motivo) {
    case Motivo::valido:
      return Responder(Veredicto::correcto, texto, CompactarIVA(valor), kValido, " (",
                       PaisIVA(valor), ")");
    case Motivo::control:
      // The Control's size picks a one-character or a plural message.
      return ControlNoCorresponde(valor, texto, veredicto.control, "los dígitos");
    case Motivo::forma: {
      // With the prefix's country known, the message names it; otherwise it lists what the prefix
      // must be.
      const std::string pais = PaisIVA(valor);
      if (pais.empty()) {
        return Responder(Veredicto::ilegible, texto,
                         "no es un número de IVA europeo: su prefijo no es de un país de la "
                         "UE (Grecia es EL, Irlanda del Norte XI)");
      }
      return Responder(Veredicto::ilegible, texto, "no es un número de IVA de ", pais,
                       ": sus letras y cifras no son las de uno");
    }
    case Motivo::largo:
      return Responder(Veredicto::ilegible, texto,
                       "no es un número de IVA europeo: no tiene los caracteres de los de su "
                       "país");
    case Motivo::caracter: break;
  }
  return Responder(Veredicto::ilegible, texto,
                   "no es un número de IVA europeo: el prefijo del país y su número, "
                   "como FR61954506077");
}

Veredicto Cups(std::string_view valor, const Opciones&, std::string& texto) {
  const VeredictoCUPS veredicto = ExaminarCUPS(valor);
  switch (veredicto.motivo) {
    case Motivo::valido:
      // A valid CUPS is written in its printed groups, as in "ES 1234 1234 5678 9012 JY".
      return Responder(Veredicto::correcto, texto, FormatearCUPS(valor), kValido);
    case Motivo::control:
      return ControlNoCorresponde(valor, texto, veredicto.control, "las letras");
    case Motivo::caracter:
    case Motivo::largo:
    case Motivo::forma: break;
  }
  return Responder(Veredicto::ilegible, texto,
                   "no es un CUPS: ES, dieciséis cifras, dos letras de control y, en un punto "
                   "frontera, una cifra y su tipo");
}

Veredicto Catastro(std::string_view valor, const Opciones&, std::string& texto) {
  const VeredictoCatastro veredicto = ExaminarReferenciaCatastral(valor);
  switch (veredicto.motivo) {
    case Motivo::valido: {
      // Any class other than urbana and rústica is written "especial".
      const char* const clase = veredicto.clase == ClaseCatastro::urbana    ? "urbana"
                                : veredicto.clase == ClaseCatastro::rustica ? "rústica"
                                                                            : "especial";
      return Responder(Veredicto::correcto, texto, FormatearReferenciaCatastral(valor),
                       ": válida (", clase, ")");
    }
    case Motivo::control:
      // The control's size picks a one-character or a plural message.
      return ControlNoCorresponde(valor, texto, veredicto.control, "las letras");
    case Motivo::caracter:
    case Motivo::largo:
    case Motivo::forma: break;
  }
  return Responder(Veredicto::ilegible, texto,
                   "no es una referencia catastral: veinte letras y cifras, las dos últimas "
                   "letras de control");
}

}  // namespace moneda::cli
