// cli/conversiones.h: what each subcommand of the moneda command does with one value.
//
// Every conversion takes one value as UTF-8 text, as today's routines of the library do, and
// gives its answer in UTF-8 too: the result, or in words why there is none; the classic routines'
// Windows-1252 words (--clasico) are converted. Around them, the loop of proceso.cpp reads each
// value (from Windows-1252 with --cp1252) and writes one line per value, and the writer of
// bloques.cpp writes the lines as they are (with --cp1252, in Windows-1252 a block at a time).
//
// How values are read and written:
//  - Numbers: an optional '-', digits grouped by '.' in threes or not at all ("1.234" or "1234"),
//    and for amounts a ',' with one or two decimals, at most 16 whole digits; a whole number
//    ("letras") is any int64_t, as the words take every one. Anything else is
//    unreadable, never guessed at (the library's tolerant readers would take "12a" as 12). Amounts
//    are kept and written in whole hundredths, exact to the cent at every length.
//  - Words: in today's Spanish (moneda/palabras.h: "veintiún euros", "un millón de euros"),
//    in lower case or, with --caso mayusculas, in capitals; with --clasico the library's classic
//    text (NumeroALetras() and the rest) with the leading blank dropped and runs of blanks made
//    one. "letras" defaults to the full masculine ("uno", not "un") and to the words' own case.
//    Today's euros take every amount the command reads; the classic ones and the pesetas take
//    CMoneda's 32 bits of cents.
//  - "pesetas" takes an amount in euros and says it in pesetas: today's words the pesetas of
//    PesetasDesdeCentimos() (the magnitude rounded half away from zero, -4 euros are -666), the
//    classic ones CMoneda::PesetasEnLetras()'s (negatives rounded toward zero, as it prints them).
//  - Identifiers are judged by the library's verdicts (ExaminarNIF() and the rest) on the value
//    as given, separators (moneda::kSeparadores) and all; their reasons become the messages, and
//    nothing here reads an identifier. A valid one is echoed with "válido".
#ifndef CLI_CONVERSIONES_H_
#define CLI_CONVERSIONES_H_

#include <cstddef>  // std::size_t
#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/letras.h"  // kGeneroMasculinoCompleto, kCasoTalCual

