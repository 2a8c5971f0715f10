/*
 * Builds a dark room with a crying girl and a pair of glowing eyes, and three items that can be
 * dropped on the eyes. The lit room is there from the start, hidden under a black layer, so the
 * script can reveal it through the pointers it is given. The three drops share one trigger zone
 * but lead to different script methods: cape and hammer to damage, torch to the rescue. The
 * sobbing sound is synthesised here and registered by name through the entry.
 */
#include "game/levels/Level71_SaveHer.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Synth.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/triggers/AnimationEvents.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kGirl{-1.2f, -1.0f, 0};
constexpr eng::Vec3 kEyes{1.2f, 0.5f, 0};
// Order of the black layer. The lit room uses 1 to 4 and is covered by it; the girl, the eyes and
// the items use higher orders and show in the dark.
constexpr int kDarkOrder = 50;

// Sobbing: three falling "huh"s, kept as a loop; soft, since it plays at full volume under the music.
eng::AudioClipRef GirlCry() {
  using namespace eng;
  std::vector<MixPart> parts;
  for (int i = 0; i < 3; ++i) {
    auto sob = Synth::Tone({.wave = Wave::Saw, .seconds = 0.32f, .gain = 0.16f,
                            .envelope = {.attack = 0.03f, .decay = 0.15f, .sustain = 0.5f, .release = 0.1f},
                            .freqPath = {620, 560, 430},
                            .vibrato = {.hz = 9, .depth = 0.6f},
                            .filter = {.type = FilterType::BandPass, .cutoffStart = 1200, .q = 1.4f}});
    // Sobs start at 0, 0.42 and 0.84 seconds. At 0.32 seconds apiece, that leaves a breath of
    // about 0.1 between them.
    parts.push_back({sob, 0.42f * static_cast<float>(i)});
  }
  // A silent tone that stretches the mix to 1.6 seconds. The last sob is over by about 1.2, so the
  // loop pauses before it begins again.
  parts.push_back({Synth::Tone({.freqStart = 0, .freqEnd = 0, .seconds = 1.6f, .gain = 0}), 0});
  return Synth::Mix(parts, "girlCry");
}

