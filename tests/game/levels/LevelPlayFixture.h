#pragma once
// What level play tests share: start a level scene, play its solve script through the real
// input path, and read what a player sees.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "game/framework/Preferences.h"
#include "game/framework/SoundManager.h"
#include "scenes/Autopilot.h"
#include "scenes/SceneCatalog.h"
#include "support/Harness.h"

namespace level_tests {

class LevelPlayFixture : public ::testing::Test {
 protected:
  void SetUp() override { Preferences::isPause = false; }

  void Start(const scenes::SceneEntry& entry) {
    entry_ = entry;
    h.Register(entry.name, entry.build);
    h.Load(entry.name);
    h.Frame();
  }
  // Plays the level's solve script to its last input.
  void PlaySolveScript() {
    scenes::ScriptRunner runner(h.engine(), entry_.solve);
    for (int i = 0; i < 60 * 20 && !runner.done(); ++i) {
      runner.BeforeFrame();
      h.Frame();
    }
    ASSERT_TRUE(runner.done()) << "solve script did not finish";
    ASSERT_TRUE(runner.error().empty()) << runner.error();
  }
  bool Shown(const std::string& name) {
    auto* o = h.Find(name);
    return o && o->activeInHierarchy();
  }
  // The emoji the named picture shows while it is up, or "" when it is hidden.
  std::string Showing(const std::string& name) {
    auto* o = h.Find(name);
    if (!o || !o->activeInHierarchy()) return {};
    auto* image = o->GetComponent<eng::Image>();
    return image && image->sprite ? image->sprite->emoji : std::string{};
  }
  bool TickShown() { return Showing("VerdictImage") == "✅"; }
  eng::Vec3 Pos(const std::string& name) { return h.Get(name).transform().position(); }
  bool CrossShown() { return Showing("VerdictImage") == "❌"; }
  // Whether a source of the scene is playing the clip now.
  bool Playing(const eng::AudioClipRef& clip) {
    for (auto* s : h->FindAll<eng::AudioSource>())
      if (clip && s->clip() == clip && s->isPlaying()) return true;
    return false;
  }
  std::string Text(const std::string& name) { return h.Get(name).GetComponent<eng::Text>()->text; }
  // The level script (or any component) on a named object; a missing one fails the test.
  template <class T>
  T& Script(const char* name) {
    auto* s = h.Get(name).GetComponent<T>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // Whether a channel of the scene's sound manager holds the clip (it was played last there).
  static bool Played(const SoundManager& sounds, const SoundData& data) {
    for (auto& source : sounds.soundEffectSources)
      if (source && source->clip() == data.clip) return true;
    return false;
  }

  testing_support::Harness h;
  scenes::SceneEntry entry_;
};

}  // namespace level_tests
