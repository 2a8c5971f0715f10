#pragma once
// The config-analytics service as a stand-in: the dependency check, the remote fetch and
// activation take time and end as the profile says; values are served from the profile's
// map; every report is written to the event log. Continuations run on the main thread.
#include <map>
#include <memory>

#include "services/telemetry/ConfigAnalyticsClient.h"
#include "services/telemetry/TelemetryProfile.h"

namespace svc {

class ServiceHub;

class SimulatedConfigAnalytics : public ConfigAnalyticsClient {
 public:
  static constexpr const char* kService = "config-analytics";

  SimulatedConfigAnalytics(ServiceHub& hub, const TelemetryProfile& profile);
  ~SimulatedConfigAnalytics() override;

  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name, const EventParams& params = {}) override;
  void SetConsent(const std::map<std::string, std::string>& consent) override;
  void SetDefaultsAsync(const std::map<std::string, std::string>& defaults, std::function<void(TaskEnd)> done) override;
  void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskEnd)> done) override;
  FetchInfo Info() const override;
  void ActivateAsync(std::function<void(TaskEnd, bool activated)> done) override;
  RemoteValue GetValue(const std::string& key) const override;

  bool collectionEnabled() const { return collection_; }
  const std::map<std::string, std::string>& consent() const { return consent_; }

 private:
  void Check(const char* operation) const;
  // Runs `fn` on the main thread after `seconds`, unless this client is gone by then.
  void Later(float seconds, std::function<void()> fn);

  ServiceHub& hub_;
  const TelemetryProfile& profile_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool collection_ = false;
  std::map<std::string, std::string> consent_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  bool hasFetched_ = false;
  FetchInfo info_;
};

}  // namespace svc
