#pragma once
// The stored time of the last free-coin claim: the local date and time as text,
// "YYYY-MM-DD HH:MM:SS", read back with the same form. The text comes from the settings
// file, which a player (or a broken disk) can change, so reading is strict: exactly that
// form, a real calendar date and a real time of day, or nothing.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

struct LocalDateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const LocalDateTime&) const = default;
};

namespace claim_time {

LocalDateTime ToLocal(std::chrono::system_clock::time_point t);
std::string Format(const LocalDateTime& t);
// Years 1..9999; nothing for any other text.
std::optional<LocalDateTime> Parse(std::string_view text);
// Wall-clock hours from `from` to `to`, fractions included; negative when `to` is earlier.
double HoursBetween(const LocalDateTime& from, const LocalDateTime& to);

}  // namespace claim_time
