// The sun-and-cloud levels played through the real input path: the cloud count, the traps
// that end in the cross and a reload, and the sounds of each path.
#include <gtest/gtest.h>

#include "game/framework/Preferences.h"
#include "game/levels/Level2_DogWakeLevel.h"
#include "game/levels/LevelPlayFixture.h"
#include "scenes/levels/LevelList.h"

namespace {

class CloudLevel : public level_tests::LevelPlayFixture {
 protected:
  template <class T>
  T& Script(const char* name) {
    auto* s = h.Get(name).GetComponent<T>();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  bool CrossShown() {
    auto* o = h.Find("VerdictImage");
    if (!o || !o->activeInHierarchy()) return false;
    auto* image = o->GetComponent<eng::Image>();
    return image && image->sprite && image->sprite->emoji == "❌";
  }
  bool Reloaded(const std::string& scene) { return h->activeSceneName() == scene && !CrossShown(); }
  // Whether a channel of the scene's sound manager holds the clip (it was played last there).
  static bool Played(const SoundManager& sounds, const SoundData& data) {
    for (auto& source : sounds.soundEffectSources)
      if (source && source->clip() == data.clip) return true;
    return false;
  }
};

TEST_F(CloudLevel, DogCountsEachCloudOverTheSunAndWakesOnTheLastOneOff) {
  Start(scenes::Level2_DogWakeLevelEntry());
  auto& level = Script<Level2_DogWakeLevel>("Level2_DogWakeLevel");
  h.Frame();
  EXPECT_EQ(level.cloudCount, 3);
  // Off and back on: one down, one up, no win.
  eng::Vec3 home = Pos("Cloud0");
  h.Drag(h.Get("Cloud0"), {-1.7f, 2.6f, 0});
  h.Advance(0.2f);
  EXPECT_EQ(level.cloudCount, 2);
  h.Drag(h.Get("Cloud0"), home);
  h.Advance(0.2f);
  EXPECT_EQ(level.cloudCount, 3);
  PlaySolveScript();
  EXPECT_EQ(level.cloudCount, 0);
  EXPECT_TRUE(Played(*level.sound, level.sound->dogBark));
  EXPECT_TRUE(Shown("DogAwake"));
  EXPECT_FALSE(Shown("DogSleeping"));
  EXPECT_TRUE(h.RunUntil([&] { return TickShown(); }, 2));
}

// The ball and the horn look like ways to wake a dog; either one makes it angry.
struct DogTrap {
  const char* label;
  const char* thing;
  bool horn;
};

class DogTraps : public CloudLevel, public ::testing::WithParamInterface<DogTrap> {};

TEST_P(DogTraps, AngryDogCrossAndReload) {
  Start(scenes::Level2_DogWakeLevelEntry());
  auto& level = Script<Level2_DogWakeLevel>("Level2_DogWakeLevel");
  h.DragTo(h.Get(GetParam().thing), h.Get("Dog"));
  h.Advance(0.35f);
  EXPECT_EQ(Played(*level.sound, level.sound->airHorn), GetParam().horn);
  EXPECT_TRUE(h.RunUntil([&] { return Shown("DogAngry"); }, 1));
  EXPECT_FALSE(Shown("DogSleeping"));
  EXPECT_FALSE(level.dragObjects[0]->is_dragable) << "the clouds are frozen";
  EXPECT_TRUE(h.RunUntil([&] { return CrossShown(); }, 1));
  EXPECT_TRUE(h.RunUntil([&] { return Shown("DogSleeping") && !CrossShown(); }, 3)) << "reloaded";
  EXPECT_EQ(Preferences::CoinsAvailable(), 50);
}

INSTANTIATE_TEST_SUITE_P(Level2, DogTraps,
                         ::testing::Values(DogTrap{"FootBall", "FootBall", false}, DogTrap{"Horn", "Horn", true}),
                         [](const ::testing::TestParamInfo<DogTrap>& p) { return std::string(p.param.label); });

}  // namespace
