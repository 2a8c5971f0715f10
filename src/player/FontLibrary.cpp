/*
 * Opens the two font files from memory and hands out SDL_ttf fonts by size and weight. Open checks
 * the library and the files, maps them and proves that both fonts load, so callers get a working
 * FontLibrary or an error text. Text then opens further sizes on demand and keeps them; the
 * destructor closes them all, so a returned pointer is only borrowed.
 */
#include "player/FontLibrary.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <tuple>

namespace player {

namespace {

// A font at `pixelSize` from the bytes of its file, which outlive it.
TTF_Font* OpenFromBytes(const TtfLibrary& ttf, const MappedFile& file, int pixelSize) {
  SDL_RWops* bytes = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  // The 1 makes SDL_ttf close the SDL_RWops with the font, also when opening fails.
  return bytes ? ttf.OpenFontRW(bytes, 1, pixelSize) : nullptr;
}

}  // namespace

std::unique_ptr<FontLibrary> FontLibrary::Open(const std::string& textFont, const std::string& emojiFont,
                                               std::string& error) {
  std::string missing;
  const TtfLibrary* ttf = TtfLibrary::Get(&missing);
  if (!ttf) {
    error = "cannot load the font renderer (SDL_ttf): " + missing;
    return nullptr;
  }
  if (!ttf->WasInit() && ttf->Init() != 0) {
    error = std::string("cannot start the font renderer: ") + TTF_GetError();
    return nullptr;
  }
  for (const auto& [what, path] : {std::pair{"text font", textFont}, std::pair{"emoji font", emojiFont}}) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      error = std::string("the ") + what + " '" + path + "' is missing (install fonts-dejavu-core and " +
              "fonts-noto-color-emoji, or pass --font / --emoji-font)";
      return nullptr;
    }
  }
  std::unique_ptr<FontLibrary> lib(new FontLibrary(*ttf));
  for (auto& [what, path, file] : {std::tuple{"text font", &textFont, &lib->textFile_},
                                   std::tuple{"emoji font", &emojiFont, &lib->emojiFile_}}) {
    std::string why;
    *file = MappedFile::Open(*path, why);
    // OpenFromBytes passes the size to SDL as an int, so a larger file is refused here before that
    // cast.
    if (*file && (*file)->size() > static_cast<size_t>(INT_MAX)) {
      file->reset();
      why = "larger than any font";
    }
    if (!*file) {
      error = std::string("cannot read the ") + what + " '" + *path + "': " + why;
      return nullptr;
    }
  }
  if (!lib->Text(48, false)) {
    error = "cannot open the text font '" + textFont + "': " + TTF_GetError();
    return nullptr;
  }
  lib->emoji_ = OpenFromBytes(*ttf, *lib->emojiFile_, kEmojiBitmapSize);
  if (!lib->emoji_) {
    error = "cannot open the emoji font '" + emojiFont + "': " + TTF_GetError();
    return nullptr;
  }
  return lib;
}

FontLibrary::~FontLibrary() {
  // Runs before the members are destroyed, so the mapped bytes are still there while the fonts
  // close.
  for (auto& [key, font] : text_) ttf_->CloseFont(font);
  if (emoji_) ttf_->CloseFont(emoji_);
}

TTF_Font* FontLibrary::Text(int pixelSize, bool bold) {
  // Clamped before the key is made, so sizes 1 and 4 share one entry.
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto key = std::pair{pixelSize, bold};
  if (auto it = text_.find(key); it != text_.end()) return it->second;
  TTF_Font* f = OpenFromBytes(*ttf_, *textFile_, pixelSize);
  // A failure is not cached, so the next call tries again.
  if (!f) return nullptr;
  if (bold) ttf_->SetFontStyle(f, TTF_STYLE_BOLD);
  text_[key] = f;
  return f;
}

}  // namespace player
