#pragma once
// The revenue report of an ad-network impression of the app-open ad and the large banner:
// the attribution record, the config-analytics "ad_impression" and the pacer's two
// revenue accumulators.
#include "game/ads/AdmobImpressionData.h"
#include "services/ads/AdTypes.h"

namespace network_paid_event {

// Micros to currency units in single precision, widened, as the reports have always been made.
double RevenueOf(const svc::AdValue& adValue);
void Report(const svc::AdValue& adValue, const AdmobImpressionData& data);

}  // namespace network_paid_event
