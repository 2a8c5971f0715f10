/*
 * Opens a desktop library with dlopen and looks its functions up with dlsym. A failed open makes
 * every lookup return null, and a single missing function leaves the library incomplete for good.
 */
#include "player/LoadedLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace player {

#ifndef __EMSCRIPTEN__
LoadedLibrary::LoadedLibrary(const char* soname, const char* shownName, std::string& error)
    : shownName_(shownName), error_(error) {
  handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    // dlerror may return null, which a std::string cannot be built from.
    error_ = why ? why : std::string(soname) + " cannot be loaded";
  }
}

void* LoadedLibrary::Symbol(const char* name) {
  if (!handle_) return nullptr;
  void* symbol = dlsym(handle_, name);
  if (!symbol) {
    complete_ = false;
    error_ = std::string(shownName_) + " has no " + name;
  }
  return symbol;
}
#endif

}  // namespace player
