// moneda/tests/ole_date_time_test.cpp: tests of COleDateTime, the Date value.
#include "moneda/ole_date_time.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>  // std::chrono::year_month_day, sys_days
#include <cstdint>
#include <limits>
#include <string>

namespace moneda {
namespace {

constexpr int32_t kPrimerDia = -657434;    // 1 January 100
constexpr int32_t kUltimoDia = 2958465;    // 31 December 9999
constexpr int32_t kDiasHasta1970 = 25569;  // 30 December 1899 to 1 January 1970

TEST(COleDateTime, CalendarMatchesChronoOnEveryDayOfTheRange) {
  namespace chrono = std::chrono;
  for (int32_t dia = kPrimerDia; dia <= kUltimoDia; ++dia) {
    const chrono::year_month_day ymd{chrono::sys_days{chrono::days{dia - kDiasHasta1970}}};
    const int32_t anio = static_cast<int>(ymd.year());
    const int32_t mes = static_cast<int32_t>(static_cast<unsigned>(ymd.month()));
    const int32_t dia_mes = static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
    const COleDateTime leida(static_cast<double>(dia));
    ASSERT_EQ(leida.GetYear(), anio) << "day count " << dia;
    ASSERT_EQ(leida.GetMonth(), mes) << "day count " << dia;
    ASSERT_EQ(leida.GetDay(), dia_mes) << "day count " << dia;
    const COleDateTime construida(anio, mes, dia_mes);
    ASSERT_EQ(construida.GetStatus(), COleDateTime::valid) << "day count " << dia;
    ASSERT_EQ(construida.m_dt, dia) << "day count " << dia;
  }
}

TEST(COleDateTime, DefaultsToDayZeroValid) {
  const COleDateTime fecha;
  EXPECT_EQ(fecha.m_dt, 0.0);
  EXPECT_EQ(fecha.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(fecha.GetYear(), 1899);
  EXPECT_EQ(fecha.GetMonth(), 12);
  EXPECT_EQ(fecha.GetDay(), 30);
}

struct CasoConstruir {
  std::array<int32_t, 6> campos;  // year, month, day, hour, minute, second
  double dias;
  COleDateTime::DateTimeStatus estado;
};

TEST(COleDateTime, BuildsFromCalendarDateAndTime) {
  constexpr auto valid = COleDateTime::valid;
  constexpr auto invalid = COleDateTime::invalid;
  const CasoConstruir casos[] = {
      // the epoch and its neighbours; before it the fraction counts away from zero
      {{1899, 12, 30, 0, 0, 0}, 0.0, valid},
      {{1899, 12, 30, 12, 0, 0}, 0.5, valid},
      {{1899, 12, 29, 6, 0, 0}, -1.25, valid},
      {{1899, 12, 29, 18, 0, 0}, -1.75, valid},
      {{1900, 1, 1, 0, 0, 0}, 2.0, valid},
      {{2003, 3, 5, 6, 0, 0}, 37685.25, valid},
      // the ends of the range
      {{100, 1, 1, 0, 0, 0}, -657434.0, valid},
      {{100, 1, 1, 12, 0, 0}, -657434.5, valid},
      {{9999, 12, 31, 0, 0, 0}, 2958465.0, valid},
      {{9999, 12, 31, 23, 59, 59}, 2958465.0 + 86399.0 / 86400.0, valid},
      // leap years: every fourth, not the centuries, but every fourth century
      {{2004, 2, 29, 0, 0, 0}, 38046.0, valid},
      {{2000, 2, 29, 0, 0, 0}, 36585.0, valid},
      {{2001, 2, 29, 0, 0, 0}, 0.0, invalid},
      {{1900, 2, 29, 0, 0, 0}, 0.0, invalid},
      // dates that do not exist
      {{2003, 0, 5, 0, 0, 0}, 0.0, invalid},
      {{2003, 13, 5, 0, 0, 0}, 0.0, invalid},
      {{2003, 2, 30, 0, 0, 0}, 0.0, invalid},
      {{2003, 4, 31, 0, 0, 0}, 0.0, invalid},
      {{2003, 1, 0, 0, 0, 0}, 0.0, invalid},
      {{2003, 1, 32, 0, 0, 0}, 0.0, invalid},
      {{99, 12, 31, 0, 0, 0}, 0.0, invalid},
      {{10000, 1, 1, 0, 0, 0}, 0.0, invalid},
      {{-2003, 3, 5, 0, 0, 0}, 0.0, invalid},
      // times that do not exist
      {{2003, 3, 5, 24, 0, 0}, 0.0, invalid},
      {{2003, 3, 5, -1, 0, 0}, 0.0, invalid},
      {{2003, 3, 5, 0, 60, 0}, 0.0, invalid},
      {{2003, 3, 5, 0, 0, 60}, 0.0, invalid},
      {{2003, 3, 5, 0, 0, -1}, 0.0, invalid},
  };
  for (const auto& caso : casos) {
    const auto& c = caso.campos;
    SCOPED_TRACE(std::to_string(c[0]) + "-" + std::to_string(c[1]) + "-" + std::to_string(c[2]) +
                 " " + std::to_string(c[3]) + ":" + std::to_string(c[4]) + ":" +
                 std::to_string(c[5]));
    const COleDateTime fecha(c[0], c[1], c[2], c[3], c[4], c[5]);
    EXPECT_EQ(fecha.GetStatus(), caso.estado);
    EXPECT_EQ(fecha.m_dt, caso.dias);
  }
}

struct CasoLeer {
  double dias;
  std::array<int32_t, 6> esperado;  // year, month, day, hour, minute, second
};

TEST(COleDateTime, ReadsDateAndTimeFromTheDayCount) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr std::array<int32_t, 6> kNada = {-1, -1, -1, -1, -1, -1};
  const CasoLeer casos[] = {
      // the whole part names the day on both sides of the epoch
      {0.0, {1899, 12, 30, 0, 0, 0}},
      {0.5, {1899, 12, 30, 12, 0, 0}},
      {-0.5, {1899, 12, 30, 12, 0, 0}},
      {-1.25, {1899, 12, 29, 6, 0, 0}},
      {-1.75, {1899, 12, 29, 18, 0, 0}},
      {1.0, {1899, 12, 31, 0, 0, 0}},
      {37685.9, {2003, 3, 5, 21, 36, 0}},
      // the time is read to the nearest second and never spills into the next day
      {0.5 + 0.4 / 86400.0, {1899, 12, 30, 12, 0, 0}},
      {0.5 + 0.6 / 86400.0, {1899, 12, 30, 12, 0, 1}},
      {0.9999999, {1899, 12, 30, 23, 59, 59}},
      {-1.9999999, {1899, 12, 29, 23, 59, 59}},
      // the ends of the range, with every time of their day
      {-657434.0, {100, 1, 1, 0, 0, 0}},
      {-657434.99, {100, 1, 1, 23, 45, 36}},
      {2958465.0, {9999, 12, 31, 0, 0, 0}},
      {2958465.999, {9999, 12, 31, 23, 58, 34}},
      // outside the years 100 to 9999, and values that are no day count
      {-657435.0, kNada},
      {2958466.0, kNada},
      {1e300, kNada},
      {-1e300, kNada},
      {kInf, kNada},
      {-kInf, kNada},
      {std::numeric_limits<double>::quiet_NaN(), kNada},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.dias));
    const COleDateTime fecha(caso.dias);
    EXPECT_EQ(fecha.GetStatus(), COleDateTime::valid);
    const std::array<int32_t, 6> leido = {fecha.GetYear(), fecha.GetMonth(),  fecha.GetDay(),
                                          fecha.GetHour(), fecha.GetMinute(), fecha.GetSecond()};
    EXPECT_EQ(leido, caso.esperado);
  }
}