namespace moneda::cli {

enum class Veredicto {
  correcto,   // the value was converted, or it is a valid identifier: `texto` is the result
  no_valido,  // read, but not valid (a wrong control digit): `texto` says why, after the value
  ilegible,   // not a value of this kind at all: `texto` says what was expected
};

// A value as a message that refuses it quotes it: whole up to kLargoCitado bytes, else its first
// kLargoCitado bytes (less a character cut there) and "…", so that a huge line costs no huge
// message. Both parts are views, of the value and of a constant, so a message is written without
// a text of its own.
inline constexpr std::size_t kLargoCitado = 80;
struct Citado {
  std::string_view valor;  // the bytes quoted
  std::string_view corte;  // "…" after a value cut, else empty
};
[[nodiscard]] Citado Citar(std::string_view valor);

// The options of the subcommands that take them, with their defaults.
struct Opciones {
  int32_t genero = kGeneroMasculinoCompleto;  // NumeroALetras()'s gender code
  int32_t caso = kCasoTalCual;                // the case code of the words
  bool en_letras = false;                     // a date in words
  bool clasico = false;                       // the classic words instead of today's
};

// A conversion writes its answer to one value into `texto` (emptied first; its room is kept from
// value to value) and gives the verdict.
using Conversion = Veredicto (*)(std::string_view valor, const Opciones& opciones,
                                 std::string& texto);

// The words of a whole number, with a leading "menos" for a negative one; 1.234 and 1234 both
// read. Gender and case as the options say.
//   Letras("16") -> "dieciséis"       Letras("1000000") -> "un millón"
//   Letras("16"), clasico -> "Dieciséis"   Letras("-21"), clasico, caso minusculas ->
//   "menos veintiuno"
//   Letras("19821804076837370") -> "diecinueve mil ochocientos veintiún billones ..."
//   Letras("9223372036854775808") -> ilegible: past INT64_MAX, the bound said
[[nodiscard]] Veredicto Letras(std::string_view valor, const Opciones& opciones,
                               std::string& texto);

// An amount of euros with at most two decimals after a ',', in words in euros and cents, or the
// same amount reckoned in pesetas, in words.
//   Euros("1234,56") -> "mil doscientos treinta y cuatro euros con cincuenta y seis céntimos"
//   Euros("1234,56"), clasico ->
//   "Mil Doscientos Treinta y Cuatro Euros con Cincuenta y Seis Centimos"
//   Pesetas("1202,03") -> "doscientas mil una pesetas"
//   Pesetas("1202,03"), clasico -> "doscientas Mil Una Pesetas"
[[nodiscard]] Veredicto Euros(std::string_view valor, const Opciones& opciones, std::string& texto);
[[nodiscard]] Veredicto Pesetas(std::string_view valor, const Opciones& opciones,
                                std::string& texto);

// The same amount written the Spanish way, with two decimals.
//   Importe("1234,5") -> "1.234,50"     Importe("41748761132592,27") -> "41.748.761.132.592,27"
[[nodiscard]] Veredicto Importe(std::string_view valor, const Opciones& opciones,
                                std::string& texto);

// A date written YYYY-MM-DD, as DD/MM/YYYY (the year in four digits, below 1000 too) or, with
// en_letras, in words.
//   Fecha("2024-02-05") -> "05/02/2024"     Fecha("0100-01-01") -> "01/01/0100"
//   Fecha("2024-02-05"), en_letras -> "cinco de febrero de dos mil veinticuatro"
//   Fecha("2024-02-05"), en_letras, clasico -> "cinco de febrero del dos mil veinticuatro"
[[nodiscard]] Veredicto Fecha(std::string_view valor, const Opciones& opciones, std::string& texto);

// The identifiers. Dni() gives the tax number (NIF) of a DNI number, or checks the letter of one
// that has it; the others check the control and answer "VALUE: válido" or why not, the right
// control included where it is a wrong one.
//   Dni("12345678") -> "12345678Z"
//   Dni("12345678A") -> no_valido: "12345678A: la letra no corresponde, debería ser Z"
//   Cif("Q2826000H") -> "Q2826000H: válido (Organismo público)"
//   Ccc("2100-0418-45-0200051332") -> "2100-0418-45-0200051332: válida"
//   Nss("28/12345678/40") -> "28/12345678/40: válido"
// A valid book number is followed by its printed forms, hyphenated by the agency's ranges (this
// one's and the other length's, where there is one) and its registration group.
//   Isbn("9788437604947") -> "9788437604947: válido: 978-84-376-0494-7, 84-376-0494-X (Spain)"
//   Isbn("4012345678901") -> no_valido: thirteen digits that are no book's
//   Nif("x-1234567-l") -> "X1234567L: válido (NIE)"
//   Nif("X1234567Z") -> no_valido: "X1234567Z: la letra no corresponde, debería ser L"
// Iban() checks an IBAN and prints it in groups of four, or builds the Spanish one of a CCC.
//   Iban("ES91-2100-0418-4502-0005-1332") -> "ES91 2100 0418 4502 0005 1332: válido"
//   Iban("2100-0418-45-0200051332") -> "ES91 2100 0418 4502 0005 1332"
[[nodiscard]] Veredicto Dni(std::string_view valor, const Opciones& opciones, std::string& texto);
[[nodiscard]] Veredicto Cif(std::string_view valor, const Opciones& opciones, std::string& texto);
[[nodiscard]] Veredicto Ccc(std::string_view valor, const Opciones& opciones, std::string& texto);
[[nodiscard]] Veredicto Nss(std::string_view valor, const Opciones& opciones, std::string& texto);
[[nodiscard]] Veredicto Isbn(std::string_view valor, const Opciones& opciones, std::string& texto);
[[nodiscard]] Veredicto Nif(std::string_view valor, const Opciones& opciones, std::string& texto);
[[nodiscard]] Veredicto Iban(std::string_view valor, const Opciones& opciones, std::string& texto);

// The other numbers an invoice carries: a customer's EU VAT number, named with its country; a CUPS
// and a cadastral reference, a valid one in its printed form.
//   Iva("fr 61 954 506 077") -> "FR61954506077: válido (Francia)"
//   Iva("DE136695978") -> no_valido: "DE136695978: el carácter de control no corresponde,
//   debería ser 6"
//   Cups("ES1234123456789012JY") -> "ES 1234 1234 5678 9012 JY: válido"
//   Catastro("7837301VG8173B0001TT") -> "7837301 VG8173B 0001 TT: válida (urbana)"
[[nodiscard]] Veredicto Iva(std::string_view valor, const Opciones& opciones, std::string& texto);
[[nodiscard]] Veredicto Cups(std::string_view valor, const Opciones& opciones, std::string& texto);
[[nodiscard]] Veredicto Catastro(std::string_view valor, const Opciones& opciones,
                                 std::string& texto);

// The province of a Spanish postal code.
//   Cp("28001") -> "28001: Madrid"     Cp("53001") -> ilegible: no province has the code 53
[[nodiscard]] Veredicto Cp(std::string_view valor, const Opciones& opciones, std::string& texto);

}  // namespace moneda::cli

#endif  // CLI_CONVERSIONES_H_
