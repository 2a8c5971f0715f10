#include "game/telemetry/TelemetryPlaceholders.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "services/ServiceHub.h"

namespace telemetry_placeholder {

namespace {

void Record(const char* service, const char* event, nlohmann::json args) {
  if (auto* e = eng::Engine::Current()) svc::ServiceHub::Of(*e).Record(service, event, std::move(args));
}

nlohmann::json ToJson(const Params& params) {
  nlohmann::json out = nlohmann::json::array();
  for (auto& [key, value] : params) {
    nlohmann::json v = std::holds_alternative<double>(value) ? nlohmann::json(std::get<double>(value))
                                                              : nlohmann::json(std::get<std::string>(value));
    out.push_back({key, v});
  }
  return out;
}

}  // namespace

int64_t AdTimer() { return 60; }
int64_t TargetAdLevel() { return 5; }
double RevenueMaxValue() { return 0.15; }
int ImpressionValueForRevenue() { return 20; }

void OnFireBase() { Record("config-analytics", "start", nlohmann::json::object()); }
void InitializeProgressionAnalytics() { Record("progression-analytics", "initialize", nlohmann::json::object()); }
void SubscribeProgressionToMediationRevenue() {
  Record("progression-analytics", "subscribe_ad_revenue", nlohmann::json::object());
}

void ConfigAnalyticsEvent(const std::string& name, const Params& params) {
  Record("config-analytics", "log_event", {{"name", name}, {"params", ToJson(params)}});
}

void AttributionAdRevenue(const std::string& source, double revenue, const std::string& currency,
                          const std::string& network, const std::string& adUnit, const Params& partnerParams) {
  nlohmann::json args = {{"source", source}, {"revenue", revenue}, {"currency", currency}};
  if (!network.empty()) args["network"] = network;
  if (!adUnit.empty()) args["ad_unit"] = adUnit;
  args["partner_params"] = ToJson(partnerParams);
  Record("attribution", "ad_revenue", args);
}

void AppMetricsAdRevenue(const std::string& adType, double revenue) {
  Record("app-metrics", "ad_revenue", {{"ad_type", adType}, {"revenue", revenue}, {"placement", ""}});
}

bool AppMetricsReporterExists() { return true; }
void AppMetricsReport(const std::string& name) { Record("app-metrics", "report", {{"name", name}}); }
void AppMetricsReport(const std::string& name, const std::string& key) {
  Record("app-metrics", "report", {{"name", name}, {"key", key}});
}
void AppMetricsReport(const std::string& name, const std::string& key, const std::string& value) {
  Record("app-metrics", "report", {{"name", name}, {"key", key}, {"value", value}});
}

}  // namespace telemetry_placeholder
