/*
 * Builds a beach scene in which the player drags a magnifying glass over the figure in the shade
 * to expose a vampire. Build lays out the scenery and the bystanders, stacks a plain figure and a
 * hidden vampire on one spot, then hands both of them, the glass and the sounds to the level
 * script. The hold test is wired last, through OnHeldOver, and leads to the script's FoundVampire.
 */
#include "game/levels/Level51_VampireFind.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/kit/triggers/CollisionDetection.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kVampire{1.35f, -0.55f, 0};

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);

  art::ShapeSprite(engine, "Sand",
                   eng::Sprite::MakeRoundedRect({art::Pixels(5.3f), art::Pixels(5.9f)}, 80, {0.98f, 0.9f, 0.68f, 1}),
                   {0, -0.35f, 0}, 0);
  art::EmojiSprite(engine, "Sun", "☀️", {-1.95f, 2.15f, 0}, 1.3f, 1);
  art::EmojiSprite(engine, "Umbrella", "⛱️", {kVampire.x, kVampire.y + 1.0f, 0}, 2.6f, 2);
  art::ShapeSprite(engine, "Shade",
                   eng::Sprite::MakeEllipse({art::Pixels(2.2f), art::Pixels(0.9f)}, {0.3f, 0.28f, 0.35f, 0.35f}),
                   {kVampire.x, kVampire.y - 0.55f, 0}, 3);
  art::EmojiSprite(engine, "Bat", "🦇", {2.2f, 2.2f, 0}, 0.6f, 1);

  struct Person {
    const char* name;
    const char* glyph;
    eng::Vec3 pos;
  };
  const Person people[] = {{"Sunbather", "🧍‍♀️", {-1.7f, 0.6f, 0}},
                           {"Runner", "🏃‍♀️", {-0.2f, 1.55f, 0}},
                           {"Walker", "🚶", {-0.35f, -0.3f, 0}},
                           {"Reader", "🧍‍♂️", {-1.55f, -1.75f, 0}}};
  for (const auto& p : people) art::EmojiSprite(engine, p.name, p.glyph, p.pos, 1.3f, 5);
  auto& disguised = art::EmojiSprite(engine, "ShadePerson", "🧍", kVampire, 1.3f, 5);
  // Shares the plain figure's position with a higher draw order (6 against 5), and starts inactive
  // so that only the disguise shows.
  auto& revealed = art::EmojiSprite(engine, "Vampire", "🧛", kVampire, 1.4f, 6);
  revealed.object().SetActive(false);

  // The glass hangs under a node at the vampire's spot whose local units are reference
  // pixels, so its parking place reads as an offset from the vampire.
  auto& spot = art::UiNode(*hud.levelUi, "VampireSpot", {10, 10}, {art::Pixels(kVampire.x), art::Pixels(kVampire.y)});
  // Subtracting kVampire cancels the parent's own offset: -1.55 and -2.05 units from the spot at
  // (1.35, -0.55) park the glass at (-0.2, -2.6) in the scene.
  auto& glass =
      art::EmojiImage(spot, "Magnifier", "🔍", 250, {art::Pixels(-0.2f - kVampire.x), art::Pixels(-2.6f - kVampire.y)});
  glass.raycastTarget = false;  // the press goes to its collider
  auto& lens = glass.object().AddComponent<eng::CircleCollider2D>(85.0f);
  // Shifts the press circle up and left of the picture's centre, towards the round lens and off
  // the handle.
  lens.offset = {-30, 30};
  auto& drag = glass.object().AddComponent<BasicDrag>();
  drag.SetItemPickSound(hud.Clip("pickup"));
  drag.SetItemReleaseSound(hud.Clip("drop"));
  drag.isReleaseSound = true;

  auto& script = hud.Script<Level51_VampireFind>();
  script.magnifire = &drag;
  script.vampireImg = &revealed.object();
  script.vampireSprite = &disguised.object();
  script.vampireClip = hud.Clip("vampireLaugh");
  script.correctImage = hud.correct;

  auto& zone = disguised.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{0.8f, 1.2f});
  zone.isTrigger = true;
  // Found while the glass is held over the one in the shade.
  OnHeldOver(disguised.object(), glass.object(), script, &Level51_VampireFind::FoundVampire);
}

}  // namespace

SceneEntry Level51_VampireFindEntry() {
  // The first drag stops at a bystander, who has no OnHeldOver wiring; the second, to the shaded
  // figure, is the one that should bring out the object named Vampire.
  return {.build = Build,
          .solve = {SolveStep::DragTo("Magnifier", "Walker"), SolveStep::WaitSeconds(0.7f),
                    SolveStep::DragTo("Magnifier", "ShadePerson"), SolveStep::WaitForObject("Vampire", 2)}};
}

}  // namespace scenes
