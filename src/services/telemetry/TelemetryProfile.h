#pragma once
// How the simulated telemetry services behave: what the remote-configuration server holds
// and how a fetch ends (success, throttled, error, no network, slow), whether the service's
// dependencies are missing, and (tests) whether every call throws. The player builds one
// from --remote-config FILE; tests build their own with a map of values.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace svc {

enum class FetchOutcome { Success, Throttled, Error, NoNetwork, Slow };
const char* FetchOutcomeName(FetchOutcome outcome);
std::optional<FetchOutcome> FetchOutcomeNamed(std::string_view name);
std::vector<std::string> FetchOutcomeNames();

struct TelemetryProfile {
  FetchOutcome fetch = FetchOutcome::Success;
  // The server's values, as text (a real server keeps every value as a string).
  std::map<std::string, std::string> values = ServerDefaults();
  float stepSeconds = 0.1f;        // dependency check, defaults, activation
  float fetchSeconds = 0.6f;       // a fetch that answers
  float slowFetchSeconds = 15;     // the "slow" outcome
  float noNetworkSeconds = 2;      // the "no network" outcome gives up after this long
  double throttleSeconds = 3600;   // how long a throttled fetch says to wait
  bool dependenciesMissing = false;
  bool throws = false;             // every call into a client throws (tests only)

  // What the server holds when no file is given: group "default" and the game's defaults.
  static std::map<std::string, std::string> ServerDefaults();
};

// Limits on a remote-config file: it is outside input.
inline constexpr size_t kMaxRemoteConfigBytes = 1 << 20;
inline constexpr size_t kMaxRemoteValues = 1000;
inline constexpr size_t kMaxRemoteKeyLength = 256;
inline constexpr size_t kMaxRemoteValueLength = 4096;
inline constexpr size_t kMaxGroupNameLength = 64;

// Reads the text of a remote-config file:
//   {"fetch": "success", "values": {"ab_test_group_name": "B", "timer": 90, ...}}
// Both members are optional. Never throws; on a malformed file or a value of the wrong type
// it returns nothing and says why in `error`.
std::optional<TelemetryProfile> ParseRemoteConfig(std::string_view text, std::string& error);
std::optional<TelemetryProfile> LoadRemoteConfigFile(const std::filesystem::path& file, std::string& error);

}  // namespace svc
