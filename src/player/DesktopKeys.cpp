/*
 * Translates desktop key presses into an outcome for the caller and moves the window between
 * windowed and fullscreen. Handle only flips the stored preference; FollowWindowMode, called each
 * frame, sees the difference and switches the window.
 */
#include "player/DesktopKeys.h"

#include <string>

#include "engine/core/Log.h"
#include "game/framework/Preferences.h"

namespace player {

DesktopKeys::Outcome DesktopKeys::Handle(const SDL_Event& event, OverlayList& overlays) {
  if (event.type != SDL_KEYDOWN || event.key.repeat) return Outcome::NotOurs;
  const SDL_Keycode key = event.key.keysym.sym;
  const Uint16 mod = event.key.keysym.mod;
  const bool alt = (mod & KMOD_ALT) != 0, ctrl = (mod & KMOD_CTRL) != 0;
  if (key == SDLK_q && ctrl && !alt) return Outcome::Quit;
  if (key == SDLK_ESCAPE && !alt && !ctrl) return overlays.Escape() ? Outcome::Used : Outcome::NotOurs;
  const bool altEnter = alt && !ctrl && (key == SDLK_RETURN || key == SDLK_KP_ENTER);
  if ((key == SDLK_F11 && !alt && !ctrl) || altEnter) {
    Preferences::SetFullscreenState(Preferences::FullscreenState() == 0 ? 1 : 0);
    return Outcome::Used;
  }
  return Outcome::NotOurs;
}

void DesktopKeys::FollowWindowMode(SDL_Window* window) {
  const int wanted = Preferences::FullscreenState() != 0 ? 1 : 0;
  if (!window || wanted == shown_) return;
  // Recorded before the attempt, so a switch that fails is logged once and not tried again every
  // frame; the next attempt comes when the preference changes.
  shown_ = wanted;
  // The desktop's own resolution: no mode switch, the letterbox fits the game to it.
  if (SDL_SetWindowFullscreen(window, wanted ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    eng::Debug::LogWarning(std::string("the window mode could not be changed: ") + SDL_GetError());
}

}  // namespace player
