// The sound manager's channel pool, loops, drag channel and switches.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/framework/BGSound.h"
#include "game/framework/Preferences.h"
#include "game/framework/SoundManager.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

// Builds a clip of constant samples, so its length is the part that matters here: 0.5 seconds
// gives half of kSampleRate samples. The cast drops any fraction of a sample.
eng::AudioClipRef Tone(const std::string& name, float seconds) {
  return eng::MakeClip(name, std::vector<int16_t>(static_cast<size_t>(seconds * eng::AudioClip::kSampleRate), 1000));
}

// Builds a manager with three pooled channels and a separate drag source. Tests address channels
// by their position in soundEffectSources, so the order in which the scene adds them is part of
// what is checked.
class SoundPool : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Register("Level", [this](eng::Engine& e) {
      auto& o = e.CreateObject("SoundManager");
      auto& sm = o.AddComponent<SoundManager>();
      for (int i = 0; i < 3; ++i) sm.soundEffectSources.emplace_back(&o.AddComponent<eng::AudioSource>());
      auto& drag = o.AddComponent<eng::AudioSource>();
      // Differs from the volume of 1 that the tests pass to PlayDragSoundEffect, so an overwritten
      // scene volume would show.
      drag.SetVolume(0.4f);
      sm.dragEffectSource = &drag;
      if (secondManager) {
        auto& other = e.CreateObject("SecondManager");
        other.AddComponent<SoundManager>();
      }
    });
    h.Load("Level");
    h.Frame();
    // Taken after the load and a first frame. The raw pointer refers to a component of the loaded
    // scene, so it must not be used once that scene is gone.
    sm = SoundManager::Instance.get();
    ASSERT_NE(sm, nullptr);
  }
  eng::AudioSource& Channel(int i) { return *sm->soundEffectSources[static_cast<size_t>(i)]; }

  Harness h;
  bool secondManager = false;
  SoundManager* sm = nullptr;
  eng::AudioClipRef a = Tone("a", 1), b = Tone("b", 1), c = Tone("c", 1), d = Tone("d", 1);
  // Half the length of the one-shots, so advancing by a second or more outlasts it and shows
  // whether it really repeats.
  eng::AudioClipRef loop = Tone("loop", 0.5f);
};

TEST_F(SoundPool, OneShotsTakeTheFirstFreeChannel) {
  sm->PlaySoundEffect(a, 0.5f);
  sm->PlaySoundEffect(b, 1);
  EXPECT_EQ(Channel(0).clip(), a);
  EXPECT_FLOAT_EQ(Channel(0).volume(), 0.5f);
  EXPECT_EQ(Channel(1).clip(), b);
  EXPECT_FALSE(Channel(2).isPlaying());
  h.Advance(1.1f);  // both ran out: channel 0 is free again
  // Channel 2 has not been used yet, but c goes to channel 0: the search starts from the front
  // each time and does not rotate through the pool.
  sm->PlaySoundEffect(c, 1);
  EXPECT_EQ(Channel(0).clip(), c);
}

TEST_F(SoundPool, AFullPoolCutsChannelZeroAndLeavesAStaleLoopEntry) {
  sm->PlayLoopingSoundEffect(loop, 1);
  sm->PlaySoundEffect(a, 1);
  sm->PlaySoundEffect(b, 1);
  ASSERT_EQ(Channel(0).clip(), loop);
  // The loop holds channel 0 and a and b hold 1 and 2, so nothing is free for c. It replaces the
  // loop and must also clear the channel's loop flag, or c would repeat.
  sm->PlaySoundEffect(c, 1);
  EXPECT_EQ(Channel(0).clip(), c);
  EXPECT_FALSE(Channel(0).loop());
  ASSERT_TRUE(sm->loopingSfxSources.contains(loop)) << "the loop stays registered";
  // Its stop now stops whatever channel 0 plays.
  sm->StopLoopingSoundEffect(loop);
  EXPECT_FALSE(Channel(0).isPlaying());
  EXPECT_FALSE(sm->loopingSfxSources.contains(loop));
  EXPECT_TRUE(Channel(1).isPlaying());
}

TEST_F(SoundPool, ALoopIsRegisteredAndPlayedOnce) {
  sm->PlayLoopingSoundEffect(loop, 0.7f);
  // The clip is already a key in loopingSfxSources, so this call must neither add an entry nor
  // start channel 1.
  sm->PlayLoopingSoundEffect(loop, 0.7f);
  EXPECT_EQ(sm->loopingSfxSources.size(), 1u);
  EXPECT_TRUE(Channel(0).loop());
  EXPECT_FALSE(Channel(1).isPlaying());
  h.Advance(2);
  EXPECT_TRUE(Channel(0).isPlaying()) << "loops play past their clip's length";
  sm->StopLoopingSoundEffect(loop);
  EXPECT_FALSE(Channel(0).isPlaying());
  // The flag is cleared along with the playback, so a later one-shot on this channel does not
  // inherit it.
  EXPECT_FALSE(Channel(0).loop());
}

