#include "player/TtfLibrary.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>

#include <type_traits>
#endif

namespace player {

namespace {

#ifdef __EMSCRIPTEN__
const TtfLibrary* Load(std::string&) {
  static const TtfLibrary linked{&TTF_Init,           &TTF_WasInit,           &TTF_Quit,
                                 &TTF_OpenFontRW,     &TTF_CloseFont,         &TTF_SetFontStyle,
                                 &TTF_SetFontWrappedAlign, &TTF_GlyphIsProvided32, &TTF_FontHeight,
                                 &TTF_FontAscent,     &TTF_FontLineSkip,      &TTF_SizeUTF8,
                                 &TTF_RenderUTF8_Blended, &TTF_RenderUTF8_Blended_Wrapped};
  return &linked;
}
#else
const TtfLibrary* Load(std::string& error) {
  void* handle = dlopen("libSDL2_ttf-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    error = why ? why : "libSDL2_ttf-2.0.so.0 cannot be loaded";
    return nullptr;
  }
  static TtfLibrary lib;
  bool complete = true;
  auto find = [&](auto& fn, const char* name) {
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
    if (!fn) {
      complete = false;
      error = std::string("SDL_ttf has no ") + name;
    }
  };
  find(lib.Init, "TTF_Init");
  find(lib.WasInit, "TTF_WasInit");
  find(lib.Quit, "TTF_Quit");
  find(lib.OpenFontRW, "TTF_OpenFontRW");
  find(lib.CloseFont, "TTF_CloseFont");
  find(lib.SetFontStyle, "TTF_SetFontStyle");
  find(lib.SetFontWrappedAlign, "TTF_SetFontWrappedAlign");
  find(lib.GlyphIsProvided32, "TTF_GlyphIsProvided32");
  find(lib.FontHeight, "TTF_FontHeight");
  find(lib.FontAscent, "TTF_FontAscent");
  find(lib.FontLineSkip, "TTF_FontLineSkip");
  find(lib.SizeUTF8, "TTF_SizeUTF8");
  find(lib.RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
  find(lib.RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped");
  return complete ? &lib : nullptr;  // the handle stays open: the library lives with the process
}
#endif

}  // namespace

const TtfLibrary* TtfLibrary::Get(std::string* error) {
  static std::string why;
  static const TtfLibrary* lib = Load(why);
  if (!lib && error) *error = why;
  return lib;
}

}  // namespace player
