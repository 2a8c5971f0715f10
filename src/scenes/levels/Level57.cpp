#include "game/levels/Level57.h"

#include <string>

#include "engine/audio/Synth.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "game/kit/tween/SceneTween.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/StagedScene.h"

namespace scenes {

namespace {

// The street, in the level UI's pixels.
constexpr eng::Vec2 kKid{-220, -330};
constexpr eng::Vec2 kDrum{190, -330};
constexpr eng::Vec2 kDrumSize{230, 290};
constexpr eng::Vec2 kCart{150, 40};
constexpr eng::Vec2 kDonHiding{-470, 170};  // peeking round the corner
constexpr float kDonStopX = -190;           // where he stands puzzled at the end
constexpr eng::Color kDrumBlue{0.2f, 0.45f, 0.75f, 1};
constexpr eng::Color kDrumRim{0.13f, 0.3f, 0.52f, 1};
constexpr eng::Color kCartWood{0.7f, 0.48f, 0.27f, 1};

// The drum: a barrel with rims, a lid that shows once the kid is inside, and the spot he
// lands on, low inside it. Its own object draws nothing, so that the kid, put first among
// its children, is hidden behind the barrel.
eng::Object& Drum(eng::Object& street, eng::Object** cap, eng::Object** inside) {
  auto& drum = art::UiNode(street, "Drum", kDrumSize, kDrum);
  art::Panel(drum, "Barrel", {.size = kDrumSize, .fill = kDrumBlue, .radius = 40, .takesTouches = false});
  for (float y : {-80.0f, 80.0f})
    art::Panel(drum, "Rim", {.size = {kDrumSize.x + 10, 22}, .pos = {0, y}, .fill = kDrumRim, .radius = 10, .takesTouches = false});
  auto& lid = art::Panel(drum, "DrumCap",
                         {.size = {kDrumSize.x + 24, 46}, .pos = {0, kDrumSize.y * 0.5f}, .fill = kDrumRim, .radius = 22,
                          .takesTouches = false});
  lid.SetActive(false);
  *cap = &lid;
  *inside = &art::UiNode(drum, "KidDrumPos", {10, 10}, {0, -20});
  drum.AddComponent<eng::BoxCollider2D>(eng::Vec2{kDrumSize.x + 40, kDrumSize.y + 40});
  return drum;
}

// A hand cart: a plank bed on two wheels, with its handle.
eng::Object& Cart(eng::Object& street, const std::string& name, eng::Vec2 pos) {
  auto& cart = art::UiNode(street, name, {420, 220}, pos);
  art::Panel(cart, "Handle", {.size = {200, 18}, .pos = {-270, 30}, .fill = kCartWood, .radius = 9, .takesTouches = false});
  art::Panel(cart, "Bed", {.size = {420, 60}, .pos = {0, -20}, .fill = kCartWood, .radius = 14, .takesTouches = false});
  for (float x : {-120.0f, 120.0f})
    art::Panel(cart, "Wheel", {.size = {100, 100}, .pos = {x, -80}, .fill = art::kInk, .radius = 50, .takesTouches = false});
  return cart;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);
  auto& script = hud.Script<Level57>();

  // Eight pieces side by side: a picked-up piece goes to the last place and is drawn over
  // the rest; put down, it goes back to the second.
  auto& street = art::UiNode(*hud.levelUi, "Street", {1000, 1130}, {0, 10});
  auto& back = art::Panel(street, "Backdrop",
                          {.size = {1000, 1130}, .fill = {0.84f, 0.82f, 0.86f, 1}, .radius = 40, .takesTouches = false});
  art::Panel(back, "Pavement",
             {.size = {1000, 380}, .pos = {0, -375}, .fill = {0.66f, 0.64f, 0.68f, 1}, .radius = 40, .takesTouches = false});
  art::EmojiImage(back, "Shop", "🏪", 240, {330, 420});
  // A lantern on the wall (a light bulb there looked like the hint button's icon).
  art::EmojiImage(back, "Lamp", "🏮", 90, {-120, 500});

  auto& kidImage = art::EmojiImage(street, "Kid", "🧒", 200, kKid);
  auto& kidObject = kidImage.object();
  kidImage.raycastTarget = false;  // the press goes to its collider
  kidObject.transform().SetLocalEulerAngles({0, 0, 12});  // shaking in his shoes
  art::EmojiImage(kidObject, "Sweat", "💦", 70, {85, 80});
  kidObject.AddComponent<eng::BoxCollider2D>(eng::Vec2{220, 230});
  auto& kid = kidObject.AddComponent<BasicDrag>();
  kid.SetItemPickSound(hud.Clip("pickup"));

