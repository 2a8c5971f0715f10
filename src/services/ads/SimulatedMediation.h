#pragma once
// The mediation service as a stand-in that behaves like the real client: it initialises
// after a while, loads take time and can fail (by the profile), created banners and MRECs
// load themselves and reload every so often, shown ads cover the screen until the player
// closes them, and load failures, display failures and closes arrive on the service
// worker thread, as the real client may raise them.
#include <map>
#include <memory>
#include <string>

#include "services/ServiceProfile.h"
#include "services/ads/AdScreen.h"
#include "services/ads/MediationClient.h"

namespace svc {

class ServiceHub;

class SimulatedMediation : public MediationClient {
 public:
  static constexpr const char* kService = "mediation";

  SimulatedMediation(ServiceHub& hub, const ServiceProfile& profile);

  void SetSdkKey(const std::string& key) override;
  void InitializeSdk() override;
  bool IsInitialized() const override;
  void SetMuted(bool muted) override;
  bool IsMuted() const override;

  void LoadInterstitial(const std::string& adUnitId) override;
  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;

  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                      const std::string& customData) override;

  void CreateBanner(const std::string& adUnitId, AdPosition position) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, eng::Color color) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  void CreateMRec(const std::string& adUnitId, AdPosition position) override;
  void ShowMRec(const std::string& adUnitId) override;
  void HideMRec(const std::string& adUnitId) override;

 private:
  struct FullScreenState {
    bool loading = false;
    bool ready = false;
    MediationAdInfo info;
  };
  void Check(const char* operation) const;
  void LoadFullScreen(const char* format, const std::string& adUnitId, MediationAdEvents& events,
                      std::map<std::string, FullScreenState>& states);
  void ShowFullScreen(FullScreenKind kind, const std::string& adUnitId, MediationAdEvents& events,
                      std::map<std::string, FullScreenState>& states);
  void CreateStrip(const char* format, const std::string& adUnitId, AdPosition position, AdSize size,
                   MediationAdEvents& events, std::map<std::string, std::shared_ptr<BannerSlot>>& slots);
  // The next refresh of a banner strip, held back while a full-screen screen covers it.
  void RefreshLater(float seconds, std::string format, std::string adUnitId, MediationAdEvents* events,
                    std::weak_ptr<BannerSlot> slot);
  static constexpr float kCoveredRecheckSeconds = 0.5f;
  void LoadStrip(std::string format, std::string adUnitId, MediationAdEvents* events, std::shared_ptr<BannerSlot> slot);
  void SetStripShown(std::map<std::string, std::shared_ptr<BannerSlot>>& slots, const std::string& adUnitId, bool shown);
  MediationAdInfo Info(const std::string& format, const std::string& adUnitId);

  ServiceHub& hub_;
  const ServiceProfile& profile_;
  ServiceDice dice_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool keySet_ = false;
  bool initialized_ = false;
  bool initializing_ = false;
  bool muted_ = false;
  std::map<std::string, FullScreenState> interstitials_, rewardeds_;
  std::map<std::string, std::shared_ptr<BannerSlot>> banners_, mrecs_;
};

}  // namespace svc
