/*
 * Parses numbers strictly: the characters are checked first, then from_chars converts them and
 * must consume the whole text without a range error.
 */
#include "player/NumberText.h"

#include <algorithm>
#include <charconv>

namespace player {

namespace {

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<uint64_t> ReadWholeNumber(std::string_view text) {
  // Digits only: from_chars alone stops at "0x10"'s x and leaves the rest to the caller.
  if (!AllDigits(text)) return {};
  uint64_t n = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return {};  // past 2^64-1
  return n;
}

std::optional<double> ReadDecimalNumber(std::string_view text) {
  const auto point = text.find('.');
  // Without a point, substr takes the whole text, so "2" passes here. For "5." the part after the
  // point is empty and the next check refuses it.
  if (!AllDigits(text.substr(0, point))) return {};
  if (point != std::string_view::npos && !AllDigits(text.substr(point + 1))) return {};
  double x = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), x, std::chars_format::fixed);
  // Refuses digits whose value is out of a double's range.
  if (ec != std::errc() || end != text.data() + text.size()) return {};
  return x;
}

}  // namespace player
