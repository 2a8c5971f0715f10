#pragma once
// Brings up the config-analytics service, fetches the remote values that pace advertising,
// pins the interval and level gate per A/B group on the device, hands them to the pacer and
// announces the device's group. Until values arrive the defaults below apply. It also
// forwards the player's consent decision. Lives for the whole run, reached via Instance.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "services/telemetry/ConfigAnalyticsClient.h"

class FirebaseManager : public eng::Component {
 public:
  static eng::Handle<FirebaseManager> Instance;

  // The remote values other code reads, with their defaults.
  static inline int64_t adTimer = 60;
  static inline int64_t targetAdLevel = 5;
  static inline std::string revenue_maxValue_St;
  static inline double revenue_maxValue = 0.15;
  static inline int32_t impressionValue_ForRevenue = 20;
  static inline std::string impressionValue_ForRevenue_St;
  static inline std::string ab_test_group_name = "default";
  static inline int64_t remoteAdTimer = 0;
  static inline int64_t remoteAdLevel = 0;
  // Puts the values above back to their defaults: a new run starts from them.
  static void ResetRemoteValues();

  svc::DependencyStatus dependencyStatus = svc::DependencyStatus::UnavailableOther;
  bool _firebaseInitialized = false;
  std::map<std::string, std::string> consentdata;

  void OnFireBase();
  // '1' grants the four consent types, anything else denies them.
  void SendFirebaseConsentDetail(char ad_Personalization);
  void ReportEvent(const std::string& eventName);
  void ReportEvent(const std::string& eventName, const std::string& parameterName, const std::string& parameterValue);

  // Ranges the read accepts; a remote value outside them stops the read like one that does
  // not parse, so a bad server value can never reach the pacer.
  static constexpr int64_t kMaxTimer = 86400;
  static constexpr int64_t kMaxLevelGate = 1000000;

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  eng::Routine SetUpAfterDelay();
  void SetUp();
  void Fetch();
  void OnFetched(svc::TaskEnd end);
  void OnActivated();
  void ReadValues();
  int64_t PinnedValue(const std::string& hasKey, const std::string& valueKey, int64_t current, int64_t max);
};
