#pragma once
// The desktop's conventions in the window: Ctrl+Q quits (as the window's close does), F11
// and Alt+Enter toggle fullscreen, and the window follows the stored window mode (the
// settings panel's switch writes it too). Escape goes to the dialogs drawn over the game
// first (an ad closes once it may, the consent form ignores it); otherwise it is a key the
// game answers (it closes what is open), fed and recorded like a typed key.
#include <SDL.h>

#include "player/OverlayPainter.h"

namespace player {

class DesktopKeys {
 public:
  enum class Outcome { NotOurs, Used, Quit };
  // What a key event means on the desktop. Repeats of a held key do nothing.
  static Outcome Handle(const SDL_Event& event, OverlayList& overlays);
  // Once a frame: puts the window into the stored mode when it is in the other one.
  void FollowWindowMode(SDL_Window* window);

 private:
  int shown_ = -1;  // the mode last applied: -1 none yet, 0 window, 1 fullscreen
};

}  // namespace player
