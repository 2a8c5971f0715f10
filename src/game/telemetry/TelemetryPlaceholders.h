#pragma once
// The telemetry calls the ad code makes, as free functions so the ad code needs no telemetry
// class: each forwards to FirebaseManager, the app-metrics reporter or a service client.
// Callers wrap them in svc::CatchAll.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace telemetry_placeholder {

using Param = std::variant<std::string, double>;
using Params = std::vector<std::pair<std::string, Param>>;

// Remote values (FirebaseManager statics): their defaults until the fetch has been read.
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
