// moneda/src/fechas.cpp: month names, and dates written with digits.
#include "moneda/fechas.h"

#include <array>
#include <string_view>

#include "moneda/division.h"   // RellenarCeros
#include "moneda/escritura.h"  // EnteroATexto

namespace moneda::clasico {
namespace {

constexpr std::array<std::string_view, 12> kMeses = {
    "enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
    "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};

constexpr std::array<std::string_view, 12> kMesesMayusculas = {
    "ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
    "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};

constexpr bool EsMes(int32_t mes) {
  return mes >= 1 && mes <= 12;
}

// The character of code 48 + valor, the code taken modulo 256.
char CaracterDeCifra(int32_t valor) {
  return static_cast<char>(static_cast<unsigned char>(48 + valor));
}

}  // namespace

std::string NombreMes(COleDateTime fecha) {
  const int32_t mes = fecha.GetMonth();
  return std::string(EsMes(mes) ? kMeses[static_cast<std::size_t>(mes - 1)]
                                : "--- ERROR EN MES ---");
}

std::string NumeroAMes(int32_t mes) {
  return std::string(EsMes(mes) ? kMesesMayusculas[static_cast<std::size_t>(mes - 1)] : "ERROR");
}

int32_t MesANumero(std::string_view nombre) {
  for (std::size_t i = 0; i < kMesesMayusculas.size(); ++i) {
    if (kMesesMayusculas[i] == nombre) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

std::string FechaATexto(COleDateTime fecha) {
  return RellenarCeros(EnteroATexto(fecha.GetDay()), 2) + "/" +
         RellenarCeros(EnteroATexto(fecha.GetMonth()), 2) + "/" + EnteroATexto(fecha.GetYear());
}

std::string SufijoAnio(COleDateTime fecha) {
  // The year is -1 or 100 to 9999, so nothing here can overflow.
  const int32_t anio = fecha.GetYear();
  const bool siglo_xxi = anio > 1999;
  const int32_t resto = anio - (siglo_xxi ? 2000 : 1900);
  // The largest t of at most 9 with 10 * t <= resto: the floored tens, capped at 9.
  int32_t decenas = resto / 10 - (resto % 10 < 0 ? 1 : 0);
  if (decenas > 9) decenas = 9;
  std::string texto = siglo_xxi ? "l 20" : " 19";
  texto += CaracterDeCifra(decenas);
  texto += CaracterDeCifra(resto - 10 * decenas);
  return texto;
}

}  // namespace moneda::clasico
