// The --safe-area value: any bytes are refused with a reason or read into two insets within
// the limits, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "player/SafeAreaOption.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto insets = player::ParseSafeArea({reinterpret_cast<const char*>(data), size}, error);
  const auto within = [](int inset) { return inset >= 0 && inset <= player::kMaxSafeAreaInset; };
  // Refused with a reason, or two insets within the limits.
  const bool sound = insets ? within(insets->top) && within(insets->bottom) : !error.empty();
  if (!sound) __builtin_trap();
  return 0;
}
