/*
 * Guards a one-time reward with a flag that copies of the ad callback share, and wraps the ad and
 * analytics calls in CatchAll.
 */
#include "game/framework/RewardedRequest.h"

#include <memory>

#include "game/ads/AdsManager.h"
#include "game/telemetry/StaticsForEvents.h"
#include "services/CatchAll.h"

void RequestRewardFor(eng::Component& requester, std::function<void()> reward) {
  auto paid = std::make_shared<bool>(false);
  AdsManager::Rewarded once = [paid, alive = eng::Handle<eng::Component>(&requester), reward = std::move(reward)] {
    if (*paid || !alive) return;
    *paid = true;
    // The flag is already set, so an event repeated from inside reward() pays nothing.
    reward();
  };
  svc::CatchAll([&] { AdsManager::RequestRewarded(std::move(once)); });
}

void ReportRewarded(const std::string& placement) {
  svc::CatchAll([&] { StaticsForEvents::RewardedAd(placement); });
}
