/*
 * Parses the two insets strictly, so that a malformed value gives an error instead of a partial
 * result.
 */
#include "player/SafeAreaOption.h"

#include <charconv>

namespace player {

namespace {

std::optional<int> Inset(std::string_view part) {
  int n = 0;
  // Four digits at most keep the number within int, and the digit check refuses "-5", which
  // from_chars would accept.
  if (part.empty() || part.size() > 4) return std::nullopt;
  for (char c : part)
    if (c < '0' || c > '9') return std::nullopt;
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
  if (ec != std::errc() || end != part.data() + part.size() || n > kMaxSafeAreaInset) return std::nullopt;
  return n;
}

}  // namespace

std::optional<SafeAreaInsets> ParseSafeArea(std::string_view text, std::string& error) {
  auto comma = text.find(',');
  std::optional<int> top, bottom;
  if (comma != std::string_view::npos) {
    top = Inset(text.substr(0, comma));
    // A second comma stays in this part, so "1,2,3" fails on "2,3".
    bottom = Inset(text.substr(comma + 1));
  }
  if (!top || !bottom) {
    error = "must be TOP,BOTTOM: two whole numbers of pixels from 0 to " + std::to_string(kMaxSafeAreaInset) +
            ", like 120,60";
    return std::nullopt;
  }
  return SafeAreaInsets{*top, *bottom};
}

}  // namespace player
