#pragma once
// The device ad flags, written by the device check and obeyed by every ad component.
#include "engine/core/Engine.h"

namespace ad_flags {

inline bool Set(const char* key) {
  auto* e = eng::Engine::Current();
  return e && e->settings().GetInt(key, 0) == 1;
}
// The ad-network client is not used at all.
inline bool AdsStop() { return Set("AdsStop"); }
// The mediation service is not used.
inline bool MaxAdStop() { return Set("MaxAdStop"); }
// No interstitial, app-open or large-banner ad.
inline bool NoAds() { return Set("NoAds"); }
// "MaxAdStop" read as the requesters read it: any nonzero value.
inline bool MaxAdStopNonzero() {
  auto* e = eng::Engine::Current();
  return e && e->settings().GetInt("MaxAdStop", 0) != 0;
}

}  // namespace ad_flags
