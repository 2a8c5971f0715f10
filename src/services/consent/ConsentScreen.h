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

class AdScreen;

class ConsentScreen {
 public:
  // `ads`: the ad screen, whose banners the form covers while it shows.
  ConsentScreen(eng::Engine& engine, AdScreen& ads) : engine_(engine), ads_(ads) {}
  bool showing() const { return onChoice_ != nullptr; }
  // False when a form already shows.
  bool Show(std::function<void(bool consented)> onChoice);
  // The player's choice; the dialog goes. Nothing when no dialog shows.
  void Choose(bool consent);
  int shownCount() const { return shown_; }

 private:
  eng::Engine& engine_;
  AdScreen& ads_;
  std::function<void(bool)> onChoice_;
  eng::PauseHold pause_;
  int shown_ = 0;
};

}  // namespace svc
