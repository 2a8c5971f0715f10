#pragma once
// Pauses game time while the window is unfocused or minimised, or the app is in the
// background, and resumes it afterwards.
// The time scale the game had is remembered and put back, so a pause the game set itself
// (time scale 0) survives; a scale the game set while we held the pause is kept.
#include "engine/core/Time.h"

namespace player {

class FocusPause {
 public:
  void SetFocused(bool focused, eng::Time& time) { focused_ = focused; Apply(time); }
  void SetMinimized(bool minimized, eng::Time& time) { minimized_ = minimized; Apply(time); }
  void SetBackground(bool background, eng::Time& time) { background_ = background; Apply(time); }
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }
  bool minimized() const { return minimized_; }
  bool background() const { return background_; }

 private:
  void Apply(eng::Time& time) {
    bool want = !focused_ || minimized_ || background_;
    if (want == paused_) return;
    paused_ = want;
    if (paused_) {
      saved_ = time.timeScale;
      time.timeScale = 0;
    } else if (time.timeScale == 0) {
      time.timeScale = saved_;
    }
  }
  bool focused_ = true;
  bool minimized_ = false;
  bool background_ = false;
  bool paused_ = false;
  float saved_ = 1;
};

}  // namespace player
