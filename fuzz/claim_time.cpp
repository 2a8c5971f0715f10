// The stored free-coin claim time: any bytes are refused or read as a real date and time,
// never a crash; what is read formats back to the very same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/framework/ClaimTime.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = claim_time::Parse(text);
  if (!read) return 0;
  Require(read->month >= 1 && read->month <= 12 && read->day >= 1 && read->day <= 31);
  Require(read->hour <= 23 && read->minute <= 59 && read->second <= 59);
  Require(claim_time::Format(*read) == text);
  Require(claim_time::HoursBetween(*read, *read) == 0.0);
  return 0;
}
