// The kit demo: a small scene built only from kit pieces and played through the real input
// path. Drop the apple in the basket (a returning drag, a drop zone and two tags) and a star
// grows (a tween component); slide the knob along its rail to the switch and keep it there
// (a fixed drag and a stay zone) and the lamp lights.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tween/Tween.h"
#include "game/framework/Preferences.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/BasicDrag2.h"
#include "game/kit/drag/FixedDrag.h"
#include "game/kit/triggers/TriggerEvents.h"
#include "game/kit/triggers/TriggerStayEvent.h"
#include "game/kit/triggers/TriggerTag.h"
#include "game/kit/tween/TweenScale.h"
#include "scenes/GameArt.h"
#include "support/Harness.h"

namespace kit_demo {

namespace art = scenes::art;

constexpr eng::Vec3 kAppleHome{-1.4f, 2.0f, 0};
constexpr eng::Vec3 kBasketAt{0, -2.8f, 0};
constexpr float kRailY = -0.4f;
constexpr float kRailEnd = 1.9f;
constexpr eng::Color kLampOff{0.55f, 0.55f, 0.6f, 0.45f};

// The demo's own rules: what a level script would do with the kit's events.
class KitDemoScript : public eng::Component {
 public:
  eng::Handle<BasicDrag2> apple;
  eng::Handle<eng::Object> star;
  eng::Handle<FixedDrag> knob;
  eng::Handle<eng::SpriteRenderer> lamp;
  eng::Vec3 basketAt;
  int drops = 0;

  void SendTags(TriggerTag& sender, TriggerTag& hit) {
    if (sender.tag != "apple" || hit.tag != "basket" || !apple) return;
    ++drops;
    // Taken out of the finger and settled into the basket; it is done.
    apple->is_allowed_to_return = false;
    apple->is_dragable = false;
    eng::Tweens::Move(apple->transform(), basketAt, 0.25f).SetEase(eng::Ease::OutQuad);
    if (star) star->SetActive(true);
  }
  void LightLamp() {
    if (lamp) lamp->color = eng::Color::White();
    if (knob) knob->is_dragable = false;
  }
};

inline void BuildKitDemo(eng::Engine& e) {
  art::MakeCamera(e);
  auto& canvas = art::MakeCanvas(e, "Canvas");
  art::Label(canvas.object(), "Question", {.text = "Fill the basket, light the lamp", .fontSize = 64, .size = {1000, 160}, .pos = {0, 760}});

  auto& so = e.CreateObject("SoundManager");
  auto& sm = so.AddComponent<SoundManager>();
  for (int i = 0; i < 2; ++i) sm.soundEffectSources.emplace_back(&so.AddComponent<eng::AudioSource>());
  sm.dragEffectSource = &so.AddComponent<eng::AudioSource>();

  auto& script = e.CreateObject("KitDemo").AddComponent<KitDemoScript>();

  // The basket is the drop zone.
  auto& basket = art::EmojiSprite(e, "Basket", "🧺", kBasketAt, 2.0f).object();
  auto& zone = basket.AddComponent<eng::BoxCollider2D>(eng::Vec2{1.6f, 1.2f});
  zone.isTrigger = true;
  auto& basketEvents = basket.AddComponent<CommonA::TriggerEvents>();
  basketEvents.SetCol(zone);
  basket.AddComponent<TriggerTag>().tag = "basket";

  auto& appleObj = art::EmojiSprite(e, "Apple", "🍎", kAppleHome, 1.2f, 2).object();
  auto& appleCol = appleObj.AddComponent<eng::CircleCollider2D>();
  appleCol.radius = 0.5f;
  auto& apple = appleObj.AddComponent<BasicDrag2>();
  apple.isChangeSortingOrder = true;
  auto& appleTag = appleObj.AddComponent<TriggerTag>();
  appleTag.tag = "apple";
  eng::Handle<KitDemoScript> self(&script);
  appleTag.OnTagsTriggerEnter.Connect([self](TriggerTag& a, TriggerTag& b) {
    if (auto* s = self.get()) s->SendTags(a, b);
  });
  basketEvents.AddTarget(appleCol);
  script.apple = &apple;
  script.basketAt = kBasketAt;

  // The star grows once the apple is in.
  auto& starRenderer = art::EmojiSprite(e, "Star", "⭐", {0.4f, 2.4f, 0}, 1.4f, 1);
  auto& star = starRenderer.object();
  star.transform().SetLocalScale({0.05f, 0.05f, 0.05f});
  auto& grow = star.AddComponent<TweenScale>();
  grow.scaleTo = {1, 1, 1};
  grow.scaleTime = 0.5f;
  grow.easeType = eng::Ease::OutBack;
  grow.completeCallbackAllowed = true;
  star.SetActive(false);
  script.star = &star;

  // The rail, its knob and the switch at its right end, under the lamp.
  art::ShapeSprite(e, "Rail", eng::Sprite::MakeRoundedRect({art::Pixels(4.2f), 28}, 14, art::kCardEdge),
                   {0, kRailY, 0});
  auto& knobObj = art::ShapeSprite(e, "Knob", eng::Sprite::MakeCircle(art::Pixels(0.6f), art::kBlue, eng::Color::White(), 8),
                                   {-kRailEnd, kRailY, 0}, 2)
                      .object();
  auto& knobCol = knobObj.AddComponent<eng::CircleCollider2D>();
  knobCol.radius = 0.35f;
  auto& knob = knobObj.AddComponent<FixedDrag>();
  knob.onlyX = true;
  knob.limits.minLimit = {-kRailEnd, kRailY, 0};
  knob.limits.maxLimit = {kRailEnd, kRailY, 0};
  knob.is_allowed_to_return = false;
  script.knob = &knob;

  auto& switchObj = art::ShapeSprite(e, "Switch", eng::Sprite::MakeCircle(art::Pixels(0.8f), art::kGold), {kRailEnd, kRailY, 0}, 1)
                        .object();
  auto& switchZone = switchObj.AddComponent<eng::BoxCollider2D>(eng::Vec2{0.5f, 0.5f});
  switchZone.isTrigger = true;
  auto& stay = switchObj.AddComponent<CommonA::TriggerStayEvent>();
  stay.triggerTime = 1.0f;
  stay.AddTarget(knobCol);
  stay.stayWiring().AddListener([self] {
    if (auto* s = self.get()) s->LightLamp();
  });
  auto& lamp = art::EmojiSprite(e, "Lamp", "💡", {kRailEnd, 0.9f, 0}, 1.2f);
  lamp.color = kLampOff;
  script.lamp = &lamp;
}

}  // namespace kit_demo