  eng::Object* cap = nullptr;
  eng::Object* inside = nullptr;
  auto& drumObject = Drum(street, &cap, &inside);
  auto& drum = drumObject.AddComponent<BasicDrag>();
  drum.is_dragable = false;  // too heavy to bother with while empty
  drum.SetItemPickSound(hud.Clip("pickup"));

  auto& cart = Cart(street, "Cart", kCart);
  cart.AddComponent<eng::BoxCollider2D>(eng::Vec2{460, 320}).isTrigger = true;
  auto& onCart = art::UiNode(cart, "DrumPos", {10, 10}, {0, kDrumSize.y * 0.5f + 10});
  auto& carter = art::EmojiImage(street, "Carter", "👷", 170, {kCart.x + 290, kCart.y + 20});

  // The Don peeks round the corner; at the end he walks in and finds nobody.
  auto& donImage = art::EmojiImage(street, "Don", "🕴️", 260, kDonHiding);
  auto& puzzled = art::EmojiImage(donImage.object(), "Puzzled", "❓", 100, {90, 140});
  puzzled.object().SetActive(false);
  auto& walkIn = donImage.object().AddComponent<SceneTween>();
  walkIn.recipe = [](eng::Transform& t) {
    return eng::Tweens::LocalMoveX(t, kDonStopX, 0.9f).SetEase(eng::Ease::OutSine);
  };

  // The loaded cart, which the carter pushes away.
  auto& loaded = Cart(street, "LoadedCart", kCart);
  art::Panel(loaded, "Barrel", {.size = kDrumSize, .pos = {0, kDrumSize.y * 0.5f + 10}, .fill = kDrumBlue, .radius = 40,
                                .takesTouches = false});
  art::Panel(loaded, "Lid", {.size = {kDrumSize.x + 24, 46}, .pos = {0, kDrumSize.y + 10}, .fill = kDrumRim, .radius = 22,
                             .takesTouches = false});
  art::EmojiImage(loaded, "Carter", "👷", 170, {290, 20});
  auto& away = loaded.AddComponent<SceneTween>();
  away.autoPlay = true;
  away.recipe = [](eng::Transform& t) {
    return eng::Tweens::LocalMoveX(t, 900, 1.6f).SetEase(eng::Ease::InSine);
  };
  loaded.SetActive(false);
  art::EmojiImage(street, "Bin", "🗑️", 150, {-400, -120});

  script.kid = &kid;
  script.drum = &drum;
  script.kidDrumPos = inside;
  script.drumCap = cap;
  script.drumPos = &onCart;
  script.disableObj = {&cart, &carter.object()};
  script.enableObj = {&loaded, &puzzled.object()};
  script.don = &walkIn;
  script.jumInDrum = hud.Clip("drumBong");
  script.ansChecker = &staged::TickObject(hud);

  eng::Handle<Level57> level = &script;
  for (DragComponent* piece : {static_cast<DragComponent*>(&kid), static_cast<DragComponent*>(&drum)}) {
    eng::Handle<eng::Object> o = &piece->object();
    piece->mouseDownEvent.AddListener([level, o] {
      if (level && o) level->SetSibling(*o);
    });
    // Before the drops below: a kid put into the drum must end up behind the barrel.
    piece->mouseUpEvent.AddListener([level, o] {
      if (level && o) level->SetSiblingReturn(*o);
    });
  }
  OnDropOnto(kid, *drumObject.GetComponent<eng::BoxCollider2D>(), script, &Level57::MoveInDrum);
  OnDropOnto(drum, *cart.GetComponent<eng::BoxCollider2D>(), script, &Level57::MoveDrumOnCart);
}

// Landing in an empty metal drum: a hollow boom with a tinny ring.
eng::AudioClipRef DrumBong() {
  auto boom = eng::Synth::Tone({.freqStart = 110, .freqEnd = 70, .seconds = 0.5f, .gain = 0.7f,
                                .envelope = {.attack = 0.003f, .decay = 0.45f, .sustain = 0, .release = 0.04f}});
  auto ring = eng::Synth::Tone({.wave = eng::Wave::Triangle, .freqStart = 620, .seconds = 0.4f, .gain = 0.2f,
                                .envelope = {.attack = 0.002f, .decay = 0.35f, .sustain = 0, .release = 0.04f},
                                .vibrato = {.hz = 9, .depth = 0.3f}});
  return eng::Synth::Mix({{boom, 0}, {ring, 0.01f}}, "drumBong");
}

}  // namespace

SceneEntry Level57Entry() {
  return {.build = Build,
          .solve = {SolveStep::DragTo("Kid", "Drum"), SolveStep::WaitSeconds(0.8f), SolveStep::DragTo("Drum", "Cart"),
                    SolveStep::WaitSeconds(0.8f)},
          .sounds = {{"drumBong", DrumBong}}};
}

}  // namespace scenes
