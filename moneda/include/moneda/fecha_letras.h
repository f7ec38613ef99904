// moneda/include/moneda/fecha_letras.h: a date spelled out in Spanish words.
#ifndef MONEDA_FECHA_LETRAS_H_
#define MONEDA_FECHA_LETRAS_H_

#include <string>

#include "moneda/api.h"
#include "moneda/ole_date_time.h"  // COleDateTime

namespace moneda::clasico {

// FechaEnLetras()
//
// The day in words, " de ", the month's name, " de" (" del" after 1999), and the year's words as
// NumeroALetras(year, kGeneroMasculinoCompleto, kCasoMinusculas) writes them, with its leading
// blank: all lower case, two blanks before the year. The day words carry no accent ("dieciseis",
// "veintidos"); the year's words keep theirs.
//   FechaEnLetras(COleDateTime(1998, 1, 1)) == "uno de enero de  mil novecientos noventa y ocho"
//   FechaEnLetras(COleDateTime(2003, 3, 5)) == "cinco de marzo del  dos mil tres"
//   Utf8DesdeWindows1252(FechaEnLetras(COleDateTime(2022, 2, 22))) ==
//       "veintidos de febrero del  dos mil veintidós"    (Windows-1252, shown in UTF-8)
// An invalid date has no day word, the error month and the year -1, written as its magnitude:
//   FechaEnLetras(COleDateTime(2001, 2, 29)) == " de --- ERROR EN MES --- de  uno"
[[nodiscard]] MONEDA_API std::string FechaEnLetras(COleDateTime fecha);

}  // namespace moneda::clasico

namespace moneda {

// For the callers of the routines' first names.
using clasico::FechaEnLetras;

}  // namespace moneda

#endif  // MONEDA_FECHA_LETRAS_H_
