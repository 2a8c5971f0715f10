/*
 * Turns reports for three services into entries in the hub's event log. Each method first consults
 * the profile, which can make the call throw before anything is logged or counted, and the methods
 * that log then record their arguments under their own service name. Nothing is delayed or
 * answered. The one piece of changing state is the count of unflushed app-metrics reports.
 */
#include "services/telemetry/SimulatedReporting.h"

#include "services/ServiceHub.h"
#include "services/ads/AdTypes.h"

namespace svc {

namespace {

void CheckProfile(const TelemetryProfile& profile, const char* service, const char* operation) {
  if (profile.throws) throw ServiceError(std::string(service) + ": " + operation + " failed (broken client)");
}

}  // namespace

void SimulatedProgressionAnalytics::Initialize() {
  CheckProfile(profile_, kService, "Initialize");
  hub_.Record(kService, "initialize");
}

void SimulatedProgressionAnalytics::SubscribeToMediationRevenue() {
  CheckProfile(profile_, kService, "SubscribeToMediationRevenue");
  hub_.Record(kService, "subscribe_ad_revenue");
}

void SimulatedProgressionAnalytics::NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                                        const std::string& progression02) {
  CheckProfile(profile_, kService, "NewProgressionEvent");
  hub_.Record(kService, "progression",
              {{"status", status == ProgressionStatus::Start ? "start" : "complete"},
               {"progression01", progression01},
               {"progression02", progression02}});
}

void SimulatedAppMetrics::ReportEvent(const std::string& name, const StringPairs& params) {
  CheckProfile(profile_, kService, "ReportEvent");
  // ToJson gives a list of pairs such as [["a","1"],["b","2"]], because a JSON object would sort
  // the keys and lose the caller's order.
  hub_.Record(kService, "report_event", {{"name", name}, {"params", ToJson(params)}});
  // Counted only after logging. The log entry is written at once and does not wait for a flush.
  ++buffered_;
}

void SimulatedAppMetrics::ReportAdRevenue(const std::string& adType, double revenue, const std::string& placement) {
  CheckProfile(profile_, kService, "ReportAdRevenue");
  hub_.Record(kService, "ad_revenue", {{"ad_type", adType}, {"revenue", revenue}, {"placement", placement}});
  ++buffered_;
}

void SimulatedAppMetrics::SendEventsBuffer() {
  CheckProfile(profile_, kService, "SendEventsBuffer");
  // Flushing resets the count and adds no log entry of its own.
  buffered_ = 0;
}

void SimulatedAttribution::TrackAdRevenue(const AttributionAdRevenue& record) {
  CheckProfile(profile_, kService, "TrackAdRevenue");
  nlohmann::json args = {{"source", record.source}, {"revenue", record.revenue}, {"currency", record.currency}};
  // Empty means "not given", so the key is left out instead of being logged as empty text. The
  // partner parameters are logged even when the list is empty.
  if (!record.network.empty()) args["network"] = record.network;
  if (!record.adUnit.empty()) args["ad_unit"] = record.adUnit;
  args["partner_params"] = ToJson(record.partnerParams);
  hub_.Record(kService, "ad_revenue", std::move(args));
}

void SimulatedAttribution::TrackEvent(const AttributionEvent& event) {
  CheckProfile(profile_, kService, "TrackEvent");
  hub_.Record(kService, "event", {{"token", event.token}, {"callback_params", ToJson(event.callbackParams)}});
}

}  // namespace svc
