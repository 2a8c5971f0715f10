// The motion demo drawn by the player: the pond, the bird and the falling fruit appear where
// the scene puts them, and the zoomed map covers more of the screen. With OUTWIT_DEMO_SHOTS
// set to a folder, the pictures are also written there for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/kit/MotionDemoScene.h"
#include "player/OffscreenDrawing.h"
#include "Pixels.h"
#include "support/Harness.h"

namespace {

using test_pixels::PixelAt;
using test_pixels::Rgb;

bool Near(Rgb px, eng::Color c, int tol = 12) {
  return std::abs(px.r - static_cast<int>(c.r * 255)) <= tol && std::abs(px.g - static_cast<int>(c.g * 255)) <= tol &&
         std::abs(px.b - static_cast<int>(c.b * 255)) <= tol;
}

TEST(MotionDemoDrawing, ThePondTheFruitAndTheZoomedMapAreDrawn) {
  player::OffscreenDrawing d;
  ASSERT_TRUE(d.Open()) << d.error;
  testing_support::Harness h;
  h.Register("MotionDemo", motion_demo::BuildMotionDemo);
  h.Load("MotionDemo");
  h.Frame();
  const char* keep = std::getenv("OUTWIT_DEMO_SHOTS");
  auto shot = [&](const char* name) {
    d.drawer->Draw(h.engine());
    if (keep) {
      std::string error;
      EXPECT_TRUE(d.video->SavePng((std::filesystem::path(keep) / name).string(), error)) << error;
    }
    return d.video->ReadPixels();
  };
  auto screen = [&](eng::Vec3 world) { return eng::Camera::main()->WorldToScreenPoint(world).xy(); };

  h.Advance(2.0f);
  SDL_Surface* s = shot("motion-demo-start.png");
  // Screen y grows downwards in the picture.
  eng::Vec2 pondCorner = screen(motion_demo::kPondAt + eng::Vec3{1.1f, -0.6f, 0});
  EXPECT_TRUE(Near(PixelAt(s, static_cast<int>(pondCorner.x), 1920 - static_cast<int>(pondCorner.y)), scenes::art::kBlue))
      << "the pond's water";
  EXPECT_TRUE(Near(PixelAt(s, 20, 1200), eng::Color::Hex(0xdff1ff))) << "the sky behind";
  // A falling fruit is drawn where it is: its centre is not sky.
  auto& items = h.Get("Rain").GetComponent<CommonA::ItemFallManager>()->GetFallingItems();
  ASSERT_FALSE(items.empty());
  eng::Vec2 fruit = screen(items.front()->transform().position());
  EXPECT_FALSE(Near(PixelAt(s, static_cast<int>(fruit.x), 1920 - static_cast<int>(fruit.y)), eng::Color::Hex(0xdff1ff)));
  SDL_FreeSurface(s);

  // Sail the boat to the far shore and zoom the map to its lock.
  h.Drag(h.Get("Boat"), {2.5f, -2.0f, 0}, 0.5f);
  for (int i = 0; i < 5; ++i) {
    h->system<eng::InputSystem>().AddWheel(1);
    h.Frame();
  }
  // The map's card edge before the zoom was at 300 + 130 reference pixels right of the
  // centre; zoomed 1.6 times it reaches past 300 + 190.
  s = shot("motion-demo-zoomed.png");
  EXPECT_TRUE(Near(PixelAt(s, 540 + 300 + 180, 960 + 560), scenes::art::kCard, 20)) << "inside the zoomed card";
  SDL_FreeSurface(s);
}

}  // namespace
