#include "services/consent/ConsentScreen.h"

#include "engine/core/Engine.h"

namespace svc {

bool ConsentScreen::Show(std::function<void(bool consented)> onChoice) {
  if (showing() || !onChoice) return false;
  onChoice_ = std::move(onChoice);
  savedTimeScale_ = engine_.time().timeScale;
  engine_.time().timeScale = 0;
  ++shown_;
  return true;
}

void ConsentScreen::Choose(bool consent) {
  if (!showing()) return;
  auto done = std::move(onChoice_);
  onChoice_ = nullptr;
  // Give back the pace the game had, unless it changed it itself meanwhile.
  if (engine_.time().timeScale == 0) engine_.time().timeScale = savedTimeScale_;
  done(consent);
}

}  // namespace svc
