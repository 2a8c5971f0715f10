#pragma once
// The one reader of every number the command line takes: decimal digits only (no sign,
// space, "0x", exponent, locale), so "-1", "+5", " 5" and "0x10" are refused rather than
// wrapped, trimmed or read in another base. The range is the caller's to check and name.
#include <cstdint>
#include <optional>
#include <string_view>

namespace player {

// A whole number up to 2^64-1; nothing when the text is not one.
std::optional<uint64_t> ReadWholeNumber(std::string_view text);
// Digits with an optional fraction after one point ("2", "0.25"; not ".5" or "5."), finite.
std::optional<double> ReadDecimalNumber(std::string_view text);

}  // namespace player
