/*
 * Lays out a plate of five draggable cookies that are merged by dropping one on another, with a
 * counter on a board below. Each cookie carries a `TriggerScriptCookies` that knows the other four
 * and reports a merge to the one level script through `triggerEvent`. A boy beside the plate has
 * his own drop zone, which answers a cookie with a shrug and sends it back. The cookies are made
 * in a first loop and linked in a second, since the links need the full set.
 */
#include "game/levels/Level53_TapCookie.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "scenes/Particles.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

// `scale` multiplies the common cookie size, so the cookies start out visibly different: Cookie3
// at 1.1 is the largest and Cookie5 at 0.85 the smallest.
struct CookieSpot {
  eng::Vec3 pos;
  float scale;
};
constexpr CookieSpot kCookies[] = {
    {{-1.3f, 0.9f, 0}, 1.0f}, {{0.9f, 1.2f, 0}, 0.9f}, {{-0.2f, -0.1f, 0}, 1.1f},
    {{1.4f, -0.6f, 0}, 0.95f}, {{-1.4f, -1.0f, 0}, 0.85f},
};
constexpr float kCookieSize = 0.95f;

eng::ParticleSystem& Crumbs(eng::Engine& engine) {
  auto& puff = art::Drops(engine, "CloudParticle",
                          {.rate = 0, .lifetime = 0.5f, .speed = 1.8f, .size = 0.18f, .spread = 360, .gravity = 3,
                           .color = {0.78f, 0.55f, 0.3f, 1}, .colorAlt = {1, 1, 1, 0.9f}, .order = 40});
  // No steady rate and no start on its own: a play gives one burst of 14 crumbs at time 0. A
  // single puff is shared by the five cookies.
  puff.playOnAwake = false;
  puff.looping = false;
  puff.duration = 0.4f;
  puff.bursts = {{0, 14}};
  return puff;
}

void Build(eng::Engine& engine) {
  auto hud =
      BuildHud(engine, {.background = eng::Color::Hex(0xf3e6d3), .verdictSize = 220, .verdictOffset = {170, -330}});
  art::ShapeSprite(engine, "Plate", eng::Sprite::MakeCircle(art::Pixels(4.9f), {1, 1, 1, 1}, {0.82f, 0.78f, 0.72f, 1}, 10),
                   {0, 0.1f, 0}, 1);
  art::ShapeSprite(engine, "PlateRim", eng::Sprite::MakeCircle(art::Pixels(3.9f), {0.97f, 0.96f, 0.94f, 1}),
                   {0, 0.1f, 0}, 2);
  auto& kid = art::EmojiSprite(engine, "Kid", "🧒", {-1.85f, -2.45f, 0}, 1.1f, 5);
  auto& kidZone = kid.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{1.1f, 1.1f});
  kidZone.isTrigger = true;
  const auto huh = hud.Clip("huh");

  auto& script = hud.Script<Level53_TapCookie>();
  script.correctImage = hud.correct;
  script.mergeClip = hud.Clip("rock_crunch");
  script.mergeSizeClip = hud.Clip("pop");
  auto& puff = Crumbs(engine);

  std::vector<BasicDrag*> cookies;
  // Names count from 1 while the table counts from 0, so `kCookies[0]` is Cookie1, the name the
  // solve steps use.
  for (size_t i = 0; i < std::size(kCookies); ++i) {
    auto& cookie = art::DraggableEmoji(engine, "Cookie" + std::to_string(i + 1),
                                       {.glyph = "🍪", .pos = kCookies[i].pos, .size = kCookieSize, .order = 10,
                                        .returns = false, .raiseOnPick = true});
    cookie.transform().SetLocalScale({kCookies[i].scale, kCookies[i].scale, 1});
    cookie.object().GetComponent<eng::Collider2D>()->isTrigger = true;  // cookies pass into each other
    cookies.push_back(&cookie);
    script.cookies.push_back(&cookie);
    // A cookie handed to him while there are still several: he shakes his head ("just
    // one!") and it goes back to the plate.
    eng::Handle<BasicDrag> handed = &cookie;
    eng::Handle<eng::Object> boy = &kid.object();
    // The cookies are made with `returns = false`, so this tween is what brings a refused one
    // back, in 0.3 seconds, to its `OldPosition`. The handles are tested first because a cookie
    // may be gone by then.
    OnDropOnto(cookie, kidZone, [handed, boy, huh](eng::Object&) {
      if (!handed || !boy) return;
      Shrug(*boy, huh);
      eng::Tweens::LocalMove(handed->transform(), handed->OldPosition(), 0.3f).SetEase(eng::Ease::OutBack);
    });
  }
  for (auto* cookie : cookies) {
    auto& merge = cookie->object().AddComponent<TriggerScriptCookies>();
    merge.drag = cookie;
    merge.cloudParticle = &puff;
    merge.level53 = &script;
    // A cookie must not find itself among its partners, hence the test; that leaves four entries
    // in `refObj`.
    for (auto* other : cookies)
      if (other != cookie) merge.refObj.push_back(&other->object());
    merge.triggerEvent.AddListener(script, &Level53_TapCookie::MergedCookie);
  }

  auto& board = art::Panel(*hud.levelUi, "CookieBoard",
                           {.size = {360, 110}, .pos = {160, -470}, .fill = art::kCard, .radius = 30, .takesTouches = false});
  art::EmojiImage(board, "Icon", "🍪", 80, {-110, 0});
  // The starting text is typed in by hand and has to follow the number of rows in `kCookies`.
  script.counterText = &art::Label(board, "CookiesLeft", {.text = "5", .fontSize = 64, .size = {110, 90}, .pos = {0, 0}, .bold = true});
  art::Label(board, "Left", {.text = "left", .fontSize = 44, .size = {120, 80}, .pos = {100, 0}, .color = art::kInkSoft});
}

}  // namespace

SceneEntry Level53_TapCookieEntry() {
  // Four merges bring five cookies down to one. The steps count on the dragged cookie surviving:
  // Cookie1 and Cookie3 are dragged first and serve as targets later, while Cookie2 and Cookie4
  // are not used again.
  return {.build = Build,
          .solve = {SolveStep::DragTo("Cookie1", "Cookie2"), SolveStep::WaitSeconds(0.4f),
                    SolveStep::DragTo("Cookie3", "Cookie4"), SolveStep::WaitSeconds(0.4f),
                    SolveStep::DragTo("Cookie5", "Cookie3"), SolveStep::WaitSeconds(0.4f),
                    SolveStep::DragTo("Cookie5", "Cookie1"), SolveStep::WaitSeconds(1.2f)}};
}

}  // namespace scenes
