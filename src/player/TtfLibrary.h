#pragma once
// SDL_ttf, loaded when the fonts first open rather than at start-up. It and the libraries it
// brings (FreeType, HarfBuzz, GLib, PNG and five more) cost a fresh process about 1.5 ms to map
// and relocate, and the runs that draw no text (headless autoplay, the monkey, replays
// without a screenshot, --events, --version) never need it. (Loading it on a worker while SDL
// opens the video gained nothing measurable: the two contend for the loader and the address
// space.) The web build links it.
#include <SDL_ttf.h>

#include <string>

namespace player {

struct TtfLibrary {
  decltype(&TTF_Init) Init = nullptr;
  decltype(&TTF_WasInit) WasInit = nullptr;
  decltype(&TTF_Quit) Quit = nullptr;
  decltype(&TTF_OpenFontRW) OpenFontRW = nullptr;
  decltype(&TTF_CloseFont) CloseFont = nullptr;
  decltype(&TTF_SetFontStyle) SetFontStyle = nullptr;
  decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
  decltype(&TTF_GlyphIsProvided32) GlyphIsProvided32 = nullptr;
  decltype(&TTF_FontHeight) FontHeight = nullptr;
  decltype(&TTF_FontAscent) FontAscent = nullptr;
  decltype(&TTF_FontLineSkip) FontLineSkip = nullptr;
  decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
  decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
  decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;

  // The library, loaded on the first call and kept for the process; nullptr, with why in
  // `error`, when it cannot be loaded.
  static const TtfLibrary* Get(std::string* error = nullptr);
};

}  // namespace player
