// The stored pin reader: any bytes give a whole number that prints back as the same text,
// or nothing; never a crash or a read past the end.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/ads/StoredAdValues.h"
#include "FuzzRequire.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto v = stored_ad_values::ParseWhole(text);
  if (v) Require(std::to_string(*v) == text || (text.size() > 1 && text[0] == '0') || text.rfind("-0", 0) == 0);
  Require(!v || !text.empty());
  return 0;
}