// The crying starts when her crying animation begins.
eng::Animator& Girl(eng::Engine& engine, AnimationEvents*& events) {
  auto& girl = art::EmojiSprite(engine, "Girl", "😭", kGirl, 1.4f, kDarkOrder + 2);
  art::EmojiSprite(engine, "Knees", "🧎‍♀️", {0.05f, -0.85f, 0}, 1.4f, kDarkOrder + 1, &girl.object());
  eng::AnimationClip crying("GirlCrying", 0.8f, true);
  // The keys move the girl herself and hold full positions, so kGirl has to be in them; bare
  // offsets would put her at the middle of the scene. Her knees follow as a child.
  crying.PositionKeys("", {{0, kGirl}, {0.4f, kGirl + eng::Vec3{0, -0.05f, 0}}, {0.8f, kGirl}});
  // Raised each pass; the loop starts once and never again after she is saved.
  crying.AddEvent(0.05f, "SceneEvent", 0);
  auto& animator = girl.object().AddComponent<eng::Animator>(ClipController({std::move(crying)}));
  events = &girl.object().AddComponent<AnimationEvents>();
  // The clip's event carries index 0, so this slot must exist before the clip plays and before
  // Build adds its listener to it.
  events->sceneEvents.resize(1);
  return animator;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.background = eng::Color::Hex(0xcfe3c8)});

  // The room as it is in the light: a cat on the cushion by the window.
  art::ShapeSprite(engine, "Floor", eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(3.0f)}, {0.78f, 0.65f, 0.5f, 1}),
                   {0, -3.0f, 0}, 1);
  art::EmojiSprite(engine, "Window", "🪟", {-1.3f, 1.6f, 0}, 1.5f, 2);
  art::EmojiSprite(engine, "Cushion", "🛋️", {1.2f, -0.3f, 0}, 1.8f, 3);
  // Sits almost exactly behind the eyes, so when the dark goes the eyes turn out to be the cat's.
  art::EmojiSprite(engine, "Cat", "🐈‍⬛", kEyes + eng::Vec3{0, 0.05f, 0}, 1.2f, 4);

  auto& black = art::ShapeSprite(engine, "BlackLayer",
                                 eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(10)}, {0.03f, 0.03f, 0.07f, 1}),
                                 {0, 0, 0}, kDarkOrder);
  auto& eyes = art::EmojiSprite(engine, "Eyes", "👀", kEyes, 1.0f, kDarkOrder + 1);
  eyes.color = {1, 0.95f, 0.35f, 1};  // glowing in the dark
  // Covers x 0.2 to 2.2 and y -0.4 to 1.4, wider than the eyes, so a drop need not be exact. The
  // items start at y -3.2, well outside it.
  auto& eyesZone = eyes.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{2.0f, 1.8f});
  eyesZone.isTrigger = true;

  AnimationEvents* crying = nullptr;
  auto& girl = Girl(engine, crying);
  auto& happy = art::EmojiSprite(engine, "GirlHappy", "🥰", kGirl, 1.4f, kDarkOrder + 2);
  // Same place, size and order as the crying girl, so exchanging the two looks like a change of
  // face. One of them must be off at any time.
  happy.object().SetActive(false);

  auto& cape = art::DraggableEmoji(engine, "Cape", {.glyph = "🦸", .pos = {-1.7f, -3.2f, 0}, .size = 1.0f, .order = 70});
  auto& hammer = art::DraggableEmoji(engine, "Tool", {.glyph = "🔨", .pos = {0, -3.2f, 0}, .size = 1.0f, .order = 70});
  auto& torch = art::DraggableEmoji(engine, "Torch", {.glyph = "🔦", .pos = {1.7f, -3.2f, 0}, .size = 1.0f, .order = 70});
  // A faint disc behind each item, one order below it. As a child it moves along with the drag.
  for (auto* item : {&cape, &hammer, &torch})
    art::ShapeSprite(engine, "Spot", eng::Sprite::MakeCircle(art::Pixels(1.2f), {1, 1, 1, 0.12f}), {0, 0, 0}, 69,
                     &item->object());

  auto& script = hud.Script<Level71_SaveHer>();
  script.correctImage = hud.correct;
  script.cap = &cape;
  script.tool = &hammer;
  script.capDamage = eng::Sprite::MakeEmoji("🤕");
  script.toolDamage = eng::Sprite::MakeEmoji("💥");
  script.drags = {&cape, &hammer, &torch};
  script.girl = &girl.object();
  script.girlHappy = &happy.object();
  script.eyesLayer = &eyes;
  script.blackLayer = &black;
  script.girlCryingClip = hud.Clip("girlCry");
  script.girlHappyClip = hud.Clip("girlHappy");
  script.catClip = hud.Clip("meow");

  // Joined here and not in Girl, because the script does not exist yet when she is built.
  crying->sceneEvents[0].AddListener(script, &Level71_SaveHer::PlayGirlCryingSound);
  OnDropOnto(cape, eyesZone, script, &Level71_SaveHer::DamageCape);
  OnDropOnto(hammer, eyesZone, script, &Level71_SaveHer::DamageTool);
  OnDropOnto(torch, eyesZone, script, &Level71_SaveHer::OnSavedGirl);
}

}  // namespace

SceneEntry Level71_SaveHerEntry() {
  // The sound's key must match the name asked for by hud.Clip in Build; the clip is made when the
  // function is called.
  return {.build = Build,
          .solve = {SolveStep::DragTo("Torch", "Eyes"), SolveStep::WaitSeconds(2.2f)},
          .sounds = {{"girlCry", [] { return GirlCry(); }}}};
}

}  // namespace scenes
