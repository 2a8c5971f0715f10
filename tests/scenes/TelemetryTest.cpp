// Remote values and analytics events through the real first scene, HUD and services: the
// event catalogue as one table, the fetch outcomes, wrong values, the A/B pins across a
// restart, and a missing reporter.
#include <gtest/gtest.h>

#include <functional>

#include "game/ads/AdCaller.h"
#include "game/ads/AdmobIntilization.h"
#include "game/framework/Preferences.h"
#include "game/framework/UIManager.h"
#include "game/telemetry/AppMetricsReporter.h"
#include "game/telemetry/FirebaseManager.h"
#include "game/telemetry/StaticsForEvents.h"
#include "scenes/AdObjects.h"
#include "scenes/TestGame.h"
#include "services/ServiceHub.h"

using nlohmann::json;
using testing_support::Harness;
using namespace test_game;

namespace {

// The remote values have been read by now: the fetch starts 1 + 4 s in and takes under 1 s.
constexpr float kAfterRead = 8;

svc::TelemetryProfile Server(std::map<std::string, std::string> values = {},
                             svc::FetchOutcome fetch = svc::FetchOutcome::Success) {
  svc::TelemetryProfile p;
  for (auto& [k, v] : values) p.values[k] = v;
  p.fetch = fetch;
  return p;
}

void Boot(Harness& h, const svc::TelemetryProfile& profile = Server()) {
  ResetFlags();
  FirebaseManager::ResetRemoteValues();
  svc::ServiceHub::Of(h.engine()).SetTelemetryProfile(profile);
  RegisterGame(h, 3);
  h.Load("Splash");
  ASSERT_TRUE(h.RunUntil([&] { return h->activeSceneName() != "Splash"; }, 3));
}

std::vector<json> Records(Harness& h, const std::string& service = {}, const std::string& event = {}) {
  std::vector<json> out;
  for (auto& r : svc::ServiceHub::Of(h.engine()).events().recorded())
    if ((service.empty() || r["service"] == service) && (event.empty() || r["event"] == event)) out.push_back(r);
  return out;
}

bool Logged(Harness& h, const std::string& service, const std::string& event, const json& args) {
  for (auto& r : Records(h, service, event))
    if (r["args"] == args) return true;
  return false;
}

size_t CountNamed(Harness& h, const std::string& service, const std::string& name) {
  size_t n = 0;
  for (auto& r : Records(h, service))
    if (r["args"].value("name", "") == name) ++n;
  return n;
}

json Report(const std::string& name, json params) { return {{"name", name}, {"params", std::move(params)}}; }

struct Expected {
  const char* service;
  const char* event;
  json args;
};

struct CatalogueCase {
  const char* what;
  svc::TelemetryProfile server;
  std::function<void(Harness&)> action;
  std::vector<Expected> expected;
};

TEST(Telemetry, EveryEventOfTheCatalogueReachesTheLogAsSent) {
  const double admobRevenue = static_cast<double>(static_cast<float>(125000) / 1000000.0f);
  const CatalogueCase cases[] = {
      {"a level scene starts",
       Server(),
       [](Harness&) {},
       {{"progression-analytics", "progression",
         {{"status", "start"}, {"progression01", "Level"}, {"progression02", "Level1"}}},
        {"app-metrics", "report_event", Report("LevelStarted", json::array({{"1", ""}}))}}},
      {"the next level starts after Next",
       Server(),
       [](Harness& h) {
         UIManager::Instance->LevelComplete();
         ASSERT_TRUE(h.RunUntil([&] { return h.Find("NextBtn") && h.Get("NextBtn").activeInHierarchy(); }, 3));
         h.Tap("NextBtn");
         h.Frames(5);
       },
       {{"progression-analytics", "progression",
         {{"status", "start"}, {"progression01", "Level"}, {"progression02", "Level2"}}},
        {"app-metrics", "report_event", Report("LevelStarted", json::array({{"2", ""}}))}}},
      {"a level is completed",
       Server(),
       [](Harness& h) {
         Common(h)->CallCorrect(0);
         Common(h)->CallLevelComplete();
         h.Advance(1.2f);
       },
       {{"progression-analytics", "progression",
         {{"status", "complete"}, {"progression01", "Level"}, {"progression02", "Level1"}}},
        {"app-metrics", "report_event", Report("LevelCompleted", json::array({{"1", ""}}))}}},
      {"a rewarded hint", Server(), [](Harness&) { StaticsForEvents::RewardedAd("Hint"); },
       {{"app-metrics", "report_event", Report("RewardedAd", json::array({{"Hint", "1"}}))}}},
      {"rewarded coins", Server(), [](Harness&) { StaticsForEvents::RewardedAd("100 Coins"); },
       {{"app-metrics", "report_event", Report("RewardedAd", json::array({{"100 Coins", "1"}}))}}},
      {"a rewarded skip reports the level it advanced to",
       Server(),
       [](Harness&) {
         Preferences::SetCurrentLevelNumber(3);
         StaticsForEvents::RewardedAd("SkipLevel");
       },
       {{"app-metrics", "report_event", Report("RewardedAd", json::array({{"SkipLevel", "3"}}))}}},
      {"set-up of the config-analytics service",
       Server(),
       [](Harness& h) { h.Advance(kAfterRead); },
       {{"config-analytics", "set_collection", {{"enabled", true}}},
        {"config-analytics", "user_property", {{"name", "sign_up_method"}, {"value", "Google"}}},
        {"config-analytics", "fetch", {{"cache_expiration", 0.0}, {"outcome", "success"}}},
        {"progression-analytics", "initialize", json::object()},
        {"progression-analytics", "subscribe_ad_revenue", json::object()}}},
      {"a remote read in an A/B group",
       Server({{"ab_test_group_name", "B"}}),
       [](Harness& h) { h.Advance(kAfterRead); },
       {{"app-metrics", "report_event", Report("ab_test_registered", json::array({{"key", "B"}}))},
        {"attribution", "event",
         {{"token", "vbe8ru"},
          {"callback_params", json::array({{"adjust_event_name", "ab_test_registered"}, {"key", "B"}})}}}}},
      {"consent forwarded after the set-up",
       Server(),
       [](Harness& h) {
         h.Advance(kAfterRead);
         FirebaseManager::Instance->SendFirebaseConsentDetail('0');
         FirebaseManager::Instance->SendFirebaseConsentDetail('1');
       },
       {{"config-analytics", "set_consent",
         {{"consent",
           {{"ad_personalization", "granted"}, {"ad_storage", "granted"}, {"ad_user_data", "granted"},
            {"analytics_storage", "granted"}}}}}}},
      {"a paid impression of the ad network",
       Server(),
       [](Harness&) {
         AdmobIntilization::_instance->paidEvent(svc::AdValue{125000, "USD", 1}, {"unit-7", "Interstitial"});
       },
       {{"config-analytics", "log_event",
         {{"name", "ad_impression"},
          {"params", json::array({{"ad_platform", "AdMob"}, {"value", admobRevenue}, {"currency", "USD"}})}}},
        {"config-analytics", "log_event",
         {{"name", "paid_ad_impression"},
          {"params", json::array({{"ad_platform", "AdMob"}, {"value", admobRevenue}, {"currency", "USD"}})}}},
        {"attribution", "ad_revenue",
         {{"source", "admob_sdk"},
          {"revenue", admobRevenue},
          {"currency", "USD"},
          {"partner_params", json::array({{"ad_format", "Interstitial"}, {"ad_unit_id", "unit-7"}})}}}}},
      {"the revenue threshold is crossed",
       Server(),
       [](Harness&) { AdCaller::_inst->CheckTheRevenue(0.25); },
       {{"config-analytics", "log_event",
         {{"name", "custom_ad_impression"}, {"params", json::array({{"value", 0.25}, {"currency", "USD"}})}}},
        {"app-metrics", "report_event", Report("custom_ad_impression", json::array({{"0.25", ""}}))}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    Boot(h, c.server);
    c.action(h);
    for (const auto& e : c.expected)
      EXPECT_TRUE(Logged(h, e.service, e.event, e.args)) << e.service << " " << e.event << " " << e.args.dump();
  }
}

TEST(Telemetry, NoLevelEventsOnceTheListHasWrappedWhileRewardedEventsGoOn) {
  Harness h;
  h->settings().SetInt(Preferences::hasLevelFinishedKey, 1);
  Boot(h);
  Common(h)->CallCorrect(0);
  Common(h)->CallLevelComplete();
  h.Advance(1.5f);
  StaticsForEvents::RewardedAd("Hint");
  EXPECT_TRUE(Records(h, "progression-analytics", "progression").empty());
  EXPECT_EQ(CountNamed(h, "app-metrics", "LevelStarted") + CountNamed(h, "app-metrics", "LevelCompleted"), 0u);
  EXPECT_EQ(CountNamed(h, "app-metrics", "RewardedAd"), 1u);
}

TEST(Telemetry, WithoutTheReporterItsReportsAreSkippedAndTheOtherChannelsGoOn) {
  Harness h;
  Boot(h);
  h->Destroy(AppMetricsReporter::Instance->object());
  h.Frame();
  ASSERT_FALSE(AppMetricsReporter::Instance);
  const size_t before = Records(h, "app-metrics").size();
  StaticsForEvents::RewardedAd("Hint");
  StaticsForEvents::EventLevelComplete();
  AdCaller::_inst->CheckTheRevenue(0.25);
  EXPECT_EQ(Records(h, "app-metrics").size(), before);
  EXPECT_TRUE(Logged(h, "progression-analytics", "progression",
                     {{"status", "complete"}, {"progression01", "Level"}, {"progression02", "Level1"}}));
  EXPECT_EQ(CountNamed(h, "config-analytics", "custom_ad_impression"), 1u);
}

struct FetchCase {
  const char* what;
  svc::TelemetryProfile server;
  const char* logLine;  // a fragment the manager logs
  int64_t adTimer;      // published after kAfterRead
  float pacerTime;
};

svc::TelemetryProfile MissingDependencies() {
  auto p = Server({{"timer", "90"}});
  p.dependenciesMissing = true;
  return p;
}

svc::TelemetryProfile Throwing() {
  auto p = Server({{"timer", "90"}});
  p.throws = true;
  return p;
}

svc::TelemetryProfile Without(const std::string& key) {
  auto p = Server({{"timer", "90"}});
  p.values.erase(key);
  return p;
}

TEST(Telemetry, FetchOutcomesAndUnreadableValuesDecideWhatThePacerGets) {
  const float scene = scenes::kInterstitialInterval;
  const FetchCase cases[] = {
      {"success", Server({{"timer", "90"}, {"targetAdLvl", "3"}}), "Game Timer90", 90, 90},
      {"throttled", Server({{"timer", "90"}}, svc::FetchOutcome::Throttled), "Fetch throttled until ", 60, scene},
      {"error", Server({{"timer", "90"}}, svc::FetchOutcome::Error), "Fetch failed for unknown reason", 60, scene},
      {"no network", Server({{"timer", "90"}}, svc::FetchOutcome::NoNetwork), "Fetch encountered an error.", 60, scene},
      {"slow: not yet", Server({{"timer", "90"}}, svc::FetchOutcome::Slow), "Fetching data...", 60, scene},
      {"dependencies missing", MissingDependencies(), "Could not resolve all Firebase dependencies: UnavailableMissing",
       60, scene},
      {"a client that throws", Throwing(), "", 60, scene},
      {"timer is not a number", Server({{"timer", "ninety"}}), "Fetch completed successfully!", 60, scene},
      {"timer out of range", Server({{"timer", "-5"}}), "Fetch completed successfully!", 60, scene},
      {"custom_rev missing", Without("custom_rev"), "Remote data loaded", 60, scene},
      {"custom_rev with a comma", Server({{"timer", "90"}, {"custom_rev", "0,2"}}), "Remote data loaded", 60, scene},
      {"Revenue_OnImpression too big", Server({{"timer", "90"}, {"Revenue_OnImpression", "99999999999"}}),
       "Remote data loaded", 60, scene},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    Boot(h, c.server);
    h.Advance(kAfterRead);
    if (*c.logLine) {
      EXPECT_TRUE(h.log().Contains(c.logLine));
    }
    EXPECT_EQ(FirebaseManager::adTimer, c.adTimer);
    EXPECT_FLOAT_EQ(AdCaller::_inst->time, c.pacerTime);
    if (c.adTimer == 60) {
      EXPECT_EQ(FirebaseManager::targetAdLevel, 5);
      EXPECT_FALSE(h.log().Contains("Game Timer"));
    }
  }
}

TEST(Telemetry, ASlowFetchArrivesLateAndThenApplies) {
  Harness h;
  Boot(h, Server({{"timer", "90"}, {"custom_rev", "0.3"}, {"Revenue_OnImpression", "7"}}, svc::FetchOutcome::Slow));
  h.Advance(12);
  EXPECT_EQ(FirebaseManager::adTimer, 60);
  EXPECT_DOUBLE_EQ(FirebaseManager::revenue_maxValue, 0.15);
  h.Advance(12);
  EXPECT_EQ(FirebaseManager::adTimer, 90);
  EXPECT_DOUBLE_EQ(FirebaseManager::revenue_maxValue, 0.3);
  EXPECT_EQ(FirebaseManager::impressionValue_ForRevenue, 7);
  EXPECT_FLOAT_EQ(AdCaller::_inst->_timeTake, 90);
  EXPECT_FLOAT_EQ(AdCaller::_inst->remoteTakeTime, 90);
}

TEST(Telemetry, APinnedGroupKeepsItsFirstValuesAcrossRestartsAndANewGroupPinsAfresh) {
  Harness h;
  Boot(h, Server({{"ab_test_group_name", "B"}, {"timer", "90"}, {"targetAdLvl", "3"}}));
  h.Advance(kAfterRead);
  EXPECT_EQ(FirebaseManager::adTimer, 90);
  EXPECT_EQ(h->settings().GetString("HasAdTimerABVariant_B"), "yes");
  EXPECT_EQ(h->settings().GetString("AdTimerValue_B"), "90");
  EXPECT_EQ(h->settings().GetString("AdLevelValue_B"), "3");

  struct Start {
    const char* group;
    const char* timer;
    int64_t published;
    int64_t level;
  };
  // The server changes its values; group B stays on what it saw first, C pins its own.
  const Start starts[] = {{"B", "45", 90, 3}, {"C", "45", 45, 2}, {"B", "30", 90, 3}, {"default", "30", 30, 2}};
  for (const auto& s : starts) {
    SCOPED_TRACE(s.group);
    h.Restart();
    Boot(h, Server({{"ab_test_group_name", s.group}, {"timer", s.timer}, {"targetAdLvl", "2"}}));
    h.Advance(kAfterRead);
    EXPECT_EQ(FirebaseManager::adTimer, s.published);
    EXPECT_EQ(FirebaseManager::targetAdLevel, s.level);
    EXPECT_FLOAT_EQ(AdCaller::_inst->time, static_cast<float>(s.published));
    EXPECT_EQ(CountNamed(h, "app-metrics", "ab_test_registered"), std::string(s.group) == "default" ? 0u : 1u);
  }
  EXPECT_FALSE(h->settings().HasKey("HasAdTimerABVariant_default"));
  EXPECT_EQ(h->settings().GetString("AdTimerValue_C"), "45");
}

// A stored pin is outside input: read with the server's range, and one it cannot take is
// pinned afresh to the server's value and said as a data problem (a timer of -100 or 0
// would give an interstitial after nearly every level; the lowest 64-bit level overflowed).
TEST(Telemetry, AStoredPinOutsideTheServersRangeIsPinnedAfreshAndSaid) {
  struct Case {
    const char* key;
    const char* stored;
    int64_t timer, level;  // published
    bool mended;
  };
  const Case cases[] = {
      {"AdTimerValue_B", "soon", 90, 3, true},
      {"AdTimerValue_B", "-100", 90, 3, true},
      {"AdTimerValue_B", "86401", 90, 3, true},
      {"AdTimerValue_B", "45", 45, 3, false},
      {"AdLevelValue_B", "-9223372036854775808", 90, 3, true},
      {"AdLevelValue_B", "99999999999999999999", 90, 3, true},
      {"AdLevelValue_B", "7", 90, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored);
    Harness h;
    h->log().SetProblemStream(nullptr);
    for (const char* has : {"HasAdTimerABVariant_B", "HasAdLevelABVariant_B"}) h->settings().SetString(has, "yes");
    h->settings().SetString("AdTimerValue_B", "90");
    h->settings().SetString("AdLevelValue_B", "3");
    h->settings().SetString(c.key, c.stored);
    Boot(h, Server({{"ab_test_group_name", "B"}, {"timer", "90"}, {"targetAdLvl", "3"}}));
    h.Advance(kAfterRead);
    EXPECT_EQ(FirebaseManager::adTimer, c.timer);
    EXPECT_EQ(FirebaseManager::targetAdLevel, c.level);
    EXPECT_EQ(h->log().problemCount(), c.mended ? 1u : 0u);
    if (c.mended) {
      EXPECT_EQ(h->settings().GetString(c.key), std::string(c.key) == "AdTimerValue_B" ? "90" : "3") << "mended";
    }
  }
}

TEST(Telemetry, ConsentBeforeTheSetUpIsDroppedWithAWarning) {
  Harness h;
  Boot(h);
  FirebaseManager::Instance->SendFirebaseConsentDetail('1');
  EXPECT_TRUE(h.log().Contains("Firebase not initialized. Consent data not sent."));
  h.Advance(kAfterRead);
  EXPECT_EQ(Records(h, "config-analytics", "set_consent").size(), 1u)
      << "only the stored answer, sent once the service is up; the early one was dropped";
}

}  // namespace
