/*
 * Simulates analytics reporting and remote configuration on top of the hub's log and timers.
 * Remote values pass through two maps: a successful fetch fills fetched_, and activation copies
 * that into active_, which GetValue consults before the defaults. A caller therefore has to fetch,
 * wait for the completion and then activate before new values are seen. Asynchronous steps end
 * through Later, which drops continuations once the client is destroyed.
 */
#include "services/telemetry/SimulatedConfigAnalytics.h"

#include <charconv>
#include <chrono>

#include "services/ServiceHub.h"
#include "services/ads/AdTypes.h"

namespace svc {

namespace {

double EpochSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only for a value outside the enumerators, for example one made by a cast.
  return "UnavailableOther";
}

// The whole text has to be one decimal integer: "60" gives 60, while "60s" and "0.15" throw
// because parsing stops before the end. A number too large for 64 bits throws as well, through
// `ec`. Empty text counts as 0, also when the key is present.
int64_t RemoteValue::LongValue() const {
  if (text_.empty()) return 0;
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text_.data(), text_.data() + text_.size(), v);
  if (ec != std::errc() || end != text_.data() + text_.size())
    throw ServiceError("remote value \"" + text_ + "\" is not a whole number");
  return v;
}

SimulatedConfigAnalytics::SimulatedConfigAnalytics(ServiceHub& hub, const TelemetryProfile& profile)
    : hub_(hub), profile_(profile) {}

SimulatedConfigAnalytics::~SimulatedConfigAnalytics() = default;

void SimulatedConfigAnalytics::Check(const char* operation) const {
  if (profile_.throws) throw ServiceError(std::string("config analytics: ") + operation + " failed (broken client)");
}

void SimulatedConfigAnalytics::Later(float seconds, std::function<void()> fn) {
  // The client holds the only strong reference to the token, so the weak one expires with it. That
  // check is what lets callers pass functions that capture `this`.
  std::weak_ptr<bool> alive = alive_;
  hub_.After(seconds, DeliverOn::Main, [alive, fn = std::move(fn)] {
    if (!alive.expired()) fn();
  });
}

void SimulatedConfigAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
  Check("CheckAndFixDependenciesAsync");
  // The status is settled and logged at the call; only its delivery is delayed.
  auto status = profile_.dependenciesMissing ? DependencyStatus::UnavailableMissing : DependencyStatus::Available;
  hub_.Record(kService, "check_dependencies", {{"status", DependencyStatusName(status)}});
  Later(profile_.stepSeconds, [done = std::move(done), status] {
    if (done) done(status);
  });
}

void SimulatedConfigAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  Check("SetAnalyticsCollectionEnabled");
  collection_ = enabled;
  hub_.Record(kService, "set_collection", {{"enabled", enabled}});
}

void SimulatedConfigAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  Check("SetUserProperty");
  hub_.Record(kService, "user_property", {{"name", name}, {"value", value}});
}

void SimulatedConfigAnalytics::LogEvent(const std::string& name, const EventParams& params) {
  Check("LogEvent");
  hub_.Record(kService, "log_event", {{"name", name}, {"params", ToJson(params)}});
}

void SimulatedConfigAnalytics::SetConsent(const std::map<std::string, std::string>& consent) {
  Check("SetConsent");
  // Consent is merged: types not named in this call keep their earlier status, while the log entry
  // shows only what was passed now.
  for (auto& [type, status] : consent) consent_[type] = status;
  hub_.Record(kService, "set_consent", {{"consent", consent}});
}

void SimulatedConfigAnalytics::SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                                                std::function<void(TaskEnd)> done) {
  Check("SetDefaultsAsync");
  // The new defaults replace the earlier set as a whole and are readable at once, before `done`
  // runs.
  defaults_ = defaults;
  Later(profile_.stepSeconds, [done = std::move(done)] {
    if (done) done(TaskEnd::Completed);
  });
}

void SimulatedConfigAnalytics::FetchAsync(double cacheExpirationSeconds, std::function<void(TaskEnd)> done) {
  Check("FetchAsync");
  // The outcome is captured here, so the delay chosen below and the result delivered later belong
  // to the same case even if the profile changes in between.
  const FetchOutcome outcome = profile_.fetch;
  hub_.Record(kService, "fetch", {{"cache_expiration", cacheExpirationSeconds}, {"outcome", FetchOutcomeName(outcome)}});
  info_.status = LastFetchStatus::Pending;
  float seconds = outcome == FetchOutcome::Slow        ? profile_.slowFetchSeconds
                  : outcome == FetchOutcome::NoNetwork ? profile_.noNetworkSeconds
                                                       : profile_.fetchSeconds;
  Later(seconds, [this, outcome, done = std::move(done)] {
    TaskEnd end = TaskEnd::Faulted;
    switch (outcome) {
      case FetchOutcome::Success:
      case FetchOutcome::Slow:
        // Fetched values are only staged here; GetValue keeps answering from the earlier ones
        // until ActivateAsync runs.
        fetched_ = profile_.values;
        hasFetched_ = true;
        info_ = {LastFetchStatus::Success, FetchFailureReason::Invalid, 0, EpochSeconds()};
        end = TaskEnd::Completed;
        break;
      case FetchOutcome::Throttled:
        // A failed fetch leaves fetched_, hasFetched_ and the last fetchTime alone, so values from
        // an earlier success can still be activated.
        info_.status = LastFetchStatus::Failure;
        info_.reason = FetchFailureReason::Throttled;
        info_.throttledEndTime = EpochSeconds() + profile_.throttleSeconds;
        break;
      case FetchOutcome::Error:
      case FetchOutcome::NoNetwork:
        info_.status = LastFetchStatus::Failure;
        info_.reason = FetchFailureReason::Error;
        break;
    }
    if (done) done(end);
  });
}

FetchInfo SimulatedConfigAnalytics::Info() const {
  Check("Info");
  return info_;
}

void SimulatedConfigAnalytics::ActivateAsync(std::function<void(TaskEnd, bool)> done) {
  Check("ActivateAsync");
  // True once a fetch has ever succeeded, also when the same values are activated again. The
  // values switch during this call, and only the continuation waits for the step time.
  bool activated = hasFetched_;
  if (activated) active_ = fetched_;
  hub_.Record(kService, "activate", {{"activated", activated}});
  Later(profile_.stepSeconds, [done = std::move(done), activated] {
    if (done) done(TaskEnd::Completed, activated);
  });
}

RemoteValue SimulatedConfigAnalytics::GetValue(const std::string& key) const {
  Check("GetValue");
  // An activated value hides the default of the same key, even when its text is empty. A key in
  // neither map gives a value whose present() is false.
  if (auto it = active_.find(key); it != active_.end()) return RemoteValue(it->second);
  if (auto it = defaults_.find(key); it != defaults_.end()) return RemoteValue(it->second);
  return {};
}

}  // namespace svc