// Goes through each of the four play calls with the switch off. The loop must be refused before it
// is registered; an entry left in loopingSfxSources would be something to resume when the switch
// comes back on.
TEST_F(SoundPool, SoundSwitchOffRefusesEffectsAndLoops) {
  Preferences::SetSoundState(0);
  sm->PlaySoundEffect(a, 1);
  sm->PlayLoopingSoundEffect(loop, 1);
  sm->PlayDragSoundEffect(b, 1);
  sm->PlaySoundData({c, 1, false});
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Channel(i).isPlaying());
  EXPECT_FALSE(sm->dragEffectSource->isPlaying());
  EXPECT_TRUE(sm->loopingSfxSources.empty());
  Preferences::SetSoundState(1);
  sm->ApplyChanges();
  h.Frame();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Channel(i).isPlaying()) << "refused loops do not resume";
}

// Unlike a loop requested while sound is off, a loop already running is only muted. It keeps its
// channel and its entry, so switching sound on again makes it audible without another play call.
TEST_F(SoundPool, ApplyChangesMutesAndUnmutesRunningLoops) {
  sm->PlayLoopingSoundEffect(loop, 1);
  Preferences::SetSoundState(0);
  sm->ApplyChanges();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Channel(i).mute());
  // One second is two lengths of the 0.5 second loop, so it is still repeating while muted.
  h.Advance(1);
  EXPECT_TRUE(Channel(0).isPlaying());
  EXPECT_TRUE(sm->loopingSfxSources.contains(loop));
  Preferences::SetSoundState(1);
  sm->ApplyChanges();
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Channel(i).mute());
  EXPECT_TRUE(Channel(0).isPlaying());
}

TEST_F(SoundPool, DragChannelIsNotRestartedWhilePlaying) {
  sm->PlayDragSoundEffect(a, 1);
  h.Advance(0.5f);
  sm->PlayDragSoundEffect(a, 1);
  // Half a second has passed since the first call; a restart would have put the time back near 0.
  EXPECT_GT(sm->dragEffectSource->time(), 0.4);
  EXPECT_FLOAT_EQ(sm->dragEffectSource->volume(), 0.4f) << "the scene's volume stays";
  sm->StopDragSoundEffect();
  EXPECT_FALSE(sm->dragEffectSource->isPlaying());
  sm->PlayDragSoundEffect(a, 1);
  // After an explicit stop the same call starts the clip from its beginning.
  EXPECT_LT(sm->dragEffectSource->time(), 0.05);
}

TEST_F(SoundPool, SoundDataPlaysByItsLoopFlag) {
  SoundData once{a, 0.3f, false};
  SoundData looped{loop, 0.6f, true};
  sm->PlaySoundData(once);
  sm->PlaySoundData(looped);
  // An entry without a clip is accepted and has no effect on the channels checked below.
  sm->PlaySoundData({});
  EXPECT_FALSE(Channel(0).loop());
  EXPECT_TRUE(sm->loopingSfxSources.contains(loop));
  // once sits on channel 0 without a loop entry, so there is nothing for the stop to find. looped
  // went to channel 1 and is stopped through its entry.
  sm->StopSoundData(once);
  EXPECT_TRUE(Channel(0).isPlaying()) << "a one-shot cannot be stopped";
  sm->StopSoundData(looped);
  EXPECT_FALSE(Channel(1).isPlaying());
}

// The first manager keeps Instance. The second takes its whole object with it, not just the
// component, so looking it up by name finds nothing.
TEST(SoundManagerInstance, ASecondManagerRemovesItsOwnObject) {
  Harness h;
  h.Register("Level", [](eng::Engine& e) {
    e.CreateObject("First").AddComponent<SoundManager>();
    e.CreateObject("Second").AddComponent<SoundManager>();
  });
  h.Load("Level");
  h.Frame();
  EXPECT_EQ(SoundManager::Instance->object().name(), "First");
  EXPECT_EQ(h.Find("Second"), nullptr);
}

TEST(BackgroundMusic, OnePlayerAcrossLoadsMutedWhenMusicIsOff) {
  Harness h;
  // Set before the scene loads, so the player has to pick the switch up as it starts: it plays,
  // but muted.
  Preferences::SetMusicState(0);
  auto clip = Tone("music", 2);
  h.Register("Scene", [clip](eng::Engine& e) {
    auto& o = e.CreateObject("BGSound");
    auto& source = o.AddComponent<eng::AudioSource>();
    source.SetLoop(true);
    auto& bg = o.AddComponent<BGSound>();
    bg.bgm = clip;
    bg.source = &source;
  });
  h.Load("Scene");
  h.Frame();
  auto* first = BGSound::instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->source->isPlaying());
  EXPECT_TRUE(first->source->mute());
  // Loading the same scene again runs its builder again and creates another BGSound. After the two
  // frames the original must still be the instance, and the newcomer must be gone from FindAll.
  h->LoadScene("Scene");
  h.Frame();
  h.Frame();
  EXPECT_EQ(BGSound::instance.get(), first);
  EXPECT_EQ(h->FindAll<BGSound>().size(), 1u);
  Preferences::SetMusicState(1);
  // Carries the changed switch over to the source that is already playing.
  first->ApplyPreferences();
  EXPECT_FALSE(first->source->mute());
  EXPECT_TRUE(first->source->isPlaying()) << "unmuted, not restarted";
}

}  // namespace
