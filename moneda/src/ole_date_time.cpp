// moneda/src/ole_date_time.cpp: the Date value, a portable COleDateTime.
#include "moneda/ole_date_time.h"

#include <algorithm>  // std::min
#include <cmath>      // std::fabs, std::lround
#include <optional>

#include "detail/como_double.h"

namespace moneda {
namespace {

// Day counts of 1 January 100 and 31 December 9999.
constexpr int32_t kPrimerDia = -657434;
constexpr int32_t kUltimoDia = 2958465;
// Days from 1 March of the year 0 to 30 December 1899: the calendar below counts from that
// March, so that the leap day falls at the end of its years.
constexpr int32_t kDesplazamiento = 693899;
constexpr int32_t kDiasEn400Anios = 146097;
constexpr int32_t kSegundosDia = 86400;

struct Fecha {
  int32_t anio = -1;
  int32_t mes = -1;
  int32_t dia = -1;
};

constexpr bool EsBisiesto(int32_t anio) {
  return anio % 4 == 0 && (anio % 100 != 0 || anio % 400 == 0);
}

constexpr int32_t DiasDelMes(int32_t anio, int32_t mes) {
  if (mes == 2) return EsBisiesto(anio) ? 29 : 28;
  return mes == 4 || mes == 6 || mes == 9 || mes == 11 ? 30 : 31;
}

// Day count of a date of the years 100 to 9999, all positive quantities from the year 0 on.
constexpr int32_t DiaDeFecha(int32_t anio, int32_t mes, int32_t dia) {
  const int32_t a = mes <= 2 ? anio - 1 : anio;           // years starting in March
  const int32_t era = a / 400;                            // 400-year cycle
  const int32_t anio_era = a - era * 400;                 // 0 to 399
  const int32_t mes_marzo = mes > 2 ? mes - 3 : mes + 9;  // March 0 to February 11
  const int32_t dia_anio = (153 * mes_marzo + 2) / 5 + dia - 1;
  const int32_t dia_era = anio_era * 365 + anio_era / 4 - anio_era / 100 + dia_anio;
  return era * kDiasEn400Anios + dia_era - kDesplazamiento;
}

// The inverse of DiaDeFecha() for the day counts kPrimerDia to kUltimoDia.
constexpr Fecha FechaDeDia(int32_t dia) {
  const int32_t z = dia + kDesplazamiento;
  const int32_t era = z / kDiasEn400Anios;
  const int32_t dia_era = z - era * kDiasEn400Anios;  // 0 to 146096
  const int32_t anio_era =
      (dia_era - dia_era / 1460 + dia_era / 36524 - dia_era / (kDiasEn400Anios - 1)) / 365;
  const int32_t dia_anio = dia_era - (365 * anio_era + anio_era / 4 - anio_era / 100);
  const int32_t mes_marzo = (5 * dia_anio + 2) / 153;
  Fecha fecha;
  fecha.dia = dia_anio - (153 * mes_marzo + 2) / 5 + 1;
  fecha.mes = mes_marzo < 10 ? mes_marzo + 3 : mes_marzo - 9;
  fecha.anio = era * 400 + anio_era + (fecha.mes <= 2 ? 1 : 0);
  return fecha;
}

// The day count of a readable value: the whole part of m_dt, when it lies in range.
std::optional<int32_t> DiaLegible(const COleDateTime& fecha) {
  // Written so that a NaN fails too.
  if (fecha.GetStatus() != COleDateTime::valid ||
      !(fecha.m_dt > kPrimerDia - 1.0 && fecha.m_dt < kUltimoDia + 1.0)) {
    return std::nullopt;
  }
  return static_cast<int32_t>(fecha.m_dt);  // toward zero: the whole part names the day
}

Fecha Calendario(const COleDateTime& fecha) {
  const std::optional<int32_t> dia = DiaLegible(fecha);
  return dia ? FechaDeDia(*dia) : Fecha{};
}

// Seconds since midnight, 0 to 86399, or -1.
int32_t SegundosDelDia(const COleDateTime& fecha) {
  const std::optional<int32_t> dia = DiaLegible(fecha);
  if (!dia) return -1;
  const double fraccion = std::fabs(detail::ComoDouble(fecha.m_dt - *dia));
  return std::min(static_cast<int32_t>(std::lround(detail::ComoDouble(fraccion * kSegundosDia))),
                  kSegundosDia - 1);
}

}  // namespace

COleDateTime::COleDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                           int32_t second) {
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DiasDelMes(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    m_status = invalid;
    return;
  }
  const int32_t dia = DiaDeFecha(year, month, day);
  const double hora =
      detail::ComoDouble((hour * 3600 + minute * 60 + second) / static_cast<double>(kSegundosDia));
  m_dt = detail::ComoDouble(dia >= 0 ? dia + hora : dia - hora);
}

int32_t COleDateTime::GetYear() const {
  return Calendario(*this).anio;
}

int32_t COleDateTime::GetMonth() const {
  return Calendario(*this).mes;
}

int32_t COleDateTime::GetDay() const {
  return Calendario(*this).dia;
}

int32_t COleDateTime::GetHour() const {
  const int32_t s = SegundosDelDia(*this);
  return s < 0 ? -1 : s / 3600;
}

int32_t COleDateTime::GetMinute() const {
  const int32_t s = SegundosDelDia(*this);
  return s < 0 ? -1 : s / 60 % 60;
}

int32_t COleDateTime::GetSecond() const {
  const int32_t s = SegundosDelDia(*this);
  return s < 0 ? -1 : s % 60;
}

}  // namespace moneda
