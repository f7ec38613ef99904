// moneda/include/moneda/fechas.h: month names, and dates written with digits.
//
// The routines read a Date value (COleDateTime) through its year, month and day; an invalid Date
// value reads -1 from each, and every routine below says what it makes of that. Month names are
// plain ASCII, without accents.
#ifndef MONEDA_FECHAS_H_
#define MONEDA_FECHAS_H_

#include <concepts>  // std::same_as
#include <cstdint>
#include <string>
#include <string_view>

#include "moneda/api.h"
#include "moneda/ole_date_time.h"  // COleDateTime

namespace moneda::clasico {

// NombreMes()
//
// The lower-case Spanish name of the date's month, or "--- ERROR EN MES ---" for an invalid date.
//   NombreMes(COleDateTime(1998, 8, 15)) == "agosto"
[[nodiscard]] MONEDA_API std::string NombreMes(COleDateTime fecha);

// NumeroAMes()
//
// The upper-case name of month 1 to 12; "ERROR" for any other number.
//   NumeroAMes(9) == "SEPTIEMBRE"      NumeroAMes(13) == "ERROR"      NumeroAMes(-1) == "ERROR"
[[nodiscard]] MONEDA_API std::string NumeroAMes(int32_t mes);
// A character is not a number: NumeroAMes('3') asks for 51.
template <std::same_as<char> Caracter>
std::string NumeroAMes(Caracter) = delete;

// MesANumero()
//
// The number of the month whose upper-case name is exactly `nombre`, or 0. No blank is trimmed
// and no case is folded: MesANumero(NumeroAMes(m)) == m for m from 1 to 12.
//   MesANumero("DICIEMBRE") == 12      MesANumero("Diciembre") == 0      MesANumero("ENERO ") == 0
[[nodiscard]] MONEDA_API int32_t MesANumero(std::string_view nombre);

// FechaATexto()
//
// Day and month filled with zeros to two digits, and the year as it is, joined by '/'.
//   FechaATexto(COleDateTime(2003, 3, 5)) == "05/03/2003"
//   FechaATexto(COleDateTime(850, 7, 9)) == "09/07/850"
// An invalid date writes its three -1s: FechaATexto(COleDateTime(2001, 2, 29)) == "-1/-1/-1".
[[nodiscard]] MONEDA_API std::string FechaATexto(COleDateTime fecha);

// SufijoAnio()
//
// The year in the form that follows the word "de" in a Spanish date: " 19" and the last two digits
// up to 1999, "l 20" and the last two digits from 2000 on, so that "de" + SufijoAnio() reads
// "de 1998" or "del 2003".
//   SufijoAnio(COleDateTime(1998, 1, 1)) == " 1998"
//   SufijoAnio(COleDateTime(2000, 1, 1)) == "l 2000"
// Outside 1900 to 2099 the tens and units are 48 + t and 48 + u (mod 256), with t = the tens of
// the year's offset from 1900 or 2000 (floored, at most 9) and u what is left; they are no
// longer digits. An invalid date reads as the year -1.
//   SufijoAnio(COleDateTime(2100, 1, 1)) == "l 209:"
//   SufijoAnio(COleDateTime(1899, 1, 1)) == " 19/9"
//   SufijoAnio(COleDateTime(1850, 1, 1)) == " 19+0"
//   SufijoAnio(COleDateTime(2023, 2, 29)) == " 19q9"   (no such day: an invalid date)
[[nodiscard]] MONEDA_API std::string SufijoAnio(COleDateTime fecha);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::FechaATexto;
using clasico::MesANumero;
using clasico::NombreMes;
using clasico::NumeroAMes;
using clasico::SufijoAnio;

}  // namespace moneda

#endif  // MONEDA_FECHAS_H_
