#pragma once
// What the consent client has on screen: at most one consent form, a dialog in front of the
// game where the player chooses to consent or not. Game time stands still while it shows
// (its own pause hold, "consent form"), and the player paints it and routes presses to it;
// the autoplayer and tests choose through Choose().
#include <functional>
#include <optional>

#include "engine/core/PauseHolds.h"

namespace eng {
class Engine;
}

namespace svc {

class ConsentScreen {
 public:
  explicit ConsentScreen(eng::Engine& engine) : engine_(engine) {}
  bool showing() const { return onChoice_ != nullptr; }
  // False when a form already shows.
  bool Show(std::function<void(bool consented)> onChoice);
  // The player's choice; the dialog goes. Nothing when no dialog shows.
  void Choose(bool consent);
  int shownCount() const { return shown_; }

 private:
  eng::Engine& engine_;
  std::function<void(bool)> onChoice_;
  eng::PauseHold pause_;
  int shown_ = 0;
};

}  // namespace svc
