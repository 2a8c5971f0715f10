#include "scenes/HudAdAsk.h"

#include <utility>

#include "game/ads/AdsManager.h"
#include "services/CatchAll.h"
#include "services/ServiceHub.h"

namespace scenes {

AdAsk AskForAd(eng::Engine& engine, bool asks, const std::function<void()>& press) {
  auto* ads = AdsManager::instance.get();
  // Every request stores its reward on the dispatcher; an empty slot after the press means
  // none was made. A reward still pending from before is put back untouched.
  AdsManager::Rewarded earlier;
  if (ads) earlier = std::exchange(ads->_rewarded, nullptr);
  press();
  ads = AdsManager::instance.get();
  if (ads) {
    asks = static_cast<bool>(ads->_rewarded);
    if (!asks) ads->_rewarded = std::move(earlier);
  }
  if (!asks) return AdAsk::NotAsked;
  bool showing = false;
  svc::CatchAll([&] { showing = svc::ServiceHub::Of(engine).screen().fullScreenShowing(); });
  return showing ? AdAsk::Showing : AdAsk::NoneAvailable;
}

}  // namespace scenes
