#pragma once
// Pauses game time while the window is unfocused or minimised, or the app is in the
// background, and resumes it afterwards. Each of the three takes its own pause hold, so a
// pause that anything else holds (the consent form, a full-screen ad, a panel) outlasts a
// return of focus, and the game's own time scale is never touched.
#include "engine/core/PauseHolds.h"

namespace player {

class FocusPause {
 public:
  void SetFocused(bool focused, eng::PauseHolds& holds) {
    focused_ = focused;
    Hold(unfocused_, !focused, "window out of focus", holds);
  }
  void SetMinimized(bool minimized, eng::PauseHolds& holds) {
    minimized_ = minimized;
    Hold(minimizedHold_, minimized, "window minimised", holds);
  }
  void SetBackground(bool background, eng::PauseHolds& holds) {
    background_ = background;
    Hold(backgroundHold_, background, "app in the background", holds);
  }
  bool paused() const { return !focused_ || minimized_ || background_; }
  bool focused() const { return focused_; }
  bool minimized() const { return minimized_; }
  bool background() const { return background_; }

 private:
  static void Hold(eng::PauseHold& hold, bool want, const char* why, eng::PauseHolds& holds) {
    if (want && !hold.held())
      hold = holds.Take(why);
    else if (!want)
      hold.Release();
  }
  bool focused_ = true;
  bool minimized_ = false;
  bool background_ = false;
  eng::PauseHold unfocused_, minimizedHold_, backgroundHold_;
};

}  // namespace player
