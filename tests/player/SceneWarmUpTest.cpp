// A scene's pictures and texts are made ahead: what its first frame shows as it is built, so
// that frame makes none; what shows only later in the frames after, kept until it does; the
// next scene lets them go.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "player/OffscreenDrawing.h"
#include "support/Harness.h"

namespace {

void Camera(eng::Engine& e) { e.CreateObject("Main Camera").AddComponent<eng::Camera>(); }

void BuildWarmScene(eng::Engine& e) {
  Camera(e);
  e.CreateObject("Box").AddComponent<eng::SpriteRenderer>().sprite =
      eng::Sprite::MakeRoundedRect({300, 200}, 40, eng::Color::Hex(0x4488cc), eng::Color::Black(), 6);
  // Shown only later in the scene: an emoji, and a circle that fades in from nothing.
  auto& later = e.CreateObject("Later");
  later.transform().SetPosition({1, 2, 0});
  later.AddComponent<eng::SpriteRenderer>().sprite = eng::Sprite::MakeEmoji("🍪", 200);
  later.SetActive(false);
  auto& canvas = e.CreateObject("Canvas");
  canvas.AddComponent<eng::RectTransform>();
  canvas.AddComponent<eng::Canvas>();
  auto& label = e.CreateObject("Label", &canvas);
  label.AddComponent<eng::RectTransform>().sizeDelta = {800, 120};
  auto& text = label.AddComponent<eng::Text>();
  text.text = "Give him one cookie!";
  text.fontSize = 60;
  auto& faded = e.CreateObject("Faded", &canvas);
  faded.AddComponent<eng::RectTransform>().sizeDelta = {400, 400};
  auto& image = faded.AddComponent<eng::Image>();
  image.sprite = eng::Sprite::MakeCircle(400, eng::Color::Hex(0xff5577));
  image.color = eng::Color(1, 1, 1, 0);
}

class SceneWarmUpTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(d_.Open()) << d_.error;
    h_.Register("Warm", BuildWarmScene);
    h_.Register("Other", Camera);
    d_.warmUp->Follow(h_.engine());
  }
  // One frame as the player runs it: the step, the drawing, then more made ahead in what is
  // left of it. Returns how many textures the drawing made.
  int Frame() {
    auto start = player::SceneWarmUp::Clock::now();
    h_.Frame();
    size_t before = Textures();
    d_.drawer->Draw(h_.engine());
    d_.painter->EndFrame();
    int made = static_cast<int>(Textures()) - static_cast<int>(before);
    d_.warmUp->Continue(h_.engine(), start);
    return made;
  }
  size_t Textures() { return d_.painter->cache().size(); }

  player::OffscreenDrawing d_;
  testing_support::Harness h_;
};

TEST_F(SceneWarmUpTest, TheFirstFrameAndLaterPicturesFindTheirTexturesMadeAndTheNextSceneLetsThemGo) {
  h_.Load("Warm");
  EXPECT_EQ(Textures(), 3u) << "the box, the text and the faded circle: what the first frame shows";
  EXPECT_EQ(Frame(), 0) << "the first frame made none";
  // The rest in the frames after it.
  for (int i = 0; i < 60 && d_.warmUp->waiting() > 0; ++i) EXPECT_EQ(Frame(), 0);
  ASSERT_EQ(d_.warmUp->waiting(), 0u) << "still waiting after 60 frames";
  const size_t made = Textures();
  EXPECT_EQ(made, 4u) << "and the emoji that shows later";
  // Long unused, the later one stays while the scene runs, and is the one drawn.
  for (uint64_t i = 0; i < player::TextureCache::kUnusedFramesBeforeFree + 10; ++i) Frame();
  EXPECT_EQ(Textures(), made);
  h_.Get("Later").SetActive(true);
  h_.Get("Faded").GetComponent<eng::Image>()->color = eng::Color::White();
  EXPECT_EQ(Frame(), 0) << "shown at last, made long before";
  EXPECT_EQ(Textures(), made);
  // The next scene keeps none of them beyond the usual while.
  h_.Load("Other");
  for (uint64_t i = 0; i <= player::TextureCache::kUnusedFramesBeforeFree + 1; ++i) Frame();
  EXPECT_EQ(Textures(), 0u);
}

}  // namespace
