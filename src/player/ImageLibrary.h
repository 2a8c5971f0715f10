#pragma once
// SDL_image, loaded when a picture is first written (a screenshot, the icon) rather than at
// start-up: it brings the PNG, JPEG, TIFF and WebP libraries and theirs, which a fresh process
// would otherwise map and relocate on every start for nothing. The web build links it.
#include <SDL_image.h>

#include <string>

namespace player {

struct ImageLibrary {
  decltype(&IMG_SavePNG) SavePNG = nullptr;
  decltype(&IMG_SavePNG_RW) SavePNG_RW = nullptr;

  // The library, loaded on the first call and kept for the process; nullptr (with why in
  // `error`) when it cannot be loaded.
  static const ImageLibrary* Get(std::string* error = nullptr);
};

}  // namespace player
