// A pinch on a touch screen and the mouse wheel both zoom: SDL events through the player's
// input translation into the engine, where the kit's zoom reads them.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "game/kit/drag/PinchAndMouseZoomUI.h"
#include "player/InputTranslator.h"
#include "scenes/GameArt.h"
#include "support/Harness.h"

namespace {

class IntoEngine : public player::InputFeed {
 public:
  explicit IntoEngine(eng::InputSystem& in) : in_(in) {}
  void Mouse(eng::Vec2 p, bool down) override { in_.SetMouse(p, down); }
  void Wheel(float dy) override { in_.AddWheel(dy); }
  void FingerDown(int id, eng::Vec2 p) override { in_.TouchDown(id, p); }
  void FingerMove(int id, eng::Vec2 p) override { in_.TouchMove(id, p); }
  void FingerUp(int id) override { in_.TouchUp(id); }

 private:
  eng::InputSystem& in_;
};

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(ZoomInput, APinchOnTheTouchScreenAndTheWheelBothZoomThePicture) {
  testing_support::Harness h;
  PinchAndMouseZoomUI* zoom = nullptr;
  h.Register("Zoom", [&](eng::Engine& e) {
    scenes::art::MakeCamera(e);
    auto& canvas = scenes::art::MakeCanvas(e, "Canvas").object();
    zoom = &scenes::art::Panel(canvas, "Picture", {.size = {600, 600}, .radius = 0})
                .AddComponent<PinchAndMouseZoomUI>();
  });
  h.Load("Zoom");
  h.Frame();
  IntoEngine feed(h->system<eng::InputSystem>());
  player::InputTranslator translator(feed);
  // Half-size window: a window point is two screen pixels.
  translator.SetWindowGeometry({540, 960}, {540, 960});

  // Two fingers 50 points apart on the picture's middle spread to 150 points apart:
  // 200 screen pixels in all, 0.005 a pixel, compounded over the frames.
  translator.Handle(Finger(SDL_FINGERDOWN, 41, 0.5f - 25 / 540.0f, 0.5f));
  translator.Handle(Finger(SDL_FINGERDOWN, 42, 0.5f + 25 / 540.0f, 0.5f));
  h.Frame();
  for (int i = 1; i <= 10; ++i) {
    float half = (25 + 5.0f * i) / 540.0f;
    translator.Handle(Finger(SDL_FINGERMOTION, 41, 0.5f - half, 0.5f));
    translator.Handle(Finger(SDL_FINGERMOTION, 42, 0.5f + half, 0.5f));
    h.Frame();
  }
  translator.Handle(Finger(SDL_FINGERUP, 41, 0.5f - 75 / 540.0f, 0.5f));
  translator.Handle(Finger(SDL_FINGERUP, 42, 0.5f + 75 / 540.0f, 0.5f));
  h.Frame();
  float pinched = zoom->transform().localScale().x;
  EXPECT_GT(pinched, 2.0f);
  EXPECT_LT(pinched, 2.9f);

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = -1;
  wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  translator.Handle(wheel);
  h.Frame();
  EXPECT_NEAR(zoom->transform().localScale().x, pinched * 0.85f, 1e-4f);
}

}  // namespace
