#pragma once
// The ad-mediation client: initialisation with an SDK key; interstitial, rewarded, banner
// and medium-rectangle (MREC) ads with their load, show and revenue events; mute. Events
// are signals the game connects to. Shaped by what the game calls.
//
// Threads: load failures, display failures and closes (hidden) may arrive on another
// thread; initialisation, loads, revenue and rewards on the main thread. Every call may
// throw; callers wrap it in svc::CatchAll.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "services/ads/AdTypes.h"

namespace svc {

struct MediationAdEvents {
  eng::Signal<const std::string&, const MediationAdInfo&> loaded;
  eng::Signal<const std::string&, const MediationErrorInfo&> loadFailed;
  eng::Signal<const std::string&, const MediationErrorInfo&, const MediationAdInfo&> displayFailed;
  eng::Signal<const std::string&, const MediationAdInfo&> hidden;
  eng::Signal<const std::string&, const MediationAdInfo&> revenuePaid;
  eng::Signal<const std::string&, const MediationReward&, const MediationAdInfo&> receivedReward;  // rewarded only
};

class MediationClient {
 public:
  virtual ~MediationClient() = default;

  eng::Signal<> sdkInitialized;
  MediationAdEvents interstitial, rewarded, banner, mrec;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  virtual void SetMuted(bool muted) = 0;
  virtual bool IsMuted() const = 0;

  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement = {},
                                const std::string& customData = {}) = 0;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {},
                              const std::string& customData = {}) = 0;

  // A created banner loads itself, and reloads every so often, raising loaded or loadFailed each time.
  virtual void CreateBanner(const std::string& adUnitId, AdPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, eng::Color color) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  virtual void CreateMRec(const std::string& adUnitId, AdPosition position) = 0;
  virtual void ShowMRec(const std::string& adUnitId) = 0;
  virtual void HideMRec(const std::string& adUnitId) = 0;
};

}  // namespace svc
