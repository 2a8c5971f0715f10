#pragma once
// The three reporting services besides config analytics, as the game calls them. None of
// them answers: every call is a report that leaves the game.
#include <string>

#include "services/telemetry/EventParams.h"

namespace svc {

enum class ProgressionStatus { Start, Complete };

class ProgressionAnalyticsClient {
 public:
  virtual ~ProgressionAnalyticsClient() = default;
  virtual void Initialize() = 0;
  // Starts listening to the mediation service's impression-level revenue.
  virtual void SubscribeToMediationRevenue() = 0;
  virtual void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                   const std::string& progression02) = 0;
};

class AppMetricsClient {
 public:
  virtual ~AppMetricsClient() = default;
  virtual void ReportEvent(const std::string& name, const StringPairs& params = {}) = 0;
  // adType: "banner", "mrec", "interstitial", "rewarded" or "app_open".
  virtual void ReportAdRevenue(const std::string& adType, double revenue, const std::string& placement) = 0;
  virtual void SendEventsBuffer() = 0;
};

struct AttributionAdRevenue {
  std::string source;  // "admob_sdk" or "applovin_max_sdk"
  double revenue = 0;
  std::string currency = "USD";
  std::string network;  // empty: not given
  std::string adUnit;   // empty: not given
  StringPairs partnerParams;
};

struct AttributionEvent {
  std::string token;
  StringPairs callbackParams;
};

class AttributionClient {
 public:
  virtual ~AttributionClient() = default;
  virtual void TrackAdRevenue(const AttributionAdRevenue& record) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
};

}  // namespace svc