namespace {

using testing_support::Harness;

class KitDemo : public ::testing::Test {
 public:
  void SetUp() override {
    Preferences::isPause = false;
    h.Register("KitDemo", kit_demo::BuildKitDemo);
    h.Load("KitDemo");
    h.Frame();
    script = h.Get("KitDemo").GetComponent<kit_demo::KitDemoScript>();
  }
  void TearDown() override { Preferences::isPause = false; }

  Harness h;
  kit_demo::KitDemoScript* script = nullptr;
};

TEST_F(KitDemo, PlayedThroughAppleInTheBasketThenKnobToTheLamp) {
  auto& apple = h.Get("Apple");
  auto& basket = h.Get("Basket");
  auto& star = h.Get("Star");

  // A miss glides the apple home.
  h.Drag(apple, {1.5f, 0.5f, 0});
  h.Advance(0.6f);
  EXPECT_TRUE(eng::NearlyEqual(apple.transform().position(), kit_demo::kAppleHome, 1e-3f));
  EXPECT_FALSE(star.activeSelf());

  // Panel open: the apple ignores the finger.
  Preferences::isPause = true;
  h.DragTo(apple, basket);
  EXPECT_TRUE(eng::NearlyEqual(apple.transform().position(), kit_demo::kAppleHome, 1e-3f));
  Preferences::isPause = false;

  int grown = 0;
  star.GetComponent<TweenScale>()->completeEvent.AddListener([&] { ++grown; });
  h.DragTo(apple, basket);
  h.Advance(0.3f);
  EXPECT_EQ(script->drops, 1);
  EXPECT_LT(eng::Vec3::Distance(apple.transform().position(), basket.transform().position()), 0.1f) << "stays in";
  ASSERT_TRUE(star.activeSelf());
  h.Advance(0.6f);
  EXPECT_NEAR(star.transform().localScale().x, 1.0f, 1e-3f);
  EXPECT_EQ(grown, 1);
  // The apple is done: another drag moves nothing and reports nothing.
  h.Drag(apple, {0, 2, 0});
  EXPECT_LT(eng::Vec3::Distance(apple.transform().position(), basket.transform().position()), 0.1f);
  EXPECT_EQ(script->drops, 1);

  // The knob keeps to its rail; pulled past the end it stops on the switch.
  auto& knob = h.Get("Knob");
  auto& lamp = *h.Get("Lamp").GetComponent<eng::SpriteRenderer>();
  h.Drag(knob, {0, 3, 0});
  EXPECT_NEAR(knob.transform().position().y, kit_demo::kRailY, 1e-4f);
  EXPECT_NEAR(knob.transform().position().x, 0, 1e-3f);
  EXPECT_LT(lamp.color.a, 1.0f);
  h.Drag(knob, {4, 1, 0});
  EXPECT_NEAR(knob.transform().position().x, kit_demo::kRailEnd, 1e-3f);
  h.Advance(0.4f);
  EXPECT_LT(lamp.color.a, 1.0f) << "not long enough on the switch yet";
  h.Advance(0.7f);
  EXPECT_EQ(lamp.color, eng::Color::White());
  EXPECT_FALSE(knob.GetComponent<FixedDrag>()->is_dragable);
}

}  // namespace
