#include "player/DataFolder.h"

#include <SDL.h>

#include <cstdlib>

namespace player {

DataFolderResult ResolveDataFolder(const std::string& overrideDir) {
  DataFolderResult out;
  std::error_code ec;
  if (!overrideDir.empty()) {
    std::filesystem::create_directories(overrideDir, ec);
    if (ec) {
      out.error = "cannot create the data folder '" + overrideDir + "': " + ec.message();
      return out;
    }
    out.path = std::filesystem::absolute(overrideDir, ec);
    if (ec) out.path = overrideDir;
    return out;
  }
  // The XDG rules: a value that is not an absolute path is ignored (~/.local/share is used).
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg != '/') unsetenv("XDG_DATA_HOME");
  char* pref = SDL_GetPrefPath("Outwit", "outwit");
  if (!pref) {
    out.error = std::string("cannot find a user data folder: ") + SDL_GetError();
    return out;
  }
  out.path = pref;
  SDL_free(pref);
  return out;
}

}  // namespace player
