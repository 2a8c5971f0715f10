/*
 * Checks when recipes registered by name are turned into samples, and how often. A name is built
 * on first request and then keeps its clip until the recipe is replaced; when the length is known
 * beforehand, the clip is handed out empty and synthesizes once its samples are read. Some cases
 * go through a library taken from the harness's engine, others build lazy clips directly, and
 * counters inside the recipes show how many times each one ran.
 */
#include "engine/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/audio/Synth.h"
#include "support/Harness.h"

namespace {

using eng::SoundLibrary;

TEST(SoundLibraryTest, EachNameIsOneClipBuiltOnFirstUse) {
  testing_support::Harness h;
  auto& lib = h->system<SoundLibrary>();
  int builds = 0;
  lib.Add("coin", [&builds] {
    ++builds;
    return eng::Synth::Silence(0.1f, "coin");
  });
  EXPECT_EQ(builds, 0);  // a recipe is only a promise until someone asks
  auto coin = lib.Get("coin");
  ASSERT_TRUE(coin);
  EXPECT_EQ(lib.Get("coin"), coin);  // the same clip, so maps by clip find it
  EXPECT_EQ(builds, 1);

  EXPECT_FALSE(lib.Get("no such sound"));
  EXPECT_TRUE(h.log().Contains("no such sound"));
  EXPECT_FALSE(lib.Has("no such sound"));
}

TEST(SoundLibraryTest, ProvideKeepsWhatIsThereAndAddReplacesIt) {
  testing_support::Harness h;
  auto& lib = h->system<SoundLibrary>();
  EXPECT_TRUE(lib.Provide("sneeze", [] { return eng::Synth::Noise({.seconds = 0.3f}, "sneeze"); }));
  auto sneeze = lib.Get("sneeze");
  // Registering the same name again (a scene built twice) keeps the clip's identity.
  EXPECT_FALSE(lib.Provide("sneeze", [] { return eng::Synth::Silence(0.1f, "other"); }));
  EXPECT_EQ(lib.Get("sneeze"), sneeze);
  lib.Add("sneeze", [] { return eng::Synth::Silence(0.1f, "sneeze"); });
  // Add discards the clip made from the old recipe, while the refused Provide above left it in
  // place.
  EXPECT_NE(lib.Get("sneeze"), sneeze);
  EXPECT_EQ(lib.Names(), std::vector<std::string>{"sneeze"});
}

TEST(SoundLibraryTest, AKnownLengthMakesTheClipWaitForItsSamples) {
  testing_support::Harness h;
  auto& lib = h->system<SoundLibrary>();
  std::atomic<int> builds = 0;
  lib.Add("tone", [&builds] {
    ++builds;
    return eng::Synth::Tone({.freqStart = 440, .seconds = 0.25f}, "tone");
  });
  const auto eager = eng::Synth::Tone({.freqStart = 440, .seconds = 0.25f}, "tone");
  // Lengths are in samples, not seconds. A name without a recipe may appear in the table and must
  // not become a sound or cause a failure.
  lib.KnowLengths({{"tone", eager->sampleCount()}, {"unregistered", 5}});
  auto tone = lib.Get("tone");
  ASSERT_TRUE(tone);
  EXPECT_FALSE(tone->ready());
  EXPECT_EQ(builds, 0);
  EXPECT_FLOAT_EQ(tone->length(), 0.25f);  // known without synthesizing
  // Reading the samples is what runs the recipe, so the checks on the unready clip have to stay
  // above this line.
  EXPECT_EQ(tone->samples(), eager->samples());
  EXPECT_TRUE(tone->ready());
  EXPECT_EQ(builds, 1);
  // A replaced recipe is no longer described by the table: it is made at once.
  lib.Add("tone", [] { return eng::Synth::Silence(0.1f, "tone"); });
  EXPECT_TRUE(lib.Get("tone")->ready());
}

TEST(SoundLibraryTest, ALazyClipKeepsItsPromisedLengthWhateverTheRecipeDoes) {
  struct Case {
    const char* what;
    eng::AudioClip::SampleMaker make;
  };
  // The clip promises 100 samples. 300 sevens are cut to 100, so both ends are 7; 50 sevens are
  // padded with zeros, so only the front is 7; a throwing recipe leaves 100 zeros.
  const Case cases[] = {
      {"longer", [] { return std::vector<int16_t>(300, 7); }},
      {"shorter", [] { return std::vector<int16_t>(50, 7); }},
      {"throws", []() -> std::vector<int16_t> { throw std::runtime_error("broken recipe"); }},
  };
  for (const Case& c : cases) {
    auto clip = eng::MakeLazyClip("x", 100, c.make);
    // Stops here on a wrong size, because front() and back() on an empty vector are undefined.
    ASSERT_EQ(clip->samples().size(), 100u) << c.what;
    EXPECT_EQ(clip->samples().front(), std::string(c.what) == "throws" ? 0 : 7) << c.what;
    EXPECT_EQ(clip->samples().back(), std::string(c.what) == "longer" ? 7 : 0) << c.what;
  }
}

TEST(SoundLibraryTest, ClipsAskedForOnTwoThreadsAreSynthesizedOnce) {
  // Atomic because the recipe runs on whichever thread asks first.
  std::atomic<int> builds = 0;
  auto clip = eng::MakeLazyClip("x", 44100, [&builds] {
    ++builds;
    return eng::Synth::Tone({.seconds = 1.0f})->samples();
  });
  std::thread other([&] { clip->samples(); });
  const auto& mine = clip->samples();
  // Joined before the counter is read, so that a second build on the other thread could not be
  // missed.
  other.join();
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(mine.size(), 44100u);
}

TEST(SoundLibraryTest, WarmUpSynthesizesMadeAndLaterClipsOnItsThread) {
  testing_support::Harness h;
  auto& lib = h->system<SoundLibrary>();
  for (const char* name : {"a", "b"}) lib.Add(name, [name] { return eng::Synth::Tone({.seconds = 0.1f}, name); });
  lib.KnowLengths({{"a", 4410}, {"b", 4410}});
  auto a = lib.Get("a");
  // One clip is fetched before the warm-up and one after it, so the worker has to cover both a
  // clip already handed out and one still to be asked for.
  lib.WarmUpInBackground();
  auto b = lib.Get("b");
  // Waits (without a time limit of its own) until the worker has been at both.
  auto bothReady = [&] { return a->ready() && b->ready(); };
  // Polls at most 2000 times with 5 ms between, about ten seconds, so a stuck worker ends in a
  // failed check instead of a hang.
  for (int i = 0; i < 2000 && !bothReady(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(bothReady());
}

}  // namespace
