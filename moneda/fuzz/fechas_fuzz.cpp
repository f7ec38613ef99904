// moneda/fuzz/fechas_fuzz.cpp: month names and dates on any input.
//
// MesANumero() of any bytes is 0 or the month whose name they are, and a Date value from any
// double, status or calendar fields either reads -1 everywhere or reads a date that rebuilds to
// itself; the date texts never fail.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "exigir.h"
#include "moneda/fecha_letras.h"
#include "moneda/fechas.h"
#include "moneda/ole_date_time.h"

namespace {

using moneda::COleDateTime;

void ComprobarMes(const std::string& texto) {
  const int32_t mes = moneda::MesANumero(texto);
  fuzz::Exigir(mes >= 0 && mes <= 12);
  fuzz::Exigir(mes == 0 || moneda::NumeroAMes(mes) == texto);
  if (mes == 0 && texto.size() <= 10) {
    for (int32_t m = 1; m <= 12; ++m) {
      fuzz::Exigir(moneda::NumeroAMes(m) != texto);
    }
  }
}

void ComprobarFecha(const COleDateTime& fecha) {
  const std::array<int32_t, 6> campos = {fecha.GetYear(), fecha.GetMonth(),  fecha.GetDay(),
                                         fecha.GetHour(), fecha.GetMinute(), fecha.GetSecond()};
  const std::string texto = moneda::FechaATexto(fecha);
  const std::string sufijo = moneda::SufijoAnio(fecha);
  const std::string letras = moneda::FechaEnLetras(fecha);
  fuzz::Exigir(sufijo.size() == 5 || sufijo.size() == 6);
  if (campos[0] == -1) {
    for (const int32_t campo : campos) {
      fuzz::Exigir(campo == -1);
    }
    fuzz::Exigir(texto == "-1/-1/-1" && moneda::NombreMes(fecha) == "--- ERROR EN MES ---");
    return;
  }
  fuzz::Exigir(fecha.GetStatus() == COleDateTime::valid);
  const COleDateTime rehecha(campos[0], campos[1], campos[2], campos[3], campos[4], campos[5]);
  fuzz::Exigir(rehecha.GetStatus() == COleDateTime::valid);
  const std::array<int32_t, 6> releidos = {rehecha.GetYear(),   rehecha.GetMonth(),
                                           rehecha.GetDay(),    rehecha.GetHour(),
                                           rehecha.GetMinute(), rehecha.GetSecond()};
  fuzz::Exigir(releidos == campos);
  fuzz::Exigir(moneda::MesANumero(moneda::NumeroAMes(campos[1])) == campos[1]);
  fuzz::Exigir(!letras.empty() && letras[0] != ' ');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ComprobarMes(std::string(reinterpret_cast<const char*>(data), size));

  FuzzedDataProvider datos(data, size);
  COleDateTime desde_dias(datos.ConsumeFloatingPoint<double>());
  desde_dias.SetStatus(datos.PickValueInArray(
      {COleDateTime::valid, COleDateTime::valid, COleDateTime::invalid, COleDateTime::null}));
  ComprobarFecha(desde_dias);
  // Days in and around the readable range, with any fraction.
  ComprobarFecha(COleDateTime(datos.ConsumeFloatingPointInRange<double>(-700000.0, 3000000.0)));

  std::array<int32_t, 6> campos{};
  for (int32_t& campo : campos) campo = datos.ConsumeIntegralInRange<int32_t>(-2, 10001);
  const COleDateTime desde_campos(campos[0], campos[1], campos[2], campos[3], campos[4], campos[5]);
  ComprobarFecha(desde_campos);
  fuzz::Exigir(desde_campos.GetStatus() != COleDateTime::valid ||
               (desde_campos.GetYear() == campos[0] && desde_campos.GetMonth() == campos[1] &&
                desde_campos.GetDay() == campos[2] && desde_campos.GetSecond() == campos[5]));
  return 0;
}
