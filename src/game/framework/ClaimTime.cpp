/*
 * Converts between clock time, calendar fields and fixed-form text, and measures the hours between
 * two local times. Differences go through a day count, so month ends and leap years need no
 * special handling by callers.
 */
#include "game/framework/ClaimTime.h"

#include <cstdio>
#include <ctime>

namespace claim_time {

namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(int y, int m, int d) {
  // January and February count as the end of the previous year, which puts the leap day last.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153LL * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days. For 1970-01-01, era is 4, doy 306 and doe 135080, so the
  // result is 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

long long SecondsOf(const LocalDateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}

// Exactly `width` decimal digits at `pos`.
std::optional<int> Digits(std::string_view s, size_t pos, size_t width) {
  // The caller must have checked that the text reaches pos + width; nothing here tests the length.
  int v = 0;
  for (size_t i = pos; i < pos + width; ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

}  // namespace

LocalDateTime ToLocal(std::chrono::system_clock::time_point t) {
  const std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string Format(const LocalDateTime& t) {
  char out[32];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return out;
}

std::optional<LocalDateTime> Parse(std::string_view s) {
  // 0123456789012345678
  // YYYY-MM-DD HH:MM:SS
  if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return std::nullopt;
  auto y = Digits(s, 0, 4), mo = Digits(s, 5, 2), d = Digits(s, 8, 2);
  auto h = Digits(s, 11, 2), mi = Digits(s, 14, 2), se = Digits(s, 17, 2);
  if (!y || !mo || !d || !h || !mi || !se) return std::nullopt;
  // The month is checked before DaysInMonth uses it as an array index. 2023-02-29 fails here,
  // 2024-02-29 passes.
  if (*y < 1 || *mo < 1 || *mo > 12 || *d < 1 || *d > DaysInMonth(*y, *mo)) return std::nullopt;
  if (*h > 23 || *mi > 59 || *se > 59) return std::nullopt;
  return LocalDateTime{*y, *mo, *d, *h, *mi, *se};
}

double HoursBetween(const LocalDateTime& from, const LocalDateTime& to) {
  // From 2024-02-29 23:00:00 to 2024-03-01 00:30:00 is 5400 seconds, so 1.5.
  return static_cast<double>(SecondsOf(to) - SecondsOf(from)) / 3600.0;
}

}  // namespace claim_time
