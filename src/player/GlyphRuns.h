#pragma once
// Text drawn glyph run by glyph run: what the text font lacks (emoji, mostly) comes from the
// emoji font, scaled to the text's size and standing on its baseline, so no label shows an
// empty box. Text the text font covers alone is drawn by SDL_ttf's own wrapped rendering,
// unchanged.
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <vector>

namespace player {

// A piece of text drawn by one font: a run of the text font, or one emoji (with what joins
// or modifies it) from the emoji font.
struct GlyphRun {
  std::string utf8;
  bool emoji = false;
  bool space = false;      // a run of spaces: where lines may break
  bool lineBreak = false;  // a '\n'
};

// Splits `utf8` into runs for `text` (any font works for the emoji side: it is only asked
// whether it has a glyph). Bytes that are not UTF-8 stay in text runs, as SDL_ttf shows them.
std::vector<GlyphRun> SplitGlyphRuns(const std::string& utf8, TTF_Font* text, TTF_Font* emoji);

// Like TTF_RenderUTF8_Blended_Wrapped(text, ...) with TTF_SetFontWrappedAlign(`align`), with
// the fallback above; `emoji` may be null (then this is exactly SDL_ttf's rendering). The
// caller frees the surface; null when nothing could be drawn.
SDL_Surface* RenderTextWithFallback(TTF_Font* text, TTF_Font* emoji, const std::string& utf8, SDL_Color color,
                                    int wrapWidth, int align);

// The part of an ARGB8888 surface with ink in it (alpha above 0), grown by `margin` pixels on
// each side within the surface; empty when it has none. A wrapped text's surface is as wide
// as its wrap width ("Exit" is 608 x 56), most of it transparent: only this part needs a
// texture. The margin keeps a filtered copy's edge texels as they were.
SDL_Rect InkBounds(const SDL_Surface* argb, int margin);

}  // namespace player
