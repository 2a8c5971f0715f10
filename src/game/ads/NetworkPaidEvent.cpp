/*
 * Converts an ad-network payment into currency units and passes it to attribution, analytics and
 * the pacer. Each report has its own CatchAll, so an exception in one does not stop the rest.
 */
#include "game/ads/NetworkPaidEvent.h"

#include "game/ads/AdCaller.h"
#include "game/telemetry/TelemetryPlaceholders.h"
#include "services/CatchAll.h"

namespace tp = telemetry_placeholder;

namespace network_paid_event {

double RevenueOf(const svc::AdValue& adValue) {
  // Micros are millionths: 2500 gives about 0.0025, computed in 32-bit precision and then widened
  // to double.
  float revenue32 = static_cast<float>(adValue.valueMicros) / 1000000.0f;
  return revenue32;
}

void Report(const svc::AdValue& adValue, const AdmobImpressionData& data) {
  const double revenue = RevenueOf(adValue);
  svc::CatchAll([&] {
    tp::AttributionAdRevenue("admob_sdk", revenue, "USD", "", "",
                             {{"ad_format", data.adFormat}, {"ad_unit_id", data.adUnitId}});
  });
  svc::CatchAll([&] {
    tp::ConfigAnalyticsEvent("ad_impression",
                             {{"ad_platform", std::string("AdMob")}, {"value", revenue}, {"currency", std::string("USD")}});
  });
  if (auto* pacer = AdCaller::_inst.get()) {
    pacer->CheckTheRevenue(revenue);
    pacer->CheckTheImpressionForRevenue(revenue);
  }
}

}  // namespace network_paid_event
