#pragma once
// The config-analytics service as the game calls it: a dependency check, analytics
// collection with one user property, events with typed parameters, consent settings, and
// the remote-configuration client (defaults, fetch, activation, typed reads).
//
// Threads: every asynchronous step's continuation is run on the main thread by the
// service's own main-thread continuation, in a later frame than the call.
#include <functional>
#include <map>
#include <string>

#include "services/telemetry/EventParams.h"

namespace svc {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdaterequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

// How an asynchronous task ended.
enum class TaskEnd { Canceled, Faulted, Completed };

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::Pending;
  FetchFailureReason reason = FetchFailureReason::Invalid;
  double throttledEndTime = 0;  // seconds since the epoch; set when throttled
  double fetchTime = 0;         // seconds since the epoch of the last successful fetch
};

// One remote value: text as the server holds it. Absent keys read as empty text and 0.
class RemoteValue {
 public:
  RemoteValue() = default;
  explicit RemoteValue(std::string text) : text_(std::move(text)), present_(true) {}
  const std::string& StringValue() const { return text_; }
  // The value as a 64-bit integer; throws ServiceError when it is not one.
  int64_t LongValue() const;
  bool present() const { return present_; }

 private:
  std::string text_;
  bool present_ = false;
};

// Consent types and statuses as the service names them.
inline constexpr const char* kConsentAnalyticsStorage = "analytics_storage";
inline constexpr const char* kConsentAdStorage = "ad_storage";
inline constexpr const char* kConsentAdUserData = "ad_user_data";
inline constexpr const char* kConsentAdPersonalization = "ad_personalization";
inline constexpr const char* kConsentGranted = "granted";
inline constexpr const char* kConsentDenied = "denied";
// The service's standard user property for the sign-up method.
inline constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

class ConfigAnalyticsClient {
 public:
  virtual ~ConfigAnalyticsClient() = default;

  virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void LogEvent(const std::string& name, const EventParams& params = {}) = 0;
  virtual void SetConsent(const std::map<std::string, std::string>& consent) = 0;

  virtual void SetDefaultsAsync(const std::map<std::string, std::string>& defaults, std::function<void(TaskEnd)> done) = 0;
  virtual void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskEnd)> done) = 0;
  virtual FetchInfo Info() const = 0;
  virtual void ActivateAsync(std::function<void(TaskEnd, bool activated)> done) = 0;
  virtual RemoteValue GetValue(const std::string& key) const = 0;
};

}  // namespace svc
