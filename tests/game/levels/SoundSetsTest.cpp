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
#include "scenes/sounds/GameSounds.h"
#include "game/framework/Preferences.h"
#include "game/framework/SoundManager.h"
#include "scenes/SceneCatalog.h"
#include "support/Harness.h"

namespace {

// Root mean square of a clip, full scale 1, optionally through a 2nd-order high-pass.
double Rms(const eng::AudioClip& clip, double highPassHz = 0) {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  if (highPassHz > 0) {
    const double w = 2 * 3.14159265358979 * highPassHz / eng::AudioClip::kSampleRate, alpha = std::sin(w) / (2 * 0.707);
    const double a0 = 1 + alpha, c = std::cos(w);
    b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, b2 = (1 + c) / 2 / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
  }
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0, sum = 0;
  for (int16_t v : clip.samples()) {
    double x = v / 32768.0, y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    sum += y * y;
  }
  return clip.sampleCount() ? std::sqrt(sum / static_cast<double>(clip.sampleCount())) : 0;
}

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

// While a level waits, its background loops (the tyre's hiss, the kettle, the drip, ...) sit
// well under the music and keep little energy in the top octaves, where noise is harsh.
TEST_F(SoundSets, WaitingLoopsSitSoftlyUnderTheMusic) {
  constexpr double kMusicVolume = 0.45;  // the first scene's music channel
  const double music = Rms(*scenes::sounds::Clip(h.engine(), "music")) * kMusicVolume;
  for (const auto& entry : scenes::LevelScenes()) {
    SCOPED_TRACE(entry.name);
    SoundManager& sm = Load(entry);
    h.Advance(1.0f);
    for (auto& channel : sm.soundEffectSources) {
      if (!channel->isPlaying() || !channel->loop()) continue;
      SCOPED_TRACE(channel->clip()->name());
      EXPECT_LT(Rms(*channel->clip()) * channel->volume(), 0.6 * music);
      EXPECT_LT(Rms(*channel->clip(), 6000) * channel->volume(), 0.15 * music);
    }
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
