// The fonts open from the bytes of their files: a file that is no font is a clear error
// naming it, and what opens draws as the file would.
#include "player/FontLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "player/CommandLine.h"
#include "support/Harness.h"

namespace {

struct BadFont {
  const char* name;
  const char* bytes;  // nullptr: a folder of that name
  const char* said;
};

class FontLibraryBadFile : public testing::TestWithParam<BadFont> {};

TEST_P(FontLibraryBadFile, IsAClearErrorNamingTheFile) {
  testing_support::TempDir dir;
  const BadFont& bad = GetParam();
  const auto path = dir.path() / bad.name;
  if (bad.bytes)
    testing_support::WriteFile(path, bad.bytes);
  else
    std::filesystem::create_directory(path);
  player::PlayerOptions defaults;
  for (bool asEmoji : {false, true}) {
    std::string error;
    auto fonts = asEmoji ? player::FontLibrary::Open(defaults.fontPath, path.string(), error)
                         : player::FontLibrary::Open(path.string(), defaults.emojiFontPath, error);
    EXPECT_FALSE(fonts);
    EXPECT_NE(error.find(std::string(bad.name) + "'"), std::string::npos) << error;
    EXPECT_NE(error.find(bad.said), std::string::npos) << error;
    EXPECT_NE(error.find(asEmoji ? "emoji font" : "text font"), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, FontLibraryBadFile,
                         testing::Values(BadFont{"empty.ttf", "", "empty"},
                                         BadFont{"notes.ttf", "these are not the glyphs you want", "cannot open"},
                                         BadFont{"folder.ttf", nullptr, "is missing"}));

TEST(FontLibrary, SizesOpenFromTheMappedFileAndOutliveNothing) {
  player::PlayerOptions defaults;
  std::string error;
  auto fonts = player::FontLibrary::Open(defaults.fontPath, defaults.emojiFontPath, error);
  ASSERT_TRUE(fonts) << error;
  // Every size reads the same bytes; a glyph far into the file comes out whole.
  for (int size : {8, 48, 170}) {
    TTF_Font* f = fonts->Text(size, size == 170);
    ASSERT_TRUE(f) << size;
    int w = 0, h = 0;
    ASSERT_EQ(TTF_SizeUTF8(f, "Outwit \xE2\x82\xAC", &w, &h), 0);
    EXPECT_GT(w, size) << size;
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, "g\xE2\x82\xAC", SDL_Color{0, 0, 0, 255});
    ASSERT_TRUE(s) << TTF_GetError();
    EXPECT_GE(s->h, size) << size;
    SDL_FreeSurface(s);
  }
  EXPECT_EQ(fonts->Text(48, false), fonts->Text(48, false));
  EXPECT_NE(TTF_GlyphIsProvided32(fonts->Emoji(), 0x1F9E0), 0);  // the brain of the age gate
}

}  // namespace
