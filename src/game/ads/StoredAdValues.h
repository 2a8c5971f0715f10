#pragma once
// The ad and telemetry values the game keeps in the settings store (the A/B pins, the
// pacer's counters) are outside input like the server's: read with their range, mended in
// the store when they fall outside it, and each mend said on stderr (a data problem).
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Engine;
}

namespace stored_ad_values {

// A whole number in decimal text, as a pin is stored ("90", "-3"): nothing for any other
// text (signs other than one leading '-', spaces, digits past 64 bits, decimals).
inline std::optional<int64_t> ParseWhole(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// A pinned value under `key` (decimal text), in lo..hi. One that does not parse or is out
// of range is pinned afresh to `current` (the server's value, itself range-checked) and
// reported; the value read otherwise.
int64_t ReadPin(eng::Engine& engine, const std::string& key, int64_t lo, int64_t hi, int64_t current);

// A counter under `key`: a whole number from 0 up. A negative or non-integer value is
// mended to 0 and reported.
int ReadCount(eng::Engine& engine, const std::string& key);
// One more, saturating at the largest count.
int Next(int count);

// A stored revenue total (decimal text, from 0 up). Anything else is mended to "0" and
// reported.
double ReadRevenue(eng::Engine& engine, const std::string& key);

}  // namespace stored_ad_values
