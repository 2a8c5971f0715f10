/*
 * Fills one table of SDL_ttf function pointers for callers to go through. The web build takes the
 * addresses at link time; elsewhere Load opens the shared library and looks them up by name. Get
 * runs Load once.
 */
#include "player/TtfLibrary.h"

#include "player/LoadedLibrary.h"

namespace player {

namespace {

#ifdef __EMSCRIPTEN__
const TtfLibrary* Load(std::string&) {
  // Filled by position, so the order must match the fields in TtfLibrary.h: FontHeight, FontAscent
  // and FontLineSkip share a signature, and swapping them would still compile.
  static const TtfLibrary linked{&TTF_Init,           &TTF_WasInit,           &TTF_Quit,
                                 &TTF_OpenFontRW,     &TTF_CloseFont,         &TTF_SetFontStyle,
                                 &TTF_SetFontWrappedAlign, &TTF_GlyphIsProvided32, &TTF_FontHeight,
                                 &TTF_FontAscent,     &TTF_FontLineSkip,      &TTF_SizeUTF8,
                                 &TTF_RenderUTF8_Blended, &TTF_RenderUTF8_Blended_Wrapped};
  return &linked;
}
#else
const TtfLibrary* Load(std::string& error) {
  LoadedLibrary so("libSDL2_ttf-2.0.so.0", "SDL_ttf", error);
  static TtfLibrary lib;
  so.Find(lib.Init, "TTF_Init");
  so.Find(lib.WasInit, "TTF_WasInit");
  so.Find(lib.Quit, "TTF_Quit");
  so.Find(lib.OpenFontRW, "TTF_OpenFontRW");
  so.Find(lib.CloseFont, "TTF_CloseFont");
  so.Find(lib.SetFontStyle, "TTF_SetFontStyle");
  so.Find(lib.SetFontWrappedAlign, "TTF_SetFontWrappedAlign");
  so.Find(lib.GlyphIsProvided32, "TTF_GlyphIsProvided32");
  so.Find(lib.FontHeight, "TTF_FontHeight");
  so.Find(lib.FontAscent, "TTF_FontAscent");
  so.Find(lib.FontLineSkip, "TTF_FontLineSkip");
  so.Find(lib.SizeUTF8, "TTF_SizeUTF8");
  so.Find(lib.RenderUTF8_Blended, "TTF_RenderUTF8_Blended");
  so.Find(lib.RenderUTF8_Blended_Wrapped, "TTF_RenderUTF8_Blended_Wrapped");
  return so.complete() ? &lib : nullptr;  // the handle stays open: the library lives with the process
}
#endif

}  // namespace

const TtfLibrary* TtfLibrary::Get(std::string* error) {
  static std::string why;
  // Runs once, after `why` exists for Load to write to. A failure is kept too: later calls return
  // nullptr with the same reason and do not try again.
  static const TtfLibrary* lib = Load(why);
  if (!lib && error) *error = why;
  return lib;
}

}  // namespace player
