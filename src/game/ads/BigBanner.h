#pragma once
// The large banner (medium-rectangle size): served by the mediation service's MREC when
// that one is loaded, by an ad-network banner view otherwise. The view is created once at
// start-up, loaded and kept hidden; scenes show and hide it.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/ads/AdmobImpressionData.h"
#include "services/ads/AdNetworkClient.h"

class BigBanner : public eng::Component {
 public:
  svc::AdPosition adsPosition = svc::AdPosition::Center;
  static eng::Handle<BigBanner> instance;
  static std::shared_ptr<svc::NetworkBannerView> bannerView;
  // The ad network's published sample banner identifier.
  std::string test_bannerID = "ca-app-pub-3940256099942544/6300978111";
  std::string bannerID = "ca-app-pub-3940256099942544/6300978111";  // the scene sets it

  void RequestBanner();
  void toSenRquest() { RequestBanner(); }
  void bannerBigBannerShow();
  void bannerBigBannerHide();
  void paidEvent(const svc::AdValue& adValue, const AdmobImpressionData& data);

 protected:
  void OnCreate() override;
  void OnDestroyed() override;
};
