// A message that must reach the person at the window: in the system's message box, or,
// where there is none, drawn in the game's own window until a key or a click.
#include "player/MessageScreen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Pixels.h"
#include "player/OffscreenDrawing.h"

namespace {

using test_pixels::PixelAt;

class MessageScreen : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(drawing_.Open()) << drawing_.error; }
  player::OffscreenDrawing drawing_;
};

TEST_F(MessageScreen, TheSystemsMessageBoxWhenThereIsOne) {
  std::string shown;
  player::MessageWays ways;
  ways.messageBox = [&](const std::string& t) {
    shown = t;
    return true;
  };
  EXPECT_EQ(player::ShowMessage(*drawing_.video, *drawing_.painter, "not enough memory", ways),
            player::MessageShown::InMessageBox);
  EXPECT_EQ(shown, "not enough memory");
}

TEST_F(MessageScreen, WithoutOneTheWindowShowsItUntilAKey) {
  player::MessageWays ways;
  ways.messageBox = [](const std::string&) { return false; };
  ways.longestWait = 20;  // the bound of this test; the key comes long before
  std::thread key([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&e);
  });
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(player::ShowMessage(*drawing_.video, *drawing_.painter, "not enough memory", ways),
            player::MessageShown::InWindow);
  key.join();
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), ways.longestWait)
      << "the key ended the wait, not the test's bound";
}

TEST_F(MessageScreen, ThePictureHoldsTheTextOnACard) {
  player::DrawMessage(*drawing_.painter, "This device has too little memory for Outwit");
  SDL_Surface* frame = drawing_.video->ReadPixels();
  ASSERT_TRUE(frame);
  const auto page = PixelAt(frame, 40, 40);
  EXPECT_LT(page.r + page.g + page.b, 150) << "a dark page";
  const auto card = PixelAt(frame, 110, 640);
  EXPECT_GT(card.r + card.g + card.b, 700) << "a white card";
  int ink = 0;
  for (int y = 680; y < 1060; ++y)
    for (int x = 140; x < 940; ++x) {
      const auto p = PixelAt(frame, x, y);
      ink += p.r + p.g + p.b < 200;
    }
  EXPECT_GT(ink, 500) << "the message's letters";
  SDL_FreeSurface(frame);
}

}  // namespace
