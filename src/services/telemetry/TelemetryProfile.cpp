/*
 * Reads a remote-config file into a telemetry profile, refusing the whole file at the first
 * problem. LoadRemoteConfigFile reads a bounded amount of bytes and hands them to
 * ParseRemoteConfig, which checks the size, the JSON form and each member in turn. Each remote
 * value is turned into text, and CheckKnown then applies the rules for the keys it recognises.
 * Failures come back as an empty optional with the reason in `error`, which a successful parse
 * leaves untouched.
 */
#include "services/telemetry/TelemetryProfile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace svc {

namespace {

using nlohmann::json;

// Both name lookups and the list of names read this table, so a new outcome needs a row here;
// without one its name reads as "?" and a file cannot select it.
constexpr std::pair<FetchOutcome, const char*> kOutcomes[] = {
    {FetchOutcome::Success, "success"}, {FetchOutcome::Throttled, "throttled"}, {FetchOutcome::Error, "error"},
    {FetchOutcome::NoNetwork, "nonetwork"}, {FetchOutcome::Slow, "slow"}};

std::optional<int64_t> IntegerText(const std::string& text) {
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // `end` has to reach the end of the text, so "12x" is refused along with empty text and numbers
  // beyond 64 bits.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

std::optional<double> DecimalText(const std::string& text) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars also accepts "inf" and "nan", which the isfinite test turns away.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// The value as the server would keep it: text. Numbers and booleans become their JSON text.
std::optional<std::string> AsText(const json& v) {
  // Taken without dump(), which would add quotes: "60" and 60 both become the text 60. Null,
  // arrays and objects have no text form here.
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer() || v.is_number_float() || v.is_boolean()) return v.dump();
  return std::nullopt;
}

// The keys the game reads, with what each must hold.
std::string CheckKnown(const std::string& key, const json& raw, const std::string& text) {
  // Both bounds are inclusive, and an empty result means the value is acceptable. For "timer",
  // 86400 passes and 86401 is refused; a quoted "60" passes like a bare 60, while 60.0 is refused
  // as a float.
  auto integerIn = [&](int64_t lo, int64_t hi) -> std::string {
    auto v = IntegerText(text);
    if (!v || raw.is_number_float() || raw.is_boolean())
      return "\"" + key + "\" must be a whole number, got " + raw.dump();
    if (*v < lo || *v > hi)
      return "\"" + key + "\" must be between " + std::to_string(lo) + " and " + std::to_string(hi) + ", got " + text;
    return {};
  };
  if (key == "ab_test_group_name") {
    if (!raw.is_string()) return "\"ab_test_group_name\" must be text, got " + raw.dump();
    if (text.empty() || text.size() > kMaxGroupNameLength)
      return "\"ab_test_group_name\" must be 1 to " + std::to_string(kMaxGroupNameLength) + " characters";
    // Read as unsigned because plain char may be signed: UTF-8 bytes from 0x80 up would then be
    // negative and look like control characters.
    for (unsigned char c : text)
      if (c < 0x20 || c == 0x7f) return "\"ab_test_group_name\" holds a control character";
    return {};
  }
  if (key == "timer") return integerIn(0, 86400);
  if (key == "targetAdLvl") return integerIn(0, 1000000);
  if (key == "Revenue_OnImpression") return integerIn(0, 1000000);
  if (key == "custom_rev") {
    auto v = DecimalText(text);
    if (!v || raw.is_boolean()) return "\"custom_rev\" must be a decimal number, got " + raw.dump();
    if (*v < 0) return "\"custom_rev\" must not be negative, got " + text;
  }
  // Keys without a rule above are accepted as they are, so a file may carry values of its own.
  return {};
}

}  // namespace

const char* FetchOutcomeName(FetchOutcome outcome) {
  for (auto& [o, name] : kOutcomes)
    if (o == outcome) return name;
  return "?";
}

