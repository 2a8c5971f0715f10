// The game's sound design: every shared recipe is its own, audible, unclipped and the
// same each time; sounds meant to differ do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioTestClips.h"
#include "scenes/sounds/GameSounds.h"
#include "support/Harness.h"

namespace {

using audio_test::Peak;
using audio_test::ZeroCrossingRate;

// Each recipe is a function stored under its sound's name, and the tests run it and measure the
// samples it returns, by peak level, zero crossings and length, with no stored reference audio.
// Names() feeds the loop that holds every recipe to the same basic rules, while Make() builds
// single clips for the comparisons between sounds. Only the last test starts an engine, to check
// that clips asked for through it are shared from its sound library.
std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (auto& [name, recipe] : scenes::sounds::GameRecipes()) out.push_back(name);
  return out;
}

// Runs the recipe anew on every call. at() throws for an unknown name, so a misspelt sound fails
// the test.
eng::AudioClipRef Make(const std::string& name) { return scenes::sounds::GameRecipes().at(name)(); }

TEST(GameSoundsTest, EveryBuiltinIsDeterministicAudibleUnclippedAndItsOwn) {
  auto names = Names();
  // This is a minimum, not the full list: further recipes such as "knock" and "tick" may exist,
  // and the loop below checks them too.
  for (const char* must :
       {"click",    "pickup",       "drop",  "correct", "wrong", "coin",      "coin_collect",  "page_flip",
        "clapping", "confetti_pop", "music", "whoosh",  "pop",   "splash",    "water",         "bark",
        "meow",     "alarm",        "beep",  "motor",   "buzz",  "explosion", "kettle_whistle"})
    EXPECT_NE(std::find(names.begin(), names.end(), must), names.end()) << must;

  std::vector<eng::AudioClipRef> clips;
  for (auto& name : names) {
    SCOPED_TRACE(name);
    auto clip = Make(name);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), name);
    // The recipe runs a second time here, so one that drew on unseeded randomness would differ.
    EXPECT_EQ(clip->samples(), Make(name)->samples());
    EXPECT_GT(clip->length(), 0.01f);
    EXPECT_LT(clip->length(), 10.0f);
    // 0.15 * 32767 is about 4915, the level that a clip's loudest sample must exceed.
    EXPECT_GT(Peak(*clip), 0.15 * 32767);
    auto clipped = std::count_if(clip->samples().begin(), clip->samples().end(),
                                 [](int16_t s) { return s == 32767 || s == -32767; });
    EXPECT_LT(clipped, 3);
    // clips holds only the sounds already visited, so each pair is compared once and no clip meets
    // itself.
    for (auto& other : clips) EXPECT_NE(other->samples(), clip->samples()) << other->name();
    clips.push_back(clip);
  }
}

TEST(GameSoundsTest, BarkAndBeepAreDifferentKindsOfSound) {
  auto bark = Make("bark");
  auto beep = Make("beep");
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
    // Doubling the low side demands a clear gap: its rate must be under half that of the high one.
    EXPECT_LT(2 * ZeroCrossingRate(*Make(p.low)), ZeroCrossingRate(*Make(p.high)));
  }
  // A bark is two woofs with a pause; a beep is one even tone.
  EXPECT_LT(Peak(*bark, bark->sampleCount() * 45 / 100, bark->sampleCount() * 55 / 100), 2000);
}

TEST(GameSoundsTest, LoopsJoinWithoutASeam) {
  for (const char* name : {"music", "motor", "buzz", "alarm"}) {
    SCOPED_TRACE(name);
    auto clip = Make(name);
    const auto& s = clip->samples();
    // A looping clip plays its first sample straight after its last, so a big step between the two
    // would be heard as a click. The samples are widened to int before subtracting.
    int jump = std::abs(static_cast<int>(s.front()) - static_cast<int>(s.back()));
    EXPECT_LT(jump, 2500);
  }
  EXPECT_NEAR(Make("music")->length(), 8.0f, 1e-4);
}

TEST(GameSoundsTest, ClipsComeFromTheEnginesLibraryOncePerName) {
  testing_support::Harness h;
  auto coin = scenes::sounds::Clip(h.engine(), "coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(scenes::sounds::Clip(h.engine(), "coin"), coin);
  EXPECT_EQ(h->system<eng::SoundLibrary>().Get("coin"), coin);
  auto loop = scenes::sounds::Loop(h.engine(), "motor", 0.7f);
  EXPECT_TRUE(loop.loop);
  EXPECT_FLOAT_EQ(loop.volume, 0.7f);
  EXPECT_EQ(loop.clip, scenes::sounds::Clip(h.engine(), "motor"));
  EXPECT_FALSE(scenes::sounds::Once(h.engine(), "pop").loop);
}

}  // namespace
