/*
 * Draws the consent form and passes a press on one of its two buttons to the consent screen as the
 * answer.
 */
#include "player/ConsentOverlay.h"

namespace player {

ConsentOverlay::ConsentOverlay(svc::ConsentScreen& screen) : screen_(screen), dialog_(MakeConsentDialog()) {
  // The order matters: RefuseButton reads rectangle 0 and ConsentButton rectangle 1.
  dialog_->buttons = {"Do not consent", "Consent"};
}

void ConsentOverlay::Paint(Painter& painter) {
  dialog_->shown = true;
  dialog_->Paint(painter);
}

bool ConsentOverlay::Press(eng::Vec2 logical) {
  if (!visible()) return false;
  if (RefuseButton().Contains(logical)) screen_.Choose(false);
  else if (ConsentButton().Contains(logical)) screen_.Choose(true);
  return true;  // the form is modal
}

}  // namespace player
