/*
 * Uses the stored callback as the sign that a form is up, pausing the game and covering the ads
 * from Show until Choose.
 */
#include "services/consent/ConsentScreen.h"

#include "engine/core/Engine.h"
#include "services/ads/AdScreen.h"

namespace svc {

bool ConsentScreen::Show(std::function<void(bool consented)> onChoice) {
  if (showing() || !onChoice) return false;
  onChoice_ = std::move(onChoice);
  pause_ = engine_.pauses().Take("consent form");
  ads_.ScreenOver(true);
  ++shown_;
  return true;
}

void ConsentScreen::Choose(bool consent) {
  if (!showing()) return;
  // Everything is released before the callback runs, so it may show another form.
  auto done = std::move(onChoice_);
  onChoice_ = nullptr;
  pause_.Release();
  ads_.ScreenOver(false);
  done(consent);
}

}  // namespace svc
