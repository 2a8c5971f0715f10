#include "engine/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include "AudioTestClips.h"
#include "engine/audio/Synth.h"
#include "support/Harness.h"

namespace {

using audio_test::Peak;
using audio_test::ZeroCrossingRate;
using eng::SoundLibrary;

TEST(SoundLibraryTest, EveryBuiltinIsDeterministicAudibleUnclippedAndItsOwn) {
  auto names = SoundLibrary::BuiltinNames();
  for (const char* must : {"click", "pickup", "drop", "correct", "wrong", "coin", "coin_collect", "page_flip",
                           "clapping", "confetti_pop", "music", "whoosh", "pop", "splash", "water", "bark", "meow",
                           "alarm", "beep", "motor", "buzz", "explosion", "kettle_whistle"})
    EXPECT_NE(std::find(names.begin(), names.end(), must), names.end()) << must;

  std::vector<eng::AudioClipRef> clips;
  for (auto& name : names) {
    SCOPED_TRACE(name);
    auto clip = SoundLibrary::Make(name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->samples(), SoundLibrary::Make(name)->samples());
    EXPECT_GT(clip->length(), 0.01f);
    EXPECT_LT(clip->length(), 10.0f);
    EXPECT_GT(Peak(*clip), 0.15 * 32767);
    auto clipped = std::count_if(clip->samples().begin(), clip->samples().end(),
                                 [](int16_t s) { return s == 32767 || s == -32767; });
    EXPECT_LT(clipped, 3);
    for (auto& other : clips) EXPECT_NE(other->samples(), clip->samples()) << other->name();
    clips.push_back(clip);
  }
}

TEST(SoundLibraryTest, BarkAndBeepAreDifferentKindsOfSound) {
  auto bark = SoundLibrary::Make("bark");
  auto beep = SoundLibrary::Make("beep");
  EXPECT_NEAR(ZeroCrossingRate(*beep), 2000, 50);
  EXPECT_LT(ZeroCrossingRate(*bark), ZeroCrossingRate(*beep) / 2);
  // Sounds meant to be low or dull sit well below their bright counterparts.
  struct Pair {
    const char* low;
    const char* high;
  };
  for (auto p : {Pair{"wrong", "correct"}, Pair{"motor", "buzz"}, Pair{"explosion", "kettle_whistle"},
                 Pair{"drop", "pickup"}, Pair{"knock", "tick"}}) {
    SCOPED_TRACE(std::string(p.low) + " < " + p.high);
    EXPECT_LT(2 * ZeroCrossingRate(*SoundLibrary::Make(p.low)), ZeroCrossingRate(*SoundLibrary::Make(p.high)));
  }
  // A bark is two woofs with a pause; a beep is one even tone.
  EXPECT_LT(Peak(*bark, bark->sampleCount() * 45 / 100, bark->sampleCount() * 55 / 100), 2000);
}

TEST(SoundLibraryTest, LoopsJoinWithoutASeam) {
  for (const char* name : {"music", "motor", "buzz", "alarm"}) {
    SCOPED_TRACE(name);
    auto clip = SoundLibrary::Make(name);
    const auto& s = clip->samples();
    int jump = std::abs(static_cast<int>(s.front()) - static_cast<int>(s.back()));
    EXPECT_LT(jump, 2500);
  }
  EXPECT_NEAR(SoundLibrary::Make("music")->length(), 8.0f, 1e-4);
}

TEST(SoundLibraryTest, GetBuildsOncePerRunAndAddedRecipesWin) {
  testing_support::Harness h;
  auto& lib = h->system<SoundLibrary>();
  auto coin = lib.Get("coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(lib.Get("coin"), coin);  // the same clip, so maps by clip find it
  EXPECT_NE(SoundLibrary::Make("coin"), coin);

  EXPECT_FALSE(lib.Get("no such sound"));
  EXPECT_TRUE(h.log().Contains("no such sound"));

  EXPECT_FALSE(lib.Has("sneeze"));
  lib.Add("sneeze", [] { return eng::Synth::Noise({.seconds = 0.3f}, "sneeze"); });
  EXPECT_TRUE(lib.Has("sneeze"));
  EXPECT_EQ(lib.Get("sneeze")->name(), "sneeze");
  lib.Add("coin", [] { return eng::Synth::Silence(0.1f, "coin"); });
  EXPECT_NE(lib.Get("coin"), coin);
}

}  // namespace
