// Every paid impression of the mediation service is reported as the event catalogue says:
// config analytics, attribution and app metrics, with the impression's own values.
#include <gtest/gtest.h>

#include <map>

#include "game/ads/AdsFixture.h"

namespace {

using namespace ads_test;
using nlohmann::json;
using testing_support::Harness;

// Shows an interstitial and a rewarded ad in a simulated app, then checks the recorded events
// against one another. Each paid event of the mediation service supplies the expected values, and
// Logged looks for the matching event on the three reporting channels. Logged compares the whole
// argument object, so a missing, extra or different value counts as no match.
bool Logged(Harness& h, const std::string& service, const std::string& event, const json& args) {
  for (auto& r : Hub(h).events().recorded())
    if (r["service"] == service && r["event"] == event && r["args"] == args) return true;
  return false;
}

TEST(MediationRevenueEvents, EachPaidImpressionReachesTheThreeChannelsWithItsValues) {
  Harness h;
  Boot(h);
  h.Advance(6);
  AdsManager::instance->ShowInterstitial();
  h.Frame();
  CloseAd(h);
  AdsManager::RequestRewarded([] {});
  h.Frame();
  CloseAd(h);
  h.Advance(2);

  // Only app metrics use these lower-case names. The lookup with at() throws for a format not
  // listed here, so a new format fails the test until it is added.
  const std::map<std::string, std::string> adTypes{
      {"INTER", "interstitial"}, {"REWARDED", "rewarded"}, {"BANNER", "banner"}, {"MREC", "mrec"}};
  std::map<std::string, int> seen;
  for (auto& paid : Hub(h).events().recorded()) {
    if (paid["service"] != "mediation" || paid["event"] != "paid") continue;
    const std::string format = paid["args"]["format"], unit = paid["args"]["ad_unit"],
                      network = paid["args"]["network"];
    const double revenue = paid["args"]["revenue"];
    SCOPED_TRACE(format + " " + unit);
    ++seen[format];
    // json::array keeps the pairs as an ordered list. Without it the library would turn a list of
    // string-keyed pairs into an object, which would not equal a recorded array.
    EXPECT_TRUE(Logged(h, "config-analytics", "log_event",
                       {{"name", "ad_impression"},
                        {"params", json::array({{"ad_platform", "AppLovin"},
                                                {"ad_source", network},
                                                {"ad_unit_name", unit},
                                                {"ad_format", format},
                                                {"value", revenue},
                                                {"currency", "USD"}})}}));
    // Attribution joins format and unit into one name, so unit "x" of format INTER is expected as
    // "INTER_x", with both also given separately.
    EXPECT_TRUE(Logged(h, "attribution", "ad_revenue",
                       {{"source", "applovin_max_sdk"},
                        {"revenue", revenue},
                        {"currency", "USD"},
                        {"network", network},
                        {"ad_unit", format + "_" + unit},
                        {"partner_params", json::array({{"ad_format", format}, {"ad_unit_id", unit}})}}));
    EXPECT_TRUE(Logged(h, "app-metrics", "ad_revenue",
                       {{"ad_type", adTypes.at(format)}, {"revenue", revenue}, {"placement", ""}}));
  }
  // These counts keep the loop honest: with no paid events recorded it would check nothing and
  // still pass.
  EXPECT_GE(seen["INTER"], 1);
  EXPECT_GE(seen["REWARDED"], 1);
  EXPECT_GE(seen["BANNER"], 1);
  EXPECT_TRUE(Logged(h, "app-metrics", "report_event", {{"name", "Ads"}, {"params", json::array({{"Int", "Max"}})}}));
  EXPECT_TRUE(Logged(h, "app-metrics", "report_event", {{"name", "Ads"}, {"params", json::array({{"Rew", "Max"}})}}));
}

}  // namespace
