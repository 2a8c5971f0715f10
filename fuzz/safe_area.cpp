// The --safe-area value: any bytes are refused with a reason or read into two insets within
// the limits, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "player/SafeAreaOption.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto insets = player::ParseSafeArea(text, error);
  if (!insets) {
    Require(!error.empty());
    return 0;
  }
  Require(insets->top >= 0 && insets->top <= player::kMaxSafeAreaInset);
  Require(insets->bottom >= 0 && insets->bottom <= player::kMaxSafeAreaInset);
  return 0;
}
