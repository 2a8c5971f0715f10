#pragma once
// The ad-network client: initialisation, the app's foreground/background notifications,
// banner views (standard and medium-rectangle size), interstitial, rewarded and app-open
// ads with their load, show, close and paid events. Shaped by what the game calls.
//
// Threads: the initialisation completion may arrive on another thread; everything else
// (load completions, paid, opened, closed, reward earned, app state) on the main thread.
// Every call may throw; callers wrap it in svc::CatchAll.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "services/ads/AdTypes.h"

namespace svc {

class NetworkBannerView {
 public:
  virtual ~NetworkBannerView() = default;
  virtual void LoadAd() = 0;  // the view shows itself once its ad has loaded, unless hidden
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void SetPosition(AdPosition position) = 0;
  virtual void Destroy() = 0;
  virtual bool loaded() const = 0;
  virtual bool hidden() const = 0;

  std::function<void()> OnBannerAdLoaded;
  std::function<void(const AdError&)> OnBannerAdLoadFailed;
  std::function<void(const AdValue&)> OnAdPaid;
  std::function<void()> OnAdFullScreenContentOpened;  // the player opened the ad
};

class NetworkFullScreenAd {
 public:
  virtual ~NetworkFullScreenAd() = default;
  virtual bool CanShowAd() const = 0;
  virtual void Destroy() = 0;

  std::function<void(const AdValue&)> OnAdPaid;
  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const AdError&)> OnAdFullScreenContentFailed;
};

class NetworkInterstitialAd : public NetworkFullScreenAd {
 public:
  virtual void Show() = 0;
};

class NetworkRewardedAd : public NetworkFullScreenAd {
 public:
  // `onEarned` runs when the player has watched the ad to its end.
  virtual void Show(std::function<void(const Reward&)> onEarned) = 0;
};

class NetworkAppOpenAd : public NetworkFullScreenAd {
 public:
  virtual void Show() = 0;
};

template <class Ad>
using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

class AdNetworkClient {
 public:
  virtual ~AdNetworkClient() = default;
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  virtual void Initialize(std::function<void(const InitStatus&)> onComplete) = 0;
  // One listener for the app's foreground/background changes; empty to unsubscribe.
  virtual void SetAppStateListener(std::function<void(AppState)> listener) = 0;
  virtual std::shared_ptr<NetworkBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                              AdPosition position) = 0;
  virtual void LoadInterstitial(const std::string& adUnitId, LoadCallback<NetworkInterstitialAd> done) = 0;
  virtual void LoadRewarded(const std::string& adUnitId, LoadCallback<NetworkRewardedAd> done) = 0;
  virtual void LoadAppOpen(const std::string& adUnitId, LoadCallback<NetworkAppOpenAd> done) = 0;
};

}  // namespace svc
