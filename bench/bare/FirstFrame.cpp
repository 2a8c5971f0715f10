// A bare SDL program: the yardstick of the player's cold start (bench_process). It starts SDL's
// video with the hints the player's offscreen drawing uses, makes the window and the software
// renderer, clears and presents once, and exits. It links SDL alone, so the difference to the
// player is the player's own start-up: its libraries, fonts, engine, first scene and first draw.
#include <SDL.h>

#include <cstdlib>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 1080, 1920, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!r) return 1;
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  std::_Exit(0);  // the time to the first frame is what counts, not the tidy-up
}
