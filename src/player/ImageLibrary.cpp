#include "player/ImageLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

#include <type_traits>
#endif

namespace player {

namespace {

#ifdef __EMSCRIPTEN__
const ImageLibrary* Load(std::string&) {
  static const ImageLibrary linked{&IMG_SavePNG, &IMG_SavePNG_RW};
  return &linked;
}
#else
const ImageLibrary* Load(std::string& error) {
  void* handle = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = why ? why : "libSDL2_image-2.0.so.0 cannot be loaded";
    return nullptr;
  }
  static ImageLibrary lib;
  bool complete = true;
  auto find = [&](auto& fn, const char* name) {
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
    if (!fn) {
      complete = false;
      error = std::string("SDL_image has no ") + name;
    }
  };
  find(lib.SavePNG, "IMG_SavePNG");
  find(lib.SavePNG_RW, "IMG_SavePNG_RW");
  return complete ? &lib : nullptr;  // the handle stays open: the library lives with the process
}
#endif

}  // namespace

const ImageLibrary* ImageLibrary::Get(std::string* error) {
  static std::string why;
  static const ImageLibrary* lib = Load(why);
  if (!lib && error) *error = why;
  return lib;
}

}  // namespace player
