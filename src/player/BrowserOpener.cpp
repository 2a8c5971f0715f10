#include "player/BrowserOpener.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace player {

namespace {

#if defined(__linux__) || defined(__FreeBSD__)
// SDL hands the address to xdg-open in a grandchild process, so a missing handler never
// comes back as SDL's error: look for it first.
bool HandlerOnPath() {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  while (!dirs.empty()) {
    auto colon = dirs.find(':');
    std::filesystem::path candidate = std::filesystem::path(dirs.substr(0, colon)) / "xdg-open";
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return true;
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  return false;
}
#else
bool HandlerOnPath() { return true; }
#endif

}  // namespace

bool OpenInBrowser(const std::string& url, std::string& error) {
  if (!HandlerOnPath()) {
    error = "no xdg-open on PATH to hand web addresses to";
    return false;
  }
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  const char* reason = SDL_GetError();
  error = reason && *reason ? reason : "the system has no handler for web addresses";
  return false;
}

}  // namespace player
