// The number reader of the command line: any bytes are refused or read as what the digits
// say. A whole number reads back as its own text (leading zeros aside); a decimal is finite,
// not negative, and only ever digits with at most one point inside.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzRequire.h"
#include "player/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  bool digits = !text.empty();
  int points = 0;
  for (char c : text) {
    if (c == '.') ++points;
    else if (c < '0' || c > '9') digits = false;
  }
  if (const auto whole = player::ReadWholeNumber(text)) {
    fuzz::Require(digits && points == 0);
    const size_t first = text.find_first_not_of('0');
    const std::string_view significant = first == std::string_view::npos ? "0" : text.substr(first);
    fuzz::Require(std::to_string(*whole) == significant);
  }
  if (const auto decimal = player::ReadDecimalNumber(text)) {
    fuzz::Require(digits && points <= 1 && text.front() != '.' && text.back() != '.');
    fuzz::Require(*decimal >= 0 && std::isfinite(*decimal));
  }
  return 0;
}
