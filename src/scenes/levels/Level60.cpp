#include "game/levels/Level60.h"

#include "engine/audio/Synth.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/StagedScene.h"

namespace scenes {

namespace {

constexpr eng::Color kDaySky{0.55f, 0.8f, 0.98f, 1};
constexpr eng::Color kNightSky{0.09f, 0.11f, 0.27f, 1};
constexpr eng::Vec3 kSun{1.35f, 2.2f, 0};
constexpr float kSunPixels = 300;
constexpr float kHorizonY = -0.6f;  // where the hills meet the sky

eng::Vec2 UiAt(eng::Vec3 world) { return {art::Pixels(world.x), art::Pixels(world.y)}; }

// The land under the horizon, wider than the screen so that its round corners stay out of sight.
eng::Object& Hills(eng::Engine& engine, const char* name, eng::Color color) {
  return art::ShapeSprite(engine, name,
                          eng::Sprite::MakeRoundedRect({art::Pixels(8.4f), art::Pixels(3.2f)}, 300, color),
                          {0, kHorizonY - 1.5f, 0}, 2)
      .object();
}

// The hills, the house and the garden by day, each one picture that night hides.
std::vector<eng::Object*> DayLand(eng::Engine& engine) {
  std::vector<eng::Object*> day;
  day.push_back(&Hills(engine, "DayHills", {0.45f, 0.78f, 0.38f, 1}));
  day.push_back(&art::EmojiSprite(engine, "DayHouse", "🏡", {-1.3f, -1.3f, 0}, 1.5f, 4).object());
  day.push_back(&art::EmojiSprite(engine, "Sunflower", "🌻", {0.4f, -2.3f, 0}, 0.8f, 4).object());
  day.push_back(&art::EmojiSprite(engine, "Butterfly", "🦋", {1.6f, -1.0f, 0}, 0.6f, 4).object());
  return day;
}

// The same land by night: dark hills, the house in the dark, the owl and the werewolf on the hill.
std::vector<eng::Object*> NightLand(eng::Engine& engine) {
  std::vector<eng::Object*> night;
  night.push_back(&Hills(engine, "NightHills", {0.12f, 0.24f, 0.2f, 1}));
  auto& house = art::EmojiSprite(engine, "NightHouse", "🏠", {-1.3f, -1.3f, 0}, 1.5f, 4);
  house.color = {0.55f, 0.55f, 0.7f, 1};
  night.push_back(&house.object());
  night.push_back(&art::EmojiSprite(engine, "Werewolf", "🐺", {1.4f, -1.0f, 0}, 1.1f, 4).object());
  night.push_back(&art::EmojiSprite(engine, "Owl", "🦉", {0.3f, -2.3f, 0}, 0.7f, 4).object());
  for (auto* o : night) o->SetActive(false);
  return night;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);

  // The sky is a canvas behind the land, so that the sun goes down behind the hills.
  auto& skyCanvas = art::MakeCanvas(engine, "SkyCanvas", art::kLevelLayer).object();
  skyCanvas.GetComponent<eng::Canvas>()->sortingOrder = -10;
  auto& sky = art::Panel(skyCanvas, "Sky", {.size = {1400, 2400}, .fill = kDaySky, .radius = 0, .takesTouches = false});
  auto& cloudA = art::EmojiImage(skyCanvas, "DayCloudA", "☁️", 260, UiAt({-1.5f, 2.4f, 0}));
  auto& cloudB = art::EmojiImage(skyCanvas, "DayCloudB", "☁️", 200, UiAt({0.2f, 1.3f, 0}));
  auto& stars = art::FullNode(skyCanvas, "Stars");
  for (eng::Vec3 at : {eng::Vec3{-2.1f, 1.2f, 0}, {0.4f, 2.6f, 0}, {1.9f, 1.0f, 0}, {-0.5f, 0.5f, 0}, {2.2f, 2.9f, 0}})
    art::EmojiImage(stars, "Star", "✨", 90, UiAt(at));
  stars.SetActive(false);
  auto& moon = art::EmojiImage(skyCanvas, "Moon", "🌕", 260, UiAt({-1.2f, 2.3f, 0})).object();
  moon.SetActive(false);
  auto& nightCloud = art::EmojiImage(skyCanvas, "NightCloud", "☁️", 220, UiAt({-0.55f, 1.95f, 0}));
  nightCloud.color = {0.45f, 0.48f, 0.62f, 1};
  nightCloud.object().SetActive(false);
  // Drawn under the second cloud until it is picked up; then at child position 5, above
  // both clouds and under the night pictures.
  auto& sunImage = art::EmojiImage(skyCanvas, "Sun", "☀️", kSunPixels, UiAt(kSun));
  sunImage.transform().SetSiblingIndex(2);
  sunImage.object().AddComponent<eng::CircleCollider2D>(kSunPixels * 0.45f);
  auto& sun = sunImage.object().AddComponent<BasicDrag>();
  sun.SetItemPickSound(hud.Clip("pickup"));

  auto day = DayLand(engine);
  auto night = NightLand(engine);

  // Below the horizon: the sun dropped there has set.
  auto& below = engine.CreateObject("BehindTheHills");
  below.transform().SetPosition({0, kHorizonY - 1.3f, 0});
  below.AddComponent<eng::BoxCollider2D>(eng::Vec2{5.6f, 2.6f}).isTrigger = true;

  auto& script = hud.Script<Level60>();
  script.sun = &sun;
  script.moon = &moon;
  script.nightCloud = &nightCloud.object();
  script.dayImg = {&sky, &cloudA.object(), &cloudB.object()};
  for (auto* o : day) script.dayImg.push_back(o);
  script.nightImg = {&stars};
  for (auto* o : night) script.nightImg.push_back(o);
  script.nightColor = kNightSky;
  script.wereWolf = hud.Clip("werewolfHowl");
  script.ansChecker = &staged::TickObject(hud);

  sun.mouseDownEvent.AddListener([level = eng::Handle<Level60>(script), at = eng::Handle<eng::Object>(sun.object())] {
    if (level && at) level->SetSiblingIndex(*at);
  });
  OnDropOnto(sun, *below.GetComponent<eng::Collider2D>(), script, &Level60::MoveSun);
}

eng::AudioClipRef WerewolfHowl() {
  // "Aa-woooo": a voice that slides up, holds with a wobble and falls away.
  return eng::Synth::Tone({.wave = eng::Wave::Saw,
                           .seconds = 1.6f,
                           .gain = 0.5f,
                           .envelope = {.attack = 0.15f, .decay = 0.5f, .sustain = 0.8f, .release = 0.45f},
                           .freqPath = {330, 440, 620, 660, 650, 600, 480},
                           .vibrato = {.hz = 5.0f, .depth = 0.25f},
                           .filter = {.type = eng::FilterType::BandPass, .cutoffStart = 900, .q = 1.1f}},
                          "werewolfHowl");
}

}  // namespace

SceneEntry Level60Entry() {
  return {.build = Build,
          .solve = {SolveStep::DragToPoint("Sun", {0.3f, -2.2f, 0}), SolveStep::WaitForObject("Werewolf", 3)},
          .sounds = {{"werewolfHowl", WerewolfHowl}}};
}

}  // namespace scenes
