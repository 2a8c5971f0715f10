/*
 * Paces interstitials and gathers ad revenue into summed events. A completed level passes the
 * stored counter in calInterAd and then TimerGate, where isShowAd is the gate: ArmTimer shuts it,
 * a delayed callback opens it, and a request shuts it again. Callads goes straight to the timer
 * without the counter. Revenue takes a separate path: a paid impression is added to two totals
 * kept as text in the settings, one sent once it reaches an amount, the other after a number of
 * impressions.
 */
#include "game/ads/AdCaller.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "game/ads/AdFlags.h"
#include "game/ads/AdsManager.h"
#include "game/ads/StoredAdValues.h"
#include "game/telemetry/TelemetryPlaceholders.h"
#include "services/CatchAll.h"

namespace tp = telemetry_placeholder;

eng::Handle<AdCaller> AdCaller::_inst;

namespace {
// Renaming a key orphans the progress saved under the old name.
constexpr const char* kLevelCounter = "lvl_adcounter";
constexpr const char* kRevenue = "revenue_add";
constexpr const char* kWindowRevenue = "revenue_add_OnImpression";
constexpr const char* kImpressions = "ImpressionCount";
}  // namespace

std::optional<double> AdCaller::ParseStoredRevenue(const std::string& text) {
  size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  // std::from_chars accepts a minus sign but no plus, so a leading plus is skipped by hand.
  if (b < e && text[b] == '+') ++b;
  if (b >= e) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, value);
  // The whole trimmed text has to be one number: "1.5x" stops before the end and is refused. "inf"
  // and "nan" do parse, so the finite check turns them away.
  if (ec != std::errc() || end != text.data() + e || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string AdCaller::FormatStoredRevenue(double value) {
  char buf[64];
  // Without a precision, to_chars writes the shortest text that reads back as the same double, so
  // a total does not drift over repeated saves.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

void AdCaller::OnCreate() {
  // A second copy leaves the registered one in place and is not kept across loads.
  if (_inst && _inst.get() != this) return;
  _inst = this;
  engine().KeepAcrossLoads(object());
  _timeTake = time;
}

void AdCaller::OnStart() {
  ArmTimer();
}

void AdCaller::ArmTimer() {
  eng::Handle<AdCaller> self(this);
  Invoke("TimeCounterForAd", time, [self] {
    if (auto* me = self.get()) me->isShowAd = true;
  });
  isShowAd = false;
}

void AdCaller::calInterAd() {
  eng::Debug::Log("Ad Calling ============================");
  auto& settings = engine().settings();
  const int64_t c = stored_ad_values::ReadCount(engine(), kLevelCounter);
  // With a target of 3, stored counts 0 and 1 stop here and move the counter on; at 2 the test 3 <
  // 3 fails and the timer decides. From then on the counter is no longer written.
  if (c + 1 < tp::TargetAdLevel()) {
    settings.SetInt(kLevelCounter, stored_ad_values::Next(static_cast<int>(c)));
    eng::Debug::Log("lvl_adcounter : " + std::to_string(settings.GetInt(kLevelCounter, 0) + 1));
    return;
  }
  TimerGate();
}

void AdCaller::Callads() { TimerGate(); }

void AdCaller::TimerGate() {
  if (!isShowAd) {
    eng::Debug::Log("wait 30 sec for ad");
    return;
  }
  // RequestStep reports nothing back, so the wait starts again even when NoAds or a missing
  // network dropped the request.
  RequestStep();
  isShowAd = false;
  eng::Debug::Log("show int ad");
  eng::Handle<AdCaller> self(this);
  Invoke("TimeCounterForAd", time, [self] {
    if (auto* me = self.get()) me->isShowAd = true;
  });
  resetTimer();
}

void AdCaller::RequestStep() {
  if (ad_flags::NoAds() || !engine().platform().networkReachable) return;
  if (auto* manager = AdsManager::instance.get()) manager->ShowInterstitial();
}

void AdCaller::resetTimer() {
  time = _timeTake;
  ArmTimer();
}

// Both fields change because resetTimer copies _timeTake over time. A wait already running keeps
// its old length.
void AdCaller::ChangeTimeFromRemote() {
  time = remoteTakeTime;
  _timeTake = remoteTakeTime;
}

void AdCaller::CheckTheRevenue(double revenue) {
  eng::Debug::Log("RevenueAds:" + std::to_string(revenue));
  auto& settings = engine().settings();
  // The stored text is the running total; the fields are refilled from it on each call.
  custom_revenue = stored_ad_values::ReadRevenue(engine(), kRevenue);
  currentAccumulatedRevenue = custom_revenue + revenue;
  double threshold = tp::RevenueMaxValue();
  eng::Debug::Log("RevenueAds!:" + std::to_string(currentAccumulatedRevenue));
  eng::Debug::Log("RevenueAds!:" + std::to_string(currentAccumulatedRevenue) + ":" + std::to_string(threshold));
  // The full sum is sent and nothing is carried over: 0.75 stored plus 0.5 against a threshold of
  // 1 sends 1.25 and stores "0".
  if (currentAccumulatedRevenue >= threshold) {
    double sum = currentAccumulatedRevenue;
    svc::CatchAll([&] {
      tp::ConfigAnalyticsEvent("custom_ad_impression", {{"value", sum}, {"currency", std::string("USD")}});
    });
    if (tp::AppMetricsReporterExists())
      svc::CatchAll([&] { tp::AppMetricsReport("custom_ad_impression", FormatStoredRevenue(sum)); });
    settings.SetString(kRevenue, "0");
  } else {
    settings.SetString(kRevenue, FormatStoredRevenue(currentAccumulatedRevenue));
  }
}

void AdCaller::CheckTheImpressionForRevenue(double revenue) {
  eng::Debug::Log("RevenueAds:" + std::to_string(revenue));
  auto& settings = engine().settings();
  impressionCount = stored_ad_values::Next(stored_ad_values::ReadCount(engine(), kImpressions));
  custom_revenue_forImpressrion = stored_ad_values::ReadRevenue(engine(), kWindowRevenue);
  currentAccumulatedRevenue_OnImpression = custom_revenue_forImpressrion + revenue;
  int window = tp::ImpressionValueForRevenue();
  // With a window of 3, counts 1 and 2 only save the sum and the count; count 3 sends the sum and
  // clears both.
  if (impressionCount < window) {
    settings.SetString(kWindowRevenue, FormatStoredRevenue(currentAccumulatedRevenue_OnImpression));
    settings.SetInt(kImpressions, impressionCount);
    return;
  }
  double sum = currentAccumulatedRevenue_OnImpression;
  svc::CatchAll([&] {
    tp::ConfigAnalyticsEvent("count_ad_impression", {{"value", sum}, {"currency", std::string("USD")}});
  });
  if (tp::AppMetricsReporterExists())
    svc::CatchAll([&] { tp::AppMetricsReport("count_ad_impression", FormatStoredRevenue(sum)); });
  eng::Debug::Log("RevenueAds!:" + std::to_string(custom_revenue_forImpressrion) + ":" + std::to_string(window));
  settings.SetString(kWindowRevenue, "0");
  impressionCount = 0;
  settings.SetInt(kImpressions, 0);
}
