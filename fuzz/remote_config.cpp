// The remote-config file reader: any bytes are refused with a reason or read into values
// the game's own checks accept, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/telemetry/TelemetryProfile.h"
#include "FuzzRequire.h"

using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto profile = svc::ParseRemoteConfig(text, error);
  if (!profile) {
    Require(!error.empty());
    return 0;
  }
  Require(profile->values.size() <= svc::kMaxRemoteValues + svc::TelemetryProfile::ServerDefaults().size());
  for (auto& [key, value] : profile->values) {
    Require(!key.empty() && key.size() <= svc::kMaxRemoteKeyLength);
    Require(value.size() <= svc::kMaxRemoteValueLength);
  }
  auto group = profile->values.find("ab_test_group_name");
  Require(group != profile->values.end() && !group->second.empty() && group->second.size() <= svc::kMaxGroupNameLength);
  return 0;
}
