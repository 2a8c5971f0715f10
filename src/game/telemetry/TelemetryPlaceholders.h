#pragma once
// Stand-ins for the telemetry calls the ad code makes, until remote configuration and the
// analytics vocabulary are built. Each one writes what would be sent to the event log under
// the service it is meant for, so a run already shows it; the remote values read as their
// defaults. Replace each body with the real call when its class lands.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace telemetry_placeholder {

using Param = std::variant<std::string, double>;
using Params = std::vector<std::pair<std::string, Param>>;

// Remote values (FirebaseManager statics): their defaults until the fetch is built.
int64_t AdTimer();                   // 60
int64_t TargetAdLevel();             // 5
double RevenueMaxValue();            // 0.15
int ImpressionValueForRevenue();     // 20

// FirebaseManager.OnFireBase(): start the config-analytics service and the remote fetch.
void OnFireBase();
// Progression analytics: initialise; subscribe to the mediation impression revenue.
void InitializeProgressionAnalytics();
void SubscribeProgressionToMediationRevenue();

// Config-analytics service: an event with typed parameters, in order.
void ConfigAnalyticsEvent(const std::string& name, const Params& params);
// Attribution service: an ad-revenue record, tracked.
void AttributionAdRevenue(const std::string& source, double revenue, const std::string& currency,
                          const std::string& network, const std::string& adUnit, const Params& partnerParams);
// App-metrics service: an ad-revenue report with its ad type and an empty placement.
void AppMetricsAdRevenue(const std::string& adType, double revenue);
// The app-metrics reporter: whether it exists, and its three report forms.
bool AppMetricsReporterExists();
void AppMetricsReport(const std::string& name);
void AppMetricsReport(const std::string& name, const std::string& key);
void AppMetricsReport(const std::string& name, const std::string& key, const std::string& value);

}  // namespace telemetry_placeholder
