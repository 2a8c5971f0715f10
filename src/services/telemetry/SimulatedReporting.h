#pragma once
// The progression-analytics, app-metrics and attribution services as stand-ins: each call is
// written to the event log under the service's name, with its parameters in order.
#include "services/telemetry/ReportingClients.h"
#include "services/telemetry/TelemetryProfile.h"

namespace svc {

class ServiceHub;

class SimulatedProgressionAnalytics : public ProgressionAnalyticsClient {
 public:
  static constexpr const char* kService = "progression-analytics";
  SimulatedProgressionAnalytics(ServiceHub& hub, const TelemetryProfile& profile) : hub_(hub), profile_(profile) {}
  void Initialize() override;
  void SubscribeToMediationRevenue() override;
  void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                           const std::string& progression02) override;

 private:
  ServiceHub& hub_;
  const TelemetryProfile& profile_;
};

class SimulatedAppMetrics : public AppMetricsClient {
 public:
  static constexpr const char* kService = "app-metrics";
  SimulatedAppMetrics(ServiceHub& hub, const TelemetryProfile& profile) : hub_(hub), profile_(profile) {}
  void ReportEvent(const std::string& name, const StringPairs& params = {}) override;
  void ReportAdRevenue(const std::string& adType, double revenue, const std::string& placement) override;
  void SendEventsBuffer() override;
  // Reports still buffered (not flushed): a real client would lose them in a crash.
  int buffered() const { return buffered_; }

 private:
  ServiceHub& hub_;
  const TelemetryProfile& profile_;
  int buffered_ = 0;
};

class SimulatedAttribution : public AttributionClient {
 public:
  static constexpr const char* kService = "attribution";
  SimulatedAttribution(ServiceHub& hub, const TelemetryProfile& profile) : hub_(hub), profile_(profile) {}
  void TrackAdRevenue(const AttributionAdRevenue& record) override;
  void TrackEvent(const AttributionEvent& event) override;

 private:
  ServiceHub& hub_;
  const TelemetryProfile& profile_;
};

}  // namespace svc
