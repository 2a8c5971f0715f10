#pragma once
// The ad-network client's wrapper: one banner, one interstitial and one rewarded ad of the
// ad network, each kept loaded in the background and shown on request, with every paid
// impression reported. It is the fallback behind the mediation service and lives for the
// whole run on the first scene's ad object, beside the app-open ad.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/ads/AdmobImpressionData.h"
#include "services/ads/AdNetworkClient.h"

class AppOpen_Code;

class AdmobIntilization : public eng::Component {
 public:
  enum class AdPosition { Top = 0, Bottom = 1 };

  static std::shared_ptr<svc::NetworkBannerView> bannerView;
  static std::shared_ptr<svc::NetworkInterstitialAd> interstitial;
  static std::shared_ptr<svc::NetworkRewardedAd> rewardedAd;
  bool isTestIdOn = false;
  // The ad network's published sample identifiers.
  std::string test_bannerID = "ca-app-pub-3940256099942544/6300978111";
  std::string test_interstitialID = "ca-app-pub-3940256099942544/1033173712";
  std::string test_rewardID = "ca-app-pub-3940256099942544/5224354917";
  // Production identifiers: the scene sets them.
  std::string bannerID = "ca-app-pub-3940256099942544/6300978111";
  std::string interstitialID = "ca-app-pub-3940256099942544/1033173712";
  std::string rewardID = "ca-app-pub-3940256099942544/5224354917";
  AdPosition adPosition = AdPosition::Bottom;
  static eng::Handle<AdmobIntilization> _instance;
  bool isPausedDuetoAd = false;
  eng::Handle<AppOpen_Code> _appOpen;

  void InitializeAdmob();
  void RequestBanner();
  void bannerShow();
  void bannerHide();
  void BannerTop();
  void BannerBottom();
  void RequestInterstitial();
  bool HasAdmobInterstialAvaible();
  void ShowInterstialAd();
  void RequesRewardAd();
  bool HasRewardedAvaiable();
  void ShowRewardAd();
  void giveReward();
  void DelayRequest();
  void paidEvent(const svc::AdValue& adValue, const AdmobImpressionData& data);

  void HandleInitCompleteAction(const svc::InitStatus& status);
  void OnAppStateChanged(svc::AppState state);

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  svc::AdNetworkClient& client();
  bool registered() const { return _instance.get() == this; }
  bool subscribedToAppState_ = false;
};
