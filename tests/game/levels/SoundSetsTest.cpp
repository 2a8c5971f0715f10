// Every sound set of the level catalogue, as its scene fills it: each record the set
// declares plays by its operation's name on the scene's pool with the scene's volume and
// loop flag, loops stop, one-shots cannot be stopped, and the sounds of one set are
// different, audible sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTestClips.h"
#include "game/framework/Preferences.h"
#include "game/framework/SoundManager.h"
#include "scenes/SceneCatalog.h"
#include "support/Harness.h"

namespace {

class SoundSets : public ::testing::Test {
 protected:
  void SetUp() override { Preferences::isPause = false; }

  // Builds the level's real scene and returns its sound manager.
  SoundManager& Load(const scenes::SceneEntry& entry) {
    h.Register(entry.name, entry.build);
    h.Load(entry.name);
    h.Frame();
    return *SoundManager::Instance;
  }

  static eng::AudioSource* PlayingChannel(SoundManager& sm, const eng::AudioClipRef& clip) {
    for (auto& s : sm.soundEffectSources)
      if (s->clip() == clip && s->isPlaying()) return s.get();
    return nullptr;
  }

  testing_support::Harness h;
};

TEST_F(SoundSets, EveryDeclaredRecordPlaysByNameAndLoopsStop) {
  std::set<std::string> withSets;
  for (const auto& entry : scenes::LevelScenes()) {
    SCOPED_TRACE(entry.name);
    SoundManager& sm = Load(entry);
    if (typeid(sm) != typeid(SoundManager)) withSets.insert(entry.name);
    for (const auto& record : sm.Records()) {
      SCOPED_TRACE(record.field);
      const SoundData& sound = *record.data;
      ASSERT_TRUE(sound.clip) << "the scene gives every record a clip";
      if (!record.stop.empty()) {
        EXPECT_TRUE(sound.loop) << "only loops have a stop operation";
      }
      ASSERT_TRUE(sm.CallOperation(record.play));
      eng::AudioSource* channel = PlayingChannel(sm, sound.clip);
      ASSERT_NE(channel, nullptr);
      EXPECT_EQ(channel->loop(), sound.loop);
      EXPECT_FLOAT_EQ(channel->volume(), sound.volume);
      if (sound.loop) {
        EXPECT_TRUE(sm.loopingSfxSources.contains(sound.clip));
        // A loop stops by its own operation or by the set's stop-everything one.
        ASSERT_TRUE(sm.CallOperation(record.stop.empty() ? "StopAllLoops" : record.stop));
        EXPECT_FALSE(channel->isPlaying());
        EXPECT_FALSE(sm.loopingSfxSources.contains(sound.clip));
      } else {
        sm.StopSoundData(sound);  // a one-shot cannot be stopped
        EXPECT_TRUE(channel->isPlaying());
        channel->Stop();
      }
    }
  }
  // The single-action levels with sets of their own are all walked.
  for (const char* level : {"Level1_DonutLevel", "Level7_NumberPlus", "Level8_FindPassword", "Level22_WatermelonRed",
                            "Level26_GreenBall", "Level31_TurnOffKettle", "Level77_Hexagon"}) {
    EXPECT_TRUE(withSets.contains(level)) << level;
  }
}

TEST_F(SoundSets, TheSoundsOfASetAreAudibleSeamlessWhenLoopedAndDifferInCharacter) {
  using audio_test::Peak;
  using audio_test::ZeroCrossingRate;
  for (const auto& entry : scenes::LevelScenes()) {
    SCOPED_TRACE(entry.name);
    const auto& records = Load(entry).Records();
    for (size_t i = 0; i < records.size(); ++i) {
      const auto& a = records[i].data->clip;
      ASSERT_TRUE(a) << records[i].field;
      ASSERT_GT(a->sampleCount(), 0u) << records[i].field;
      EXPECT_GT(Peak(*a), 0.15 * 32767) << records[i].field;
      if (records[i].data->loop) {  // a loop's end runs into its start without a click
        const auto& s = a->samples();
        EXPECT_LT(std::abs(static_cast<int>(s.front()) - static_cast<int>(s.back())), 2500) << records[i].field;
      }
      for (size_t j = 0; j < i; ++j) {
        const auto& b = records[j].data->clip;
        SCOPED_TRACE(records[j].field + " / " + records[i].field);
        ASSERT_NE(a, b);
        // Told apart by ear: clearly brighter or duller, or clearly longer or shorter.
        double brightness = std::abs(std::log(ZeroCrossingRate(*a) / ZeroCrossingRate(*b)));
        double length = std::abs(std::log(a->lengthSeconds() / b->lengthSeconds()));
        EXPECT_GT(std::max(brightness, length), std::log(1.25));
      }
    }
  }
}

}  // namespace
