// Emoji in texts: what the text font lacks is drawn from the emoji font, glyph run by glyph
// run, at the text's size and on its baseline, in every label the painter draws; text the
// text font covers is drawn exactly as SDL_ttf draws it.
#include "player/GlyphRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Pixels.h"
#include "player/OffscreenDrawing.h"

namespace {

using test_pixels::PixelAt;
using test_pixels::Rgb;

class GlyphRunsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(drawing_.Open()) << drawing_.error;
    text_ = drawing_.fonts->Text(64, false);
    emoji_ = drawing_.fonts->Emoji();
    ASSERT_TRUE(text_ && emoji_);
  }
  player::OffscreenDrawing drawing_;
  TTF_Font* text_ = nullptr;
  TTF_Font* emoji_ = nullptr;
};

// A strongly coloured pixel: the emoji's, never the black text's nor an empty box's.
bool Colourful(Rgb p, int alpha) {
  return alpha > 128 && std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80;
}

int Alpha(SDL_Surface* s, int x, int y) {
  auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
  return static_cast<int>(reinterpret_cast<Uint32*>(row)[x] >> 24);
}

struct SplitCase {
  const char* name;
  const char* text;
  std::vector<std::string> runs;  // "t:" text, "e:" emoji, "_" spaces, "/" a line break
};

class Split : public GlyphRunsTest, public testing::WithParamInterface<SplitCase> {};

TEST_P(Split, PutsWhatTheTextFontLacksInEmojiRuns) {
  std::vector<std::string> got;
  for (const auto& r : player::SplitGlyphRuns(GetParam().text, text_, emoji_))
    got.push_back(r.lineBreak ? "/" : r.space ? "_" : (r.emoji ? "e:" : "t:") + r.utf8);
  EXPECT_EQ(got, GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Split,
    ::testing::Values(SplitCase{"PlainText", "Help it drive on!", {"t:Help", "_", "t:it", "_", "t:drive", "_", "t:on!"}},
                      SplitCase{"OrangeHint", "Drop the 🍊", {"t:Drop", "_", "t:the", "_", "e:🍊"}},
                      SplitCase{"FalconInAWord", "a🦅b", {"t:a", "e:🦅", "t:b"}},
                      SplitCase{"ExclamationEmoji", "❗", {"e:❗"}},
                      SplitCase{"EmojiPresentationAsked", "⚙️ on", {"e:⚙️", "_", "t:on"}},
                      SplitCase{"JoinedEmojiStayOne", "👩‍🚀!", {"e:👩‍🚀", "t:!"}},
                      SplitCase{"LineBreak", "a\nb", {"t:a", "/", "t:b"}},
                      SplitCase{"BrokenUtf8StaysText", "a\xff" "b", {"t:a\xff" "b"}}),
    [](const testing::TestParamInfo<SplitCase>& p) { return std::string(p.param.name); });

TEST_F(GlyphRunsTest, TextTheFontCoversIsDrawnAsSdlTtfDrawsIt) {
  const SDL_Color black{0, 0, 0, 255};
  TTF_SetFontWrappedAlign(text_, TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* plain = TTF_RenderUTF8_Blended_Wrapped(text_, "Help it drive on!", black, 300);
  SDL_Surface* ours = player::RenderTextWithFallback(text_, emoji_, "Help it drive on!", black, 300, TTF_WRAPPED_ALIGN_CENTER);
  ASSERT_TRUE(plain && ours);
  ASSERT_EQ(plain->w, ours->w);
  ASSERT_EQ(plain->h, ours->h);
  for (int y = 0; y < plain->h; ++y)
    ASSERT_EQ(0, std::memcmp(static_cast<Uint8*>(plain->pixels) + y * plain->pitch,
                             static_cast<Uint8*>(ours->pixels) + y * ours->pitch, static_cast<size_t>(plain->w) * 4))
        << "row " << y;
  SDL_FreeSurface(plain);
  SDL_FreeSurface(ours);
}

// "Find the 🍊": the orange is in colour, as tall as the text's line, standing on its
// baseline, right of the words.
TEST_F(GlyphRunsTest, TheEmojiIsInColourAtTheTextsSizeOnItsBaseline) {
  SDL_Surface* s = player::RenderTextWithFallback(text_, emoji_, "Find the 🍊", {0, 0, 0, 255}, 2000, TTF_WRAPPED_ALIGN_LEFT);
  ASSERT_TRUE(s);
  int words = 0;
  TTF_SizeUTF8(text_, "Find the ", &words, nullptr);
  int top = s->h, bottom = -1, left = s->w, colourful = 0;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (Colourful(PixelAt(s, x, y), Alpha(s, x, y))) {
        ++colourful;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
      }
  EXPECT_GT(colourful, 400) << "an empty box would have no colour at all";
  EXPECT_GE(left, words - 2) << "after the words";
  EXPECT_EQ(s->h, TTF_FontHeight(text_)) << "one line of the text's height";
  EXPECT_GT(bottom - top, TTF_FontHeight(text_) / 2) << "at the text's size, not a speck";
  EXPECT_LE(bottom, TTF_FontHeight(text_)) << "inside the line";
  EXPECT_GT(bottom, TTF_FontAscent(text_) - 8) << "down to the baseline";
  SDL_FreeSurface(s);
}

TEST_F(GlyphRunsTest, WrappedTextWithEmojiBreaksAtSpaces) {
  SDL_Surface* one = player::RenderTextWithFallback(text_, emoji_, "Drop the 🍊", {0, 0, 0, 255}, 2000, TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* two = player::RenderTextWithFallback(text_, emoji_, "Drop the 🍊", {0, 0, 0, 255}, 200, TTF_WRAPPED_ALIGN_CENTER);
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->h, TTF_FontHeight(text_));
  EXPECT_GT(two->h, TTF_FontLineSkip(text_)) << "more than one line in a narrow box";
  EXPECT_LE(two->w, std::max(200, one->w / 2 + 80));
  SDL_FreeSurface(one);
  SDL_FreeSurface(two);
}

// Through the painter, as every label is drawn: the hint's emoji shows in colour.
TEST_F(GlyphRunsTest, EveryLabelDrawsItsEmoji) {
  auto& painter = *drawing_.painter;
  painter.BeginFrame(eng::Color::White());
  painter.Text("Look ❗", eng::Rect{100, 400, 800, 200}, {.size = 96});
  painter.EndFrame();
  SDL_Surface* frame = drawing_.video->ReadPixels();
  ASSERT_TRUE(frame);
  int colourful = 0;
  for (int y = 400; y < 600; ++y)
    for (int x = 100; x < 900; ++x) colourful += Colourful(PixelAt(frame, x, y), 255);
  EXPECT_GT(colourful, 300) << "the red exclamation mark";
  SDL_FreeSurface(frame);
}

}  // namespace
