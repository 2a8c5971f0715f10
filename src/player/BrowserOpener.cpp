#include "player/BrowserOpener.h"

#include <SDL.h>

namespace player {

bool OpenInBrowser(const std::string& url, std::string& error) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  const char* reason = SDL_GetError();
  error = reason && *reason ? reason : "the system has no handler for web addresses";
  return false;
}

}  // namespace player
