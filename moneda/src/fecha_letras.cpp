// moneda/src/fecha_letras.cpp: a date spelled out in Spanish words.
#include "moneda/fecha_letras.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "moneda/fechas.h"  // NombreMes
#include "moneda/letras.h"  // NumeroALetras

namespace moneda::clasico {
namespace {

// The days of the month, 1 to 31, as a date names them: lower case, no accents.
constexpr std::array<std::string_view, 31> kDias = {
    "uno",          "dos",        "tres",        "cuatro",     "cinco",       "seis",
    "siete",        "ocho",       "nueve",       "diez",       "once",        "doce",
    "trece",        "catorce",    "quince",      "dieciseis",  "diecisiete",  "dieciocho",
    "diecinueve",   "veinte",     "veintiuno",   "veintidos",  "veintitres",  "veinticuatro",
    "veinticinco",  "veintiseis", "veintisiete", "veintiocho", "veintinueve", "treinta",
    "treinta y uno"};

}  // namespace

std::string FechaEnLetras(COleDateTime fecha) {
  std::string texto;
  const int32_t dia = fecha.GetDay();
  if (dia >= 1 && dia <= 31) texto = kDias[static_cast<std::size_t>(dia - 1)];
  texto += " de ";
  texto += NombreMes(fecha);
  const int32_t anio = fecha.GetYear();
  texto += anio > 1999 ? " del " : " de ";
  texto += NumeroALetras(anio, kGeneroMasculinoCompleto, kCasoMinusculas);
  return texto;
}

}  // namespace moneda::clasico