std::optional<FetchOutcome> FetchOutcomeNamed(std::string_view name) {
  // The match is exact and case-sensitive: "nonetwork" is found, "NoNetwork" is not.
  for (auto& [o, n] : kOutcomes)
    if (name == n) return o;
  return std::nullopt;
}

std::vector<std::string> FetchOutcomeNames() {
  std::vector<std::string> out;
  for (auto& [o, n] : kOutcomes) out.emplace_back(n);
  return out;
}

std::map<std::string, std::string> TelemetryProfile::ServerDefaults() {
  return {{"ab_test_group_name", "default"}, {"timer", "60"}, {"targetAdLvl", "5"},
          {"custom_rev", "0.15"}, {"Revenue_OnImpression", "20"}};
}

std::optional<TelemetryProfile> ParseRemoteConfig(std::string_view text, std::string& error) {
  if (text.size() > kMaxRemoteConfigBytes) {
    error = "the file is larger than " + std::to_string(kMaxRemoteConfigBytes) + " bytes";
    return std::nullopt;
  }
  // The last argument turns exceptions off, so malformed text yields a discarded value, which has
  // to be tested before the document is used.
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = "the file must hold one JSON object";
    return std::nullopt;
  }
  // Both members are optional: what the file leaves out keeps the value of a freshly built
  // profile, so {} is a valid file.
  TelemetryProfile profile;
  for (auto& [member, value] : doc.items()) {
    if (member == "fetch") {
      auto outcome = value.is_string() ? FetchOutcomeNamed(value.get<std::string>()) : std::nullopt;
      if (!outcome) {
        std::string names;
        for (auto& n : FetchOutcomeNames()) names += (names.empty() ? "" : ", ") + n;
        error = "\"fetch\" must be one of " + names + ", got " + value.dump();
        return std::nullopt;
      }
      profile.fetch = *outcome;
    } else if (member == "values") {
      if (!value.is_object()) {
        error = "\"values\" must be an object of remote keys";
        return std::nullopt;
      }
      if (value.size() > kMaxRemoteValues) {
        error = "more than " + std::to_string(kMaxRemoteValues) + " values";
        return std::nullopt;
      }
      // The file's values go over what the server holds anyway (group "default" and the defaults).
      for (auto& [key, raw] : value.items()) {
        // Lengths are counted in bytes, so a non-ASCII character uses up more than one.
        if (key.empty() || key.size() > kMaxRemoteKeyLength) {
          error = "a key must be 1 to " + std::to_string(kMaxRemoteKeyLength) + " characters";
          return std::nullopt;
        }
        auto asText = AsText(raw);
        if (!asText || asText->size() > kMaxRemoteValueLength) {
          error = "\"" + key + "\" must be text, a number or true/false of at most " +
                  std::to_string(kMaxRemoteValueLength) + " characters";
          return std::nullopt;
        }
        // Runs after the general length check, and the first complaint ends the parse; values
        // already stored are discarded with the local profile.
        if (auto why = CheckKnown(key, raw, *asText); !why.empty()) {
          error = why;
          return std::nullopt;
        }
        profile.values[key] = *asText;
      }
    } else {
      error = "unknown member \"" + member + "\" (the file has \"fetch\" and \"values\")";
      return std::nullopt;
    }
  }
  return profile;
}

std::optional<TelemetryProfile> LoadRemoteConfigFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  std::string text;
  // One byte more than the limit is requested, so an oversized file arrives with limit + 1 bytes
  // and fails the size check in ParseRemoteConfig. With exactly the limit, it would be cut off and
  // pass as a shorter file.
  text.resize(kMaxRemoteConfigBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A shorter file ends the read early and sets the stream's fail state, which is expected here;
  // gcount() gives the number of bytes that really arrived.
  text.resize(static_cast<size_t>(in.gcount()));
  return ParseRemoteConfig(text, error);
}

}  // namespace svc
