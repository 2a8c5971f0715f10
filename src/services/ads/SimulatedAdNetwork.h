#pragma once
// The ad network as a stand-in that behaves like the real client: loads take time and can
// fail (by the profile), shown ads cover the screen until the player closes them, rewarded
// ads pay when watched to the end, paid events carry revenue in micros, and the
// initialisation completion arrives on the service worker thread.
#include <memory>

#include "services/ServiceProfile.h"
#include "services/ads/AdNetworkClient.h"
#include "services/ads/AdScreen.h"

namespace svc {

class ServiceHub;

class SimulatedAdNetwork : public AdNetworkClient {
 public:
  static constexpr const char* kService = "ad-network";

  SimulatedAdNetwork(ServiceHub& hub, const ServiceProfile& profile);
  ~SimulatedAdNetwork() override;

  void SetiOSAppPauseOnBackground(bool pause) override;
  void Initialize(std::function<void(const InitStatus&)> onComplete) override;
  void SetAppStateListener(std::function<void(AppState)> listener) override;
  std::shared_ptr<NetworkBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                      AdPosition position) override;
  void LoadInterstitial(const std::string& adUnitId, LoadCallback<NetworkInterstitialAd> done) override;
  void LoadRewarded(const std::string& adUnitId, LoadCallback<NetworkRewardedAd> done) override;
  void LoadAppOpen(const std::string& adUnitId, LoadCallback<NetworkAppOpenAd> done) override;

  // --- used by the simulated ads ---
  ServiceHub& hub() { return hub_; }
  const ServiceProfile& profile() const { return profile_; }
  ServiceDice& dice() { return dice_; }
  std::weak_ptr<bool> alive() const { return alive_; }
  void Check(const char* operation) const;

 private:
  template <class Ad, class Sim>
  void Load(const char* format, const std::string& adUnitId, LoadCallback<Ad> done);
  // The app is in the background while a full-screen ad covers it, the window is unfocused
  // or the app is paused; listeners hear only real changes.
  enum Away : unsigned { kCoveredByAd = 1, kPaused = 4 };
  void SetAway(Away reason, bool away);
  void AppStateChanged(AppState state);

  ServiceHub& hub_;
  const ServiceProfile& profile_;
  ServiceDice dice_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::function<void(AppState)> appState_;
  eng::Connection foreground_;
  eng::Connection platformPause_;
  unsigned away_ = 0;
};

}  // namespace svc
