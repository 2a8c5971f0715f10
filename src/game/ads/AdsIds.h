#pragma once
// The device check of the first scene: classifies the device by its memory and writes the
// device ad flags ("NoAds", "AdsStop", "MaxAdStop") that every ad component obeys. The
// flags are only ever set, never cleared, so a device once found weak stays without ads.
#include <vector>

#include "engine/core/Component.h"

class AdsIds : public eng::Component {
 public:
  // At most this much memory: no ads at all and the objects of `gb` switched off.
  static constexpr int kNoAdsMemoryMB = 1536;
  // At most this much memory: no mediation service.
  static constexpr int kNoMediationMemoryMB = 2050;

  static eng::Handle<AdsIds> instance;
  std::vector<eng::Handle<eng::Object>> gb;  // switched off on the weakest devices

 protected:
  void OnCreate() override;
};
