/*
 * Compares the device's memory with two limits, stores the resulting flags in the settings, then
 * keeps one surviving instance across scene loads.
 */
#include "game/ads/AdsIds.h"

#include "engine/core/Engine.h"

eng::Handle<AdsIds> AdsIds::instance;

void AdsIds::OnCreate() {
  auto& settings = engine().settings();
  const int memory = engine().platform().systemMemoryMB;
  if (memory <= kNoAdsMemoryMB) {
    settings.SetInt("NoAds", 1);
    settings.SetInt("AdsStop", 1);
    settings.SetInt("MaxAdStop", 1);
    for (auto& o : gb)
      if (auto* object = o.get()) object->SetActive(false);
  }
  // 2000 MB passes the first limit and sets just this flag.
  if (memory <= kNoMediationMemoryMB) settings.SetInt("MaxAdStop", 1);
  if (!instance) {
    instance = this;
  } else if (instance.get() != this) {
    engine().Destroy(object());
    return;
  }
  engine().KeepAcrossLoads(object());
  engine().log().SetEnabled(false);
}
