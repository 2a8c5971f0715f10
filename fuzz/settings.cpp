// The settings file parser: any bytes are refused or read, never a crash; what it reads is
// mended into range, and written again it reads back the same with nothing left to mend.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/settings/SettingsFormat.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Outcome = eng::ParsedSettings::Outcome;
  const auto parsed = eng::ParseSettings(std::string_view(reinterpret_cast<const char*>(data), size));
  Require(parsed.outcome != Outcome::Invalid || !parsed.error.empty());
  if (parsed.outcome != Outcome::Ok) {
    Require(parsed.values.empty());
    return 0;
  }
  Require(parsed.version == eng::kSettingsVersion);
  const std::string text = eng::SerializeSettings(parsed.values);
  const auto again = eng::ParseSettings(text);
  Require(again.outcome == Outcome::Ok);
  Require(again.repairs.empty());
  Require(again.values.size() == parsed.values.size());
  for (auto a = parsed.values.begin(), b = again.values.begin(); a != parsed.values.end(); ++a, ++b)
    Require(a->first == b->first && eng::SameSettingsValue(a->second, b->second));
  return 0;
}
