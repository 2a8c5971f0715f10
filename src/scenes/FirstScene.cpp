/*
 * Builds the opening scene: camera, device check, looping music, telemetry, ads, housekeeping,
 * then the splash and the age gate. Two results are handed on between the steps: the device check
 * goes to the ad objects, and the splash goes to the age gate. The splash is left disabled, so
 * loading waits until the gate enables it.
 */
#include "scenes/FirstScene.h"

#include "engine/audio/AudioSource.h"
#include "game/framework/BGSound.h"
#include "game/framework/Splash.h"
#include "scenes/AdObjects.h"
#include "scenes/AgeGate.h"
#include "scenes/TelemetryObjects.h"
#include "scenes/GameArt.h"
#include "scenes/HousekeepingObjects.h"
#include "scenes/Hud.h"
#include "scenes/sounds/GameSounds.h"

namespace scenes {

namespace {

constexpr float kBarWidth = 720;
constexpr float kBarHeight = 56;
constexpr float kBarY = -520;

void BuildMusic(eng::Engine& engine) {
  auto& o = engine.CreateObject("BGSound");
  // The channel comes first, so it is live when the player starts it at creation.
  auto& source = o.AddComponent<eng::AudioSource>();
  source.SetLoop(true);
  source.SetVolume(0.45f);
  auto& music = o.AddComponent<BGSound>();
  music.bgm = sounds::Clip(engine, "music");
  music.source = &source;
}

Splash& BuildSplash(eng::Engine& engine, LevelDatabaseRef levels) {
  auto& canvas = art::MakeCanvas(engine, "SplashCanvas").object();
  art::Shade(canvas, "Background", art::kPaper);
  art::EmojiImage(canvas, "Logo", "🧠", 380, {0, 300});
  art::Label(canvas, "Title", {.text = "OUTWIT", .fontSize = 170, .size = {1000, 220}, .pos = {0, 20}, .bold = true});
  art::Label(canvas, "Tagline",
             {.text = "Think twice. Then think sideways.",
              .fontSize = 54,
              .size = {1000, 90},
              .pos = {0, -120},
              .color = art::kInkSoft});

  // The fill starts one bar-width to the left and slides into the track; a paper strip to
  // the left of the track hides it until it arrives.
  auto& bar = art::UiNode(canvas, "LoadingBar", {kBarWidth, kBarHeight}, {0, kBarY});
  // The bar spans x -360 to 360. Placed at -720 the fill spans -1080 to -360, so it starts just
  // outside and is fully in place at x 0.
  auto& fill = art::Panel(
      bar, "Fillbar",
      {.size = {kBarWidth, kBarHeight}, .pos = {-kBarWidth, 0}, .fill = art::kGreen, .radius = kBarHeight * 0.5f});
  fill.GetComponent<eng::Image>()->raycastTarget = false;
  // The pivot is on the right edge, so the strip ends exactly where the bar begins, at x -360, and
  // reaches 1200 to the left. It is 76 high against the fill's 56, which leaves 10 spare above and
  // below.
  auto& cover = art::Panel(canvas, "BarCover",
                           {.size = {1200, kBarHeight + 20},
                            .pos = {-kBarWidth * 0.5f, kBarY},
                            .fill = art::kPaper,
                            .radius = 0,
                            .anchor = art::Anchor{{0.5f, 0.5f}, {1, 0.5f}}});
  cover.GetComponent<eng::Image>()->raycastTarget = false;
  const eng::Vec2 trackSize{kBarWidth + 16, kBarHeight + 16};
  // Created after the cover so that it draws on top: the frame is 736 wide and its left 8 pixels
  // lie over the strip. Its clear middle lets the fill show through.
  auto& track = art::UiNode(canvas, "Track", trackSize, {0, kBarY});
  auto& frame = track.AddComponent<eng::Image>();
  frame.sprite =
      eng::Sprite::MakeRoundedRect(trackSize, trackSize.y * 0.5f, eng::Color::Clear(), art::kInk, 6, "track");
  frame.raycastTarget = false;
  art::Label(canvas, "Loading",
             {.text = "Loading...", .fontSize = 44, .size = {600, 70}, .pos = {0, kBarY - 90}, .color = art::kInkSoft});

  auto& o = engine.CreateObject("Splash");
  auto& splash = o.AddComponent<Splash>();
  splash.levelDatabase = levels ? levels : GameLevelDatabase();
  splash.fillbar = &fill;
  splash.splashTime = kSplashTime;
  // The age gate enables it: at once when it was accepted before, else on acceptance.
  splash.SetEnabled(false);
  return splash;
}

}  // namespace

void BuildFirstScene(eng::Engine& engine, LevelDatabaseRef levels) {
  art::MakeCamera(engine);
  auto& deviceCheck = BuildDeviceCheck(engine);
  BuildMusic(engine);
  BuildTelemetryObjects(engine);
  BuildAdObjects(engine, &deviceCheck);
  BuildHousekeeping(engine);
  auto& splash = BuildSplash(engine, std::move(levels));
  BuildAgeGate(engine, splash);
}

}  // namespace scenes