TEST(COleDateTime, ReadsMinusOneUnlessTheStatusIsValid) {
  COleDateTime fecha(2003, 3, 5, 10, 20, 30);
  for (const auto estado : {COleDateTime::invalid, COleDateTime::null}) {
    SCOPED_TRACE(static_cast<int>(estado));
    fecha.SetStatus(estado);
    EXPECT_EQ(fecha.GetStatus(), estado);
    const std::array<int32_t, 6> leido = {fecha.GetYear(), fecha.GetMonth(),  fecha.GetDay(),
                                          fecha.GetHour(), fecha.GetMinute(), fecha.GetSecond()};
    EXPECT_EQ(leido, (std::array<int32_t, 6>{-1, -1, -1, -1, -1, -1}));
  }
  fecha.SetStatus(COleDateTime::valid);
  EXPECT_EQ(fecha.GetDay(), 5);
  EXPECT_EQ(COleDateTime(2003, 2, 30).GetDay(), -1);  // built invalid
}

TEST(COleDateTime, KeepsEverySecondOfTheDayAtTheEndsOfTheRange) {
  // The widest day counts leave the fewest bits for the time: each second must still come back.
  const std::array<int32_t, 3> fechas[] = {
      {100, 1, 1}, {1899, 12, 29}, {1899, 12, 30}, {9999, 12, 31}};
  for (const auto& f : fechas) {
    for (int32_t s = 0; s < 86400; ++s) {
      const COleDateTime fecha(f[0], f[1], f[2], s / 3600, s / 60 % 60, s % 60);
      ASSERT_EQ(fecha.GetDay(), f[2]) << f[0] << " second " << s;
      ASSERT_EQ(fecha.GetHour() * 3600 + fecha.GetMinute() * 60 + fecha.GetSecond(), s)
          << f[0] << " second " << s;
    }
  }
}

}  // namespace
}  // namespace moneda
