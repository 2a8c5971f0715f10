#pragma once
// The two fonts of the game: DejaVu Sans for text (one TTF_Font per pixel size and weight)
// and Noto Color Emoji, a bitmap font that only opens at its native size of 109. Each file is
// mapped once and every size opens from its bytes: a font read through a file handle costs a
// seek and a read for each table and glyph it touches, several milliseconds on a first screen.
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "player/MappedFile.h"
#include "player/TtfLibrary.h"

namespace player {

inline constexpr int kEmojiBitmapSize = 109;

class FontLibrary {
 public:
  // Opens both fonts; nothing and a clear `error` when a file is missing or unreadable.
  static std::unique_ptr<FontLibrary> Open(const std::string& textFont, const std::string& emojiFont,
                                           std::string& error);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Text font at a pixel size (clamped to 4..400); nullptr if it cannot be opened.
  TTF_Font* Text(int pixelSize, bool bold);
  TTF_Font* Emoji() const { return emoji_; }
  // SDL_ttf, loaded: every library that opened has it.
  const TtfLibrary& ttf() const { return *ttf_; }

 private:
  explicit FontLibrary(const TtfLibrary& ttf) : ttf_(&ttf) {}
  const TtfLibrary* ttf_;
  std::unique_ptr<MappedFile> textFile_, emojiFile_;
  TTF_Font* emoji_ = nullptr;
  std::map<std::pair<int, bool>, TTF_Font*> text_;
};

}  // namespace player
