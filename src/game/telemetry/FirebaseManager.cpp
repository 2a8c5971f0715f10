/*
 * Starts the analytics service and turns its remote configuration into the values that pace ads.
 * Control passes through a chain of callbacks: dependency check, a delay, setup, defaults, fetch,
 * activation and finally ReadValues, which checks, pins and publishes the values. Each callback
 * holds a handle to the component and does nothing if it has been destroyed meanwhile. The
 * published values are static, so they can be read without the instance, while events and consent
 * go out only once setup has set _firebaseInitialized.
 */
#include "game/telemetry/FirebaseManager.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "game/ads/AdCaller.h"
#include "game/ads/StoredAdValues.h"
#include "game/telemetry/EventsManager.h"
#include "services/CatchAll.h"
#include "services/ServiceHub.h"

eng::Handle<FirebaseManager> FirebaseManager::Instance;

namespace {

svc::ConfigAnalyticsClient& Service(eng::Engine& engine) { return svc::ServiceHub::Of(engine).configAnalytics(); }

// Both ends are allowed: a timer of 86400 passes and 86401 throws, which ends the ReadValues pass
// at that line.
int64_t InRange(int64_t v, int64_t lo, int64_t hi, const char* key) {
  if (v < lo || v > hi) throw std::out_of_range(std::string("remote \"") + key + "\" out of range");
  return v;
}

}  // namespace

void FirebaseManager::ResetRemoteValues() {
  adTimer = 60;
  targetAdLevel = 5;
  revenue_maxValue_St.clear();
  revenue_maxValue = 0.15;
  impressionValue_ForRevenue = 20;
  impressionValue_ForRevenue_St.clear();
  ab_test_group_name = "default";
  remoteAdTimer = 0;
  remoteAdLevel = 0;
}

void FirebaseManager::OnCreate() {
  // A second copy leaves before the reset, so it cannot wipe values already fetched.
  if (Instance) return;
  ResetRemoteValues();
  engine().KeepAcrossLoads(object());
  Instance = this;
}

void FirebaseManager::OnDestroyed() {
  if (Instance.get() == this) Instance.Reset();
}

void FirebaseManager::OnFireBase() {
  eng::Handle<FirebaseManager> self(this);
  svc::CatchAll([&] {
    Service(engine()).CheckAndFixDependenciesAsync([self](svc::DependencyStatus status) {
      auto* me = self.get();
      if (!me) return;
      me->dependencyStatus = status;
      if (status == svc::DependencyStatus::Available) {
        me->StartRoutine(me->SetUpAfterDelay());
      } else {
        eng::Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") +
                             svc::DependencyStatusName(status));
      }
    });
  });
}

eng::Routine FirebaseManager::SetUpAfterDelay() {
  // The wait runs as this component's own routine, and the service is not set up, nor are events
  // accepted, until it ends.
  co_await eng::WaitSeconds{4};
  SetUp();
}

void FirebaseManager::SetUp() {
  eng::Handle<FirebaseManager> self(this);
  svc::CatchAll([&] {
    auto& service = Service(engine());
    eng::Debug::Log("Enabling data collection.");
    service.SetAnalyticsCollectionEnabled(true);
    eng::Debug::Log("Set user properties.");
    service.SetUserProperty(svc::kUserPropertySignUpMethod, "Google");
    // Set before the defaults and the fetch, so events can be sent while the remote values are
    // still on their way. If a call above throws, the flag stays false.
    _firebaseInitialized = true;
    // The fetch starts when this task ends, however it ends, because the result is not looked at.
    service.SetDefaultsAsync({}, [self](svc::TaskEnd) {
      if (auto* me = self.get()) me->Fetch();
    });
  });
}

void FirebaseManager::Fetch() {
  eng::Handle<FirebaseManager> self(this);
  svc::CatchAll([&] {
    eng::Debug::Log("Fetching data...");
    Service(engine()).FetchAsync(0, [self](svc::TaskEnd end) {
      if (auto* me = self.get()) me->OnFetched(end);
    });
  });
}

void FirebaseManager::OnFetched(svc::TaskEnd end) {
  eng::Handle<FirebaseManager> self(this);
  svc::CatchAll([&] {
    // How the task ended is only logged; the status in Info decides below whether anything is
    // activated.
    if (end == svc::TaskEnd::Canceled) eng::Debug::Log("Fetch canceled.");
    else if (end == svc::TaskEnd::Faulted) eng::Debug::Log("Fetch encountered an error.");
    else eng::Debug::Log("Fetch completed successfully!");
    auto& service = Service(engine());
    auto info = service.Info();
    switch (info.status) {
      case svc::LastFetchStatus::Success:
        // Values are read only after activation completes; the other statuses leave the current
        // ones in place.
        service.ActivateAsync([self](svc::TaskEnd, bool) {
          if (auto* me = self.get()) me->OnActivated();
        });
        break;
      case svc::LastFetchStatus::Failure:
        if (info.reason == svc::FetchFailureReason::Throttled)
          eng::Debug::Log("Fetch throttled until " + std::to_string(static_cast<int64_t>(info.throttledEndTime)));
        else if (info.reason == svc::FetchFailureReason::Error)
          eng::Debug::Log("Fetch failed for unknown reason");
        break;
      case svc::LastFetchStatus::Pending:
        eng::Debug::Log("Latest Fetch call still pending.");
        break;
    }
  });
}

