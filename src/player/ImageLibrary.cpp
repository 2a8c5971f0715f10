/*
 * Provides SDL_image's PNG writers as a table of function pointers, taken from the linked library
 * on the web and looked up by name elsewhere.
 */
#include "player/ImageLibrary.h"

#include "player/LoadedLibrary.h"

namespace player {

namespace {

#ifdef __EMSCRIPTEN__
const ImageLibrary* Load(std::string&) {
  static const ImageLibrary linked{&IMG_SavePNG, &IMG_SavePNG_RW};
  return &linked;
}
#else
const ImageLibrary* Load(std::string& error) {
  LoadedLibrary so("libSDL2_image-2.0.so.0", "SDL_image", error);
  static ImageLibrary lib;
  so.Find(lib.SavePNG, "IMG_SavePNG");
  so.Find(lib.SavePNG_RW, "IMG_SavePNG_RW");
  return so.complete() ? &lib : nullptr;  // the handle stays open: the library lives with the process
}
#endif

}  // namespace

const ImageLibrary* ImageLibrary::Get(std::string* error) {
  // Both statics are set once, so a failed load is not retried; `why` keeps its reason for later
  // callers.
  static std::string why;
  static const ImageLibrary* lib = Load(why);
  if (!lib && error) *error = why;
  return lib;
}

}  // namespace player
