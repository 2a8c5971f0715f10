/*
 * Turns SDL's app life events into pause holds, platform signals, store flushes and memory
 * release. An event it does not know returns false and changes nothing.
 */
#include "player/AppLifecycle.h"

namespace player {

namespace {

void ReleaseMemory(eng::Engine& engine, const std::function<void()>& releaseCaches) {
  if (releaseCaches) releaseCaches();
  engine.platform().lowMemory.Emit();
}

void FlushStores(eng::Engine& engine) {
  engine.settings().Flush();
  engine.sharedPreferences().Flush();
}

}  // namespace

bool HandleAppEvent(const SDL_Event& e, eng::Engine& engine, FocusPause& focus,
                    const std::function<void()>& releaseCaches) {
  eng::PauseHolds& holds = engine.pauses();
  switch (e.type) {
    case SDL_APP_LOWMEMORY:
      ReleaseMemory(engine, releaseCaches);
      return true;
    case SDL_APP_WILLENTERBACKGROUND:
      focus.SetBackground(true, holds);
      return true;
    case SDL_APP_DIDENTERBACKGROUND:
      // Set again here, so the pause holds even if no will-enter event came first.
      focus.SetBackground(true, holds);
      // Raised before the flush, so what listeners store in response is written too.
      engine.platform().applicationPause.Emit(true);
      FlushStores(engine);
      ReleaseMemory(engine, releaseCaches);
      return true;
    // Taken but not acted on: the pause lasts until the app is fully in front.
    case SDL_APP_WILLENTERFOREGROUND:
      return true;
    case SDL_APP_DIDENTERFOREGROUND:
      focus.SetBackground(false, holds);
      engine.platform().applicationPause.Emit(false);
      return true;
    case SDL_APP_TERMINATING:
      FlushStores(engine);
      return true;
    default:
      return false;
  }
}

}  // namespace player
