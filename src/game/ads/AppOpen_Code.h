#pragma once
// The app-open ad, on the ad-network client's object: one app-open ad kept loaded and shown
// when the player comes back to the game, unless the game was left for a full-screen ad.
// A loaded ad is good for four hours of the local clock; an older one is not shown.
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Platform.h"
#include "game/ads/AdmobImpressionData.h"
#include "services/ads/AdNetworkClient.h"

class AppOpen_Code : public eng::Component {
 public:
  std::shared_ptr<svc::NetworkAppOpenAd> _ad;
  bool isShowingAd = false;
  std::string AppOpenId = "ca-app-pub-3940256099942544/9257395921";  // the scene sets it
  static constexpr std::chrono::hours TIMEOUT{4};
  eng::Clock::TimePoint _expireTime{};

  void LoadOpenApp();
  void CallingAppOpen() { LoadOpenApp(); }
  void ShowAppOpenAdIfAvailable();
  void paidEvent(const svc::AdValue& adValue, const AdmobImpressionData& data);

 private:
  void OnLoaded(std::shared_ptr<svc::NetworkAppOpenAd> ad);
  void OnOpened();
  void OnClosed();
};