void FirebaseManager::OnActivated() {
  svc::CatchAll([&] {
    auto info = Service(engine()).Info();
    eng::Debug::Log("Remote data loaded and ready (last fetch time " +
                    std::to_string(static_cast<int64_t>(info.fetchTime)) + ").");
    ReadValues();
  });
}

// A stored pin is read with the server's range: one that does not parse or is out of it is
// pinned afresh to the server's current value, and said on stderr.
int64_t FirebaseManager::PinnedValue(const std::string& hasKey, const std::string& valueKey, int64_t current,
                                     int64_t max) {
  auto& settings = engine().settings();
  // The first value seen for a group wins. If the timer is 45 on the first read and the server
  // later sends 90, this still returns the stored 45.
  if (settings.HasKey(hasKey)) return stored_ad_values::ReadPin(engine(), valueKey, 0, max, current);
  settings.SetString(hasKey, "yes");
  settings.SetString(valueKey, std::to_string(current));
  return current;
}

void FirebaseManager::ReadValues() {
  svc::CatchAll([&] {
    auto& service = Service(engine());
    ab_test_group_name = service.GetValue("ab_test_group_name").StringValue();
    // The remote fields are written as the read goes along, but adTimer and targetAdLevel change
    // only after every check has passed. A bad targetAdLvl therefore leaves a new remoteAdTimer
    // beside the old adTimer.
    remoteAdTimer = InRange(service.GetValue("timer").LongValue(), 0, kMaxTimer, "timer");
    remoteAdLevel = InRange(service.GetValue("targetAdLvl").LongValue(), 0, kMaxLevelGate, "targetAdLvl");
    revenue_maxValue_St = service.GetValue("custom_rev").StringValue();
    auto revenue = AdCaller::ParseStoredRevenue(revenue_maxValue_St);
    // The finite test is needed beside the sign test, since NaN < 0 is false and would pass. Zero
    // is accepted.
    if (!revenue || !std::isfinite(*revenue) || *revenue < 0) throw std::invalid_argument("remote \"custom_rev\"");
    revenue_maxValue = *revenue;
    impressionValue_ForRevenue_St = service.GetValue("Revenue_OnImpression").StringValue();
    // The range is checked in 64 bits before narrowing, so 3000000000 throws instead of being cut
    // down to some other int32_t.
    impressionValue_ForRevenue = static_cast<int32_t>(
        InRange(svc::RemoteValue(impressionValue_ForRevenue_St).LongValue(), 0, std::numeric_limits<int32_t>::max(),
                "Revenue_OnImpression"));

    const std::string& g = ab_test_group_name;
    if (g != "default") {
      eng::Debug::Log("Running AB Test");
      // The group name is part of both keys, so a device moved to another group gets a separate
      // pin there. The default group skips this and follows the server on each read.
      remoteAdTimer = PinnedValue("HasAdTimerABVariant_" + g, "AdTimerValue_" + g, remoteAdTimer, kMaxTimer);
      remoteAdLevel = PinnedValue("HasAdLevelABVariant_" + g, "AdLevelValue_" + g, remoteAdLevel, kMaxLevelGate);
      engine().settings().Flush();
    }
    adTimer = remoteAdTimer;
    targetAdLevel = remoteAdLevel;

    auto* pacer = AdCaller::_inst.get();
    // Without a pacer the group event below is not sent either, though the static values are
    // already updated.
    if (!pacer) return;
    pacer->_timeTake = static_cast<float>(adTimer);
    pacer->remoteTakeTime = static_cast<float>(adTimer);
    pacer->time = static_cast<float>(adTimer);
    EventsManager::SendABTestEvents();
    eng::Debug::Log("Game Timer" + std::to_string(adTimer));
  });
}

void FirebaseManager::SendFirebaseConsentDetail(char ad_Personalization) {
  // Consent that arrives before setup is dropped, not queued, so the caller has to send it again
  // later.
  if (!_firebaseInitialized) {
    eng::Debug::LogWarning("Firebase not initialized. Consent data not sent.");
    return;
  }
  const char* status = ad_Personalization == '1' ? svc::kConsentGranted : svc::kConsentDenied;
  for (const char* type : {svc::kConsentAnalyticsStorage, svc::kConsentAdStorage, svc::kConsentAdUserData,
                           svc::kConsentAdPersonalization})
    consentdata[type] = status;
  svc::CatchAll([&] { Service(engine()).SetConsent(consentdata); });
}

void FirebaseManager::ReportEvent(const std::string& eventName) {
  // Logged even when the event is not sent; the leading True or False tells which.
  eng::Debug::Log(std::string(_firebaseInitialized ? "True" : "False") + " " + eventName);
  if (_firebaseInitialized) svc::CatchAll([&] { Service(engine()).LogEvent(eventName); });
}

void FirebaseManager::ReportEvent(const std::string& eventName, const std::string& parameterName,
                                  const std::string& parameterValue) {
  if (_firebaseInitialized)
    svc::CatchAll([&] { Service(engine()).LogEvent(eventName, {{parameterName, parameterValue}}); });
}
