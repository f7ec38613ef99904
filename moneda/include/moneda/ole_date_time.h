// moneda/include/moneda/ole_date_time.h: the Date value, a portable COleDateTime.
//
// A date and time held as a double counting days since 30 December 1899 at midnight, with a
// status. The whole part is the day and the fraction the time of day; before 30 December 1899 the
// whole part still names the day and the fraction still adds time, so the fraction counts away from
// zero: -1.25 is 29 December 1899 at 06:00, and -0.5 is 30 December 1899 at 12:00 like 0.5.
// Calendar: proleptic Gregorian, the years 100 to 9999 (day counts -657434 to 2958465).
//
// An invalid Date value, one whose status is not `valid` or whose day count lies outside that
// range (or is not a number), reads -1 from every accessor.
#ifndef MONEDA_OLE_DATE_TIME_H_
#define MONEDA_OLE_DATE_TIME_H_

#include <cstdint>

#include "moneda/api.h"

namespace moneda {

class MONEDA_API COleDateTime {
 public:
  enum DateTimeStatus : int32_t { valid = 0, invalid = 1, null = 2 };

  // COleDateTime()
  //
  // The default value is day 0, 30 December 1899 at 00:00, and valid.
  constexpr COleDateTime() = default;

  // COleDateTime(double)
  //
  // Takes the day count as it is, with status `valid`; the accessors check its range.
  //   COleDateTime(37685.0).GetDay() == 5 (5 March 2003)    COleDateTime(-1.25).GetHour() == 6
  //   COleDateTime(3e6).GetYear() == -1 (beyond 9999)
  constexpr explicit COleDateTime(double dt) : m_dt(dt) {}

  // COleDateTime(year, month, day, hour, minute, second)
  //
  // A calendar date and time of day. A date or time that does not exist (month 13, 30 February,
  // the year 99, hour 24, second 60...) gives status `invalid` and day count 0.
  //   COleDateTime(2003, 3, 5).m_dt == 37685.0
  //   COleDateTime(1899, 12, 29, 6, 0, 0).m_dt == -1.25
  //   COleDateTime(2001, 2, 29).GetStatus() == COleDateTime::invalid
  COleDateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
               int32_t second = 0);

  [[nodiscard]] constexpr DateTimeStatus GetStatus() const { return m_status; }
  constexpr void SetStatus(DateTimeStatus status) { m_status = status; }

  // GetYear(), GetMonth(), GetDay()
  //
  // The calendar date: year 100 to 9999, month 1 to 12, day 1 to 31; -1 for an invalid value.
  //   COleDateTime(37685.9).GetYear() == 2003      COleDateTime(-657435.0).GetMonth() == -1
  [[nodiscard]] int32_t GetYear() const;
  [[nodiscard]] int32_t GetMonth() const;
  [[nodiscard]] int32_t GetDay() const;

  // GetHour(), GetMinute(), GetSecond()
  //
  // The time of day read to the nearest second, never past 23:59:59 of the same day; -1 for an
  // invalid value.
  //   COleDateTime(0.75).GetHour() == 18      COleDateTime(0.9999999).GetSecond() == 59
  [[nodiscard]] int32_t GetHour() const;
  [[nodiscard]] int32_t GetMinute() const;
  [[nodiscard]] int32_t GetSecond() const;

  double m_dt = 0.0;
  DateTimeStatus m_status = valid;
};

}  // namespace moneda

#endif  // MONEDA_OLE_DATE_TIME_H_
