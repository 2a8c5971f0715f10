/*
 * Passes the ad code's telemetry calls on to whichever object handles them, and does nothing when
 * that object does not exist. Service clients are reached through the current engine's hub, the
 * manager and the reporter through their static instances. The config-analytics, attribution and
 * ad-revenue calls first copy their arguments into an action and hand it to the privacy gate, so
 * it may run after the caller has returned.
 */
#include "game/telemetry/TelemetryPlaceholders.h"

#include <functional>

#include "engine/core/Engine.h"
#include "game/ads/PrivacyGate.h"
#include "game/telemetry/AppMetricsReporter.h"
#include "game/telemetry/FirebaseManager.h"
#include "services/ServiceHub.h"
#include "services/telemetry/ConfigAnalyticsClient.h"
#include "services/telemetry/ReportingClients.h"

namespace telemetry_placeholder {

namespace {

// Null when no engine is current, so callers test the result before using it.
svc::ServiceHub* Hub() {
  auto* e = eng::Engine::Current();
  return e ? &svc::ServiceHub::Of(*e) : nullptr;
}

// A report that leaves the device: held until the player's answers are known (PrivacyGate).
void Report(std::function<void(svc::ServiceHub&)> send) {
  auto* e = eng::Engine::Current();
  if (!e) return;
  // The hub is looked up when the action runs, not when it is handed over. The engine is captured
  // as a plain pointer, so the action must not outlive it.
  PrivacyGate::Of(*e).Send([e, send = std::move(send)] { send(svc::ServiceHub::Of(*e)); });
}

// Keeps numbers as doubles and texts as strings, in the given order; repeated keys stay repeated.
svc::EventParams Typed(const Params& params) {
  svc::EventParams out;
  for (auto& [key, value] : params) {
    if (std::holds_alternative<double>(value)) out.emplace_back(key, std::get<double>(value));
    else out.emplace_back(key, std::get<std::string>(value));
  }
  return out;
}

// Writes numbers as JSON text: 0.15 becomes "0.15" and 20 becomes "20.0". A value that is not
// finite becomes "null".
svc::StringPairs Text(const Params& params) {
  svc::StringPairs out;
  for (auto& [key, value] : params) {
    if (std::holds_alternative<double>(value)) out.emplace_back(key, nlohmann::json(std::get<double>(value)).dump());
    else out.emplace_back(key, std::get<std::string>(value));
  }
  return out;
}

}  // namespace

// These four read statics, so they work before the manager instance exists.
int64_t AdTimer() { return FirebaseManager::adTimer; }
int64_t TargetAdLevel() { return FirebaseManager::targetAdLevel; }
double RevenueMaxValue() { return FirebaseManager::revenue_maxValue; }
int ImpressionValueForRevenue() { return FirebaseManager::impressionValue_ForRevenue; }

void OnFireBase() {
  if (auto* manager = FirebaseManager::Instance.get()) manager->OnFireBase();
}

void InitializeProgressionAnalytics() {
  if (auto* hub = Hub()) hub->progressionAnalytics().Initialize();
}

void SubscribeProgressionToMediationRevenue() {
  if (auto* hub = Hub()) hub->progressionAnalytics().SubscribeToMediationRevenue();
}

void ConfigAnalyticsEvent(const std::string& name, const Params& params) {
  // The parameters are converted now and owned by the action, since the caller's name and list may
  // be gone when it runs.
  Report([name, params = Typed(params)](svc::ServiceHub& hub) { hub.configAnalytics().LogEvent(name, params); });
}

void AttributionAdRevenue(const std::string& source, double revenue, const std::string& currency,
                          const std::string& network, const std::string& adUnit, const Params& partnerParams) {
  svc::AttributionAdRevenue record{source, revenue, currency, network, adUnit, Text(partnerParams)};
  Report([record](svc::ServiceHub& hub) { hub.attribution().TrackAdRevenue(record); });
}

void AppMetricsAdRevenue(const std::string& adType, double revenue) {
  Report([adType, revenue](svc::ServiceHub& hub) { hub.appMetrics().ReportAdRevenue(adType, revenue, ""); });
}

bool AppMetricsReporterExists() { return static_cast<bool>(AppMetricsReporter::Instance); }
void AppMetricsReport(const std::string& name) {
  if (auto* r = AppMetricsReporter::Instance.get()) r->Report(name);
}
void AppMetricsReport(const std::string& name, const std::string& key) {
  if (auto* r = AppMetricsReporter::Instance.get()) r->Report(name, key);
}
void AppMetricsReport(const std::string& name, const std::string& key, const std::string& value) {
  if (auto* r = AppMetricsReporter::Instance.get()) r->Report(name, key, value);
}

}  // namespace telemetry_placeholder
