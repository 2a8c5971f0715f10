#pragma once
// The game's single entry point for advertising: starts the outside services one after
// another, owns the mediation service's interstitial, rewarded, banner and MREC ads, keeps
// them loaded with a bounded retry, decides for every show request whether the mediation
// service or the ad-network client serves it, holds the pending reward callback and
// reports every mediation impression's revenue. Lives for the whole run.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "services/ads/AdTypes.h"

class AdmobIntilization;
class BigBanner;
class ThreadDispatcher;

class AdsManager : public eng::Component {
 public:
  using Rewarded = std::function<void()>;

  struct Reference {
    eng::Handle<AdmobIntilization> admob;
    eng::Handle<eng::Component> firebaseManager;  // not built yet: the start-up step uses its placeholder
    eng::Handle<BigBanner> bigBanner;
  };

  Reference refer;
  static eng::Handle<AdsManager> instance;
  std::string sdkKey;  // a setting of the scene; never logged
  std::string InterstitialAdUnitId_Android;
  std::string RewardedAdUnitId_Android;
  std::string BannerAdUnitId;
  std::string MRecAdUnitId;
  svc::AdPosition bannerPosition = svc::AdPosition::Bottom;
  static std::string InterstitialAdUnitId;
  static std::string RewardedAdUnitId;
  int interRequestTime = 0;
  int rewardRequestTime = 0;
  bool isBannerShowing = false;
  bool isMrecShowing = false;
  Rewarded _rewarded;
  bool isMaxInitialized = false;

  void ShowInterstitial();
  void ShowRewardedAd();
  void ShowBanner();
  void HideBanner();
  void ShowMRECBanner();
  void HideMRECBanner();
  void ShowMRECBannerPosition(svc::AdPosition position);
  void RequestInter();
  void RequestVideo();
  bool IsVideoLoaded();
  void SelfDestroy();
  void MuteAudio();

  void InitializeMax();
  void OnInitialized();
  void LoadInterstitial();
  void LoadRewardedAd();
  void ShowMaxInterstitial();

  // The rewarded-ad request every requester makes: stores `reward` as the pending callback
  // and asks the dispatcher, or the ad-network client directly when the mediation service
  // is switched off on the device. The callback runs once, when the reward is earned.
  static void RequestRewarded(Rewarded reward);

  ThreadDispatcher* dispatcher() const { return dispatcher_.get(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnHide() override;
  void OnDestroyed() override;

 private:
  eng::Routine StartUpSequence();
  eng::Routine LoadAfterRealSeconds(float seconds, bool interstitial);
  void StopEverything();
  void SetUpInterstitials();
  void SetUpBanner();
  void SetUpMrec();
  void SetUpRewarded();
  void OnInterstitialFailed();
  void OnInterstitialHidden();
  void OnRewardedLoadFailed();
  void OnRewardedReceived();
  void QueueOnMain(std::function<void(AdsManager&)> action);

  eng::Handle<ThreadDispatcher> dispatcher_;
  eng::Connection pauseConnection_;
  eng::Connection gateConnection_;  // starts the start-up once the player has answered
  std::vector<eng::Connection> connections_;
};
