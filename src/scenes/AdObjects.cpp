/*
 * Creates the ad objects in the engine and wires them together by raw pointers. Each component
 * sits on a named object and gets its ids and positions right after it is added. The device check
 * comes from a separate call, so that its address can be handed to the second function, which
 * enters the large banner's object in its gb list; with null that entry is skipped.
 */
#include "scenes/AdObjects.h"

#include "game/ads/AdCaller.h"
#include "game/ads/AdmobIntilization.h"
#include "game/ads/AdsIds.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpen_Code.h"
#include "game/ads/BannerStrip.h"
#include "game/ads/BigBanner.h"
#include "game/telemetry/ThreadDispatcher.h"

namespace scenes {

AdsIds& BuildDeviceCheck(eng::Engine& engine) { return engine.CreateObject("AdsIds").AddComponent<AdsIds>(); }

void BuildAdObjects(eng::Engine& engine, AdsIds* deviceCheck) {
  auto& admobObject = engine.CreateObject("Admob");
  auto& admob = admobObject.AddComponent<AdmobIntilization>();
  admobObject.AddComponent<AppOpen_Code>().AppOpenId = "outwit-network-app-open";
  admob.adPosition = AdmobIntilization::AdPosition::Bottom;
  admob.bannerID = "outwit-network-banner";
  admob.interstitialID = "outwit-network-interstitial";
  admob.rewardID = "outwit-network-rewarded";

  auto& bigObject = engine.CreateObject("BigBanner");
  auto& big = bigObject.AddComponent<BigBanner>();
  big.bannerID = "outwit-network-large-banner";
  big.adsPosition = svc::AdPosition::Center;
  // The weakest devices show no ads: the large banner's object is not even started there.
  if (deviceCheck) deviceCheck->gb.push_back(&bigObject);

  auto& pacer = engine.CreateObject("AdCaller").AddComponent<AdCaller>();
  pacer.time = kInterstitialInterval;

  auto& managerObject = engine.CreateObject("AdsManager");
  auto& manager = managerObject.AddComponent<AdsManager>();
  managerObject.AddComponent<ThreadDispatcher>();
  // The manager reaches the other two components through plain pointers, so both must be built
  // before this point and stay alive as long as it uses them.
  manager.refer.admob = &admob;
  manager.refer.bigBanner = &big;
  manager.InterstitialAdUnitId_Android = "outwit-mediation-interstitial";
  manager.RewardedAdUnitId_Android = "outwit-mediation-rewarded";
  manager.BannerAdUnitId = "outwit-mediation-banner";
  manager.MRecAdUnitId = "outwit-mediation-mrec";
  manager.bannerPosition = svc::AdPosition::Bottom;
  // The strip takes its place from the manager's field, so this must follow the assignment above
  // or the two could differ.
  managerObject.AddComponent<BannerStrip>().position = manager.bannerPosition;
}

}  // namespace scenes
