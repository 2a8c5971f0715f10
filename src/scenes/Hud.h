#pragma once
// The HUD every level scene shares, built by one call:
//
//   auto hud = scenes::BuildHud<Level7_NumberSounds>(engine, {.background = ...});
//   auto& sounds = hud.Sounds();               // the level's sound set, with its channels wired
//   sounds.answerPop = hud.Once("pop");        // clips by name (scenes/sounds/GameSounds.h)
//   auto& level = hud.Script<Level7_NumberPlus>();  // with its verdict image and sound set
//   art::Label(*hud.levelUi, "Note", {...});   // level UI goes under hud.levelUi
//   hud.ui->btnsToDisableOnCompletion.push_back(myButton);
//
// It makes the camera (orthographic, 10 units high), the scene's sound manager (a plain
// SoundManager, a given one, or one of a given type) with its effect pool and drag channel,
// the HUD canvas with the level label, the coin counter, the shop, settings, hint and skip
// buttons, the question line, the verdict image, the coin flight, the end screen with its
// Next button, the page-turn, the mascot, the confetti and the shop and settings panels.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "game/framework/CoinAnimator.h"
#include "game/framework/CorrectImage.h"
#include "game/framework/EndScreen.h"
#include "game/framework/HintManager.h"
#include "game/framework/LevelDatabase.h"
#include "game/framework/ShopManager.h"
#include "game/framework/SkipLevel.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UIManager.h"
#include "scenes/sounds/GameSounds.h"

namespace scenes {

class HintOffer;
class HudNotice;

struct HudOptions {
  // The line at the top of the level and its hint text. Empty: the level's own, from the
  // level list (levels/LevelList.txt), by the name of the scene being built.
  std::string question{};
  std::string hint{};
  // A picture hint, shown in the hint panel instead of the text: draws into the given
  // 800 x 460 holder. Empty: the text.
  std::function<void(eng::Object&)> hintPicture{};
  // The scene's sound manager, already created by the level (its sound set); empty: the
  // builder makes a plain SoundManager. Channels are added when it has none.
  eng::Handle<SoundManager> soundManager{};
  int effectChannels = 6;
  float dragVolume = 0.6f;
  bool dragLoops = true;
  // The level list of the end screen's Next; empty: the game's list (LevelScenes()).
  LevelDatabaseRef levelDatabase{};
  eng::Color background = eng::Color::Hex(0xf4efe6);
  // The tick (or cross). Left as they are, the HUD's place: over the question card, which a
  // plain card covers while the verdict shows, so the verdict never hides what was solved.
  // A level that names a place of its own (beside the answer, over the empty space of its
  // scene) gives its size and where it sits from the screen's middle spot (0, 60), in
  // reference pixels.
  float verdictSize = 360;
  eng::Vec2 verdictOffset{};
};

struct HudRefs {
  eng::Engine* engine = nullptr;
  eng::Camera* camera = nullptr;
  SoundManager* sounds = nullptr;
  UIManager* ui = nullptr;
  CorrectImage* correct = nullptr;
  EndScreen* endScreen = nullptr;
  CoinAnimator* coinAnimator = nullptr;
  HintManager* hintManager = nullptr;
  eng::Object* canvas = nullptr;   // the HUD canvas
  eng::Object* levelUi = nullptr;  // full-screen node for the level's own UI, under the HUD
  eng::Text* question = nullptr;   // the question line at the top
  eng::Object* topBar = nullptr;
  eng::Object* bottomBar = nullptr;  // hint and skip (bottomUiHolder)
  eng::Button* shopButton = nullptr;
  eng::Button* settingsButton = nullptr;
  eng::Button* hintButton = nullptr;
  eng::Button* skipButton = nullptr;
  eng::Object* shopPanel = nullptr;
  eng::Object* settingPanel = nullptr;
  eng::Object* hintPanel = nullptr;
  ShopManager* shop = nullptr;
  SkipLevel* skipLevel = nullptr;
  HintOffer* hintOffer = nullptr;  // what the Hint button does first (the offer when short of coins)
  HudNotice* notice = nullptr;     // the short line over everything ("No ad available ...")

  // The level's script, on an object named after the scene, given the verdict image when it
  // has a `correct` for it.
  template <class L>
  L& Script() const {
    auto& script = engine->CreateObject(engine->activeSceneName()).AddComponent<L>();
    if constexpr (requires { script.correct = correct; }) script.correct = correct;
    return script;
  }

  // The scene's clips by name, one object per name for the whole run.
  eng::AudioClipRef Clip(const std::string& name) const { return sounds::Clip(*engine, name); }
  SoundData Once(const std::string& name, float volume = 1.0f) const { return sounds::Once(*engine, name, volume); }
  SoundData Loop(const std::string& name, float volume = 1.0f) const { return sounds::Loop(*engine, name, volume); }
};

// The HUD of a level with its own sound set.
template <class T>
struct LevelHud : HudRefs {
  T& Sounds() const { return static_cast<T&>(*sounds); }
  // As HudRefs::Script, and the script's `sound` is the level's sound set when it has one.
  template <class L>
  L& Script() const {
    auto& script = HudRefs::Script<L>();
    if constexpr (requires { script.sound = &Sounds(); }) script.sound = &Sounds();
    return script;
  }
};

// The game's level list, from LevelScenes() names.
LevelDatabaseRef GameLevelDatabase();

HudRefs BuildHud(eng::Engine& engine, const HudOptions& options = {});

// Creates the level's sound set of type T on an object "SoundManager", then the HUD. A set
// with a `drag` record gets the common drag slide for it; a level may pick another.
template <class T>
LevelHud<T> BuildHud(eng::Engine& engine, HudOptions options = {}) {
  options.soundManager = &engine.CreateObject("SoundManager").AddComponent<T>();
  LevelHud<T> hud{BuildHud(engine, options)};
  if constexpr (requires(T& set) { set.drag = SoundData{}; }) hud.Sounds().drag = hud.Once("drag_slide", 0.6f);
  return hud;
}

}  // namespace scenes
