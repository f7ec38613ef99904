// moneda/tests/fecha_letras_test.cpp: tests of FechaEnLetras, a date spelled out in words.
#include "moneda/fecha_letras.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "moneda/letras.h"  // NumeroALetras, kGenero..., kCaso...
#include "moneda/ole_date_time.h"

namespace moneda {
namespace {

struct Caso {
  COleDateTime fecha;
  std::string esperado;
};

TEST(FechaEnLetras, SpellsTheDateOut) {
  const Caso casos[] = {
      // "de" up to 1999, "del" from 2000 on
      {COleDateTime(1998, 1, 1), "uno de enero de  mil novecientos noventa y ocho"},
      {COleDateTime(1999, 12, 31),
       "treinta y uno de diciembre de  mil novecientos noventa y nueve"},
      {COleDateTime(2000, 1, 1), "uno de enero del  dos mil"},
      {COleDateTime(2000, 7, 16), "dieciseis de julio del  dos mil"},
      {COleDateTime(2003, 3, 5), "cinco de marzo del  dos mil tres"},
      {COleDateTime(1900, 5, 2), "dos de mayo de  mil novecientos"},
      // the year's words are masculine full; the day words carry no accent, the year's do
      {COleDateTime(2001, 4, 21), "veintiuno de abril del  dos mil uno"},
      {COleDateTime(2021, 10, 21), "veintiuno de octubre del  dos mil veintiuno"},
      {COleDateTime(2022, 2, 22), "veintidos de febrero del  dos mil veintid\xF3s"},
      {COleDateTime(2016, 9, 23), "veintitres de septiembre del  dos mil diecis\xE9is"},
      {COleDateTime(1926, 11, 26), "veintiseis de noviembre de  mil novecientos veintis\xE9is"},
      // the ends of the range, and the time of day plays no part
      {COleDateTime(100, 1, 1), "uno de enero de  cien"},
      {COleDateTime(9999, 12, 31, 23, 59, 59),
       "treinta y uno de diciembre del  nueve mil novecientos noventa y nueve"},
      // an invalid date: no day word, the error month, the words of the year -1
      {COleDateTime(2001, 2, 29), " de --- ERROR EN MES --- de  uno"},
      {COleDateTime(-657435.0), " de --- ERROR EN MES --- de  uno"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.esperado);
    EXPECT_EQ(FechaEnLetras(caso.fecha), caso.esperado);
  }
}

// The day's words are its number's as NumeroALetras() writes them (masculine full, lower case),
// without the leading blank and with the accents dropped: "dieciseis", "veintidos".
TEST(FechaEnLetras, WritesTheDayAsItsNumberWithoutAccents) {
  for (int32_t dia = 1; dia <= 31; ++dia) {
    SCOPED_TRACE(dia);
    std::string palabras = NumeroALetras(dia, kGeneroMasculinoCompleto, kCasoMinusculas);
    ASSERT_TRUE(palabras.starts_with(' '));
    palabras.erase(0, 1);
    for (char& c : palabras) {
      if (c == '\xE9') c = 'e';
      if (c == '\xF3') c = 'o';
    }
    EXPECT_EQ(FechaEnLetras(COleDateTime(2003, 1, dia)), palabras + " de enero del  dos mil tres");
  }
}

}  // namespace
}  // namespace moneda
