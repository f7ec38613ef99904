// cli/conversiones.h: what each subcommand of the moneda command does with one value.
//
// Every conversion takes one value as Windows-1252 text, as the library does, and gives its
// answer in Windows-1252 too: the result, or in words why there is none. The program (main.cpp)
// converts from and to UTF-8 around them and writes one line per value.
//
// How values are read and written:
//  - Numbers: an optional '-', digits grouped by '.' in threes or not at all ("1.234" or "1234"),
//    and for amounts a ',' with one or two decimals; at most 16 whole digits. Anything else is
//    unreadable, never guessed at (the library's tolerant readers would take "12a" as 12).
//  - Words: as the library writes them, with the leading blank dropped and runs of blanks made
//    one; "letras" defaults to the full masculine ("uno", not "un") and to the words' own case.
//  - "pesetas" takes an amount in euros and says it in pesetas, as CMoneda::PesetasEnLetras().
//  - Identifiers: blanks, '-', '.' and '/' are separators; a valid one is echoed with "v\xE1lido".
#ifndef CLI_CONVERSIONES_H_
#define CLI_CONVERSIONES_H_

#include <cstdint>
#include <functional>
#include <string>

namespace moneda::cli {

enum class Veredicto {
  correcto,   // the value was converted, or it is a valid identifier: `texto` is the result
  no_valido,  // read, but not valid (a wrong control digit): `texto` says why, after the value
  ilegible,   // not a value of this kind at all: `texto` says what was expected
};

struct Respuesta {
  Veredicto veredicto;
  std::string texto;
};

using Conversion = std::function<Respuesta(const std::string& valor)>;

// The words of a whole number, with a leading "menos" for a negative one; 1.234 and 1234 both
// read. Gender and case codes as NumeroALetras() takes them (letras.h).
//   Letras("16", kGeneroMasculinoCompleto, kCasoTalCual) -> "Diecis\xE9is"
//   Letras("-21", kGeneroMasculino, kCasoMinusculas) -> "menos veintiun"
[[nodiscard]] Respuesta Letras(const std::string& valor, int32_t genero, int32_t caso);

// An amount of euros with at most two decimals after a ',', in words in euros and cents, or the
// same amount reckoned in pesetas, in words.
//   Euros("1234,56", kCasoTalCual) ->
//       "Mil Doscientos Treinta y Cuatro Euros con Cincuenta y Seis Centimos"
//   Pesetas("1202,03", kCasoTalCual) -> "doscientas Mil Una Pesetas"
[[nodiscard]] Respuesta Euros(const std::string& valor, int32_t caso);
[[nodiscard]] Respuesta Pesetas(const std::string& valor, int32_t caso);

// The same amount written the Spanish way, with two decimals: Importe("1234,5") -> "1.234,50".
[[nodiscard]] Respuesta Importe(const std::string& valor);

// A date written YYYY-MM-DD, as DD/MM/YYYY or in words.
//   Fecha("2024-02-05", false) -> "05/02/2024"
//   Fecha("2024-02-05", true) -> "cinco de febrero del dos mil veinticuatro"
[[nodiscard]] Respuesta Fecha(const std::string& valor, bool en_letras);

// The identifiers. Dni() gives the tax number (NIF) of a DNI number, or checks the letter of one
// that has it; the others check the control and answer "VALUE: v\xE1lido" or why not.
//   Dni("12345678") -> "12345678Z"             Dni("12345678A") -> no v\xE1lido, the letter is Z
//   Cif("B58378431") -> "B58378431: v\xE1lido (Sociedad de Responsabiliad Limitada)"
//   Ccc("2100-0418-45-0200051332") -> "2100-0418-45-0200051332: v\xE1lida"
//   Nss("28/12345678/40") -> "28/12345678/40: v\xE1lido"
//   Isbn("0-306-40615-2") -> "0-306-40615-2: v\xE1lido"
//   Nif("x-1234567-l") -> "X1234567L: v\xE1lido (NIE)"    Nif("X1234567Z") -> no v\xE1lido
// Iban() checks an IBAN and prints it in groups of four, or builds the Spanish one of a CCC.
//   Iban("es9121000418450200051332") -> "ES91 2100 0418 4502 0005 1332: v\xE1lido"
//   Iban("2100-0418-45-0200051332") -> "ES91 2100 0418 4502 0005 1332"
[[nodiscard]] Respuesta Dni(const std::string& valor);
[[nodiscard]] Respuesta Cif(const std::string& valor);
[[nodiscard]] Respuesta Ccc(const std::string& valor);
[[nodiscard]] Respuesta Nss(const std::string& valor);
[[nodiscard]] Respuesta Isbn(const std::string& valor);
[[nodiscard]] Respuesta Nif(const std::string& valor);
[[nodiscard]] Respuesta Iban(const std::string& valor);

}  // namespace moneda::cli

#endif  // CLI_CONVERSIONES_H_
