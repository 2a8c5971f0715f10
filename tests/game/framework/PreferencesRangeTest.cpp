// Stored numbers come from a file anyone can edit: each key's range is enforced on reading
// (clamped, or the default for a switch), mended in the store and reported; sums saturate.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "game/framework/Preferences.h"
#include "support/Harness.h"

using testing_support::Harness;

namespace {

constexpr int kMax = std::numeric_limits<int>::max();

// One row of the table. The alternative held by value decides which setter stores it, read is the
// getter under test, and expected is both what that getter returns and what the store must hold
// afterwards.
struct Stored {
  const char* key;
  eng::SettingsValue value;
  int (*read)();
  int expected;
};

class OutOfRange : public ::testing::TestWithParam<Stored> {};

TEST_P(OutOfRange, IsMendedOnceAndReported) {
  Harness h;
  std::ostringstream said;
  h->log().SetProblemStream(&said);
  // Ordinary logging is switched off, yet problems are still counted and still reach said, which
  // the checks below rely on.
  h->log().SetEnabled(false);
  const auto& c = GetParam();
  std::visit(
      [&](auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Dispatching on the held type puts a real float or string under a key that is read as an
        // int, instead of converting it first.
        if constexpr (std::is_same_v<T, int>) h->settings().SetInt(c.key, v);
        else if constexpr (std::is_same_v<T, float>) h->settings().SetFloat(c.key, v);
        else h->settings().SetString(c.key, v);
      },
      c.value);
  EXPECT_EQ(c.read(), c.expected);
  EXPECT_EQ(c.read(), c.expected);
  EXPECT_EQ(h->log().problemCount(), 1u) << "reported once, then mended: " << said.str();
  EXPECT_NE(said.str().find(c.key), std::string::npos);
  // The fallback -12345 is no row's expected value, so a key left out of the store cannot pass as
  // mended.
  EXPECT_EQ(h->settings().GetInt(c.key, -12345), c.expected);
}

// A wrong type is reported even when its number is usable: 120.0f reads as 120 and still counts
// one problem. Text has no number to clamp, so "lots" gives the default 50. The switches take
// their default too: -1 for Sound becomes 1, where clamping would give 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, OutOfRange,
    ::testing::Values(Stored{"coinsAvailable", -5, Preferences::CoinsAvailable, 0},
                      Stored{"coinsAvailable", 120.0f, Preferences::CoinsAvailable, 120},
                      Stored{"coinsAvailable", -3.5f, Preferences::CoinsAvailable, 0},
                      Stored{"coinsAvailable", std::string("lots"), Preferences::CoinsAvailable, 50},
                      Stored{"currentLevelKey", 0, Preferences::CurrentLevelNumber, 1},
                      Stored{"currentLevelInfiniteKey", -7, Preferences::CurrentLevelNumberInfinite, 1},
                      Stored{"hasLevelFinishedKey", 9, Preferences::HasLevelFinished, 1},
                      Stored{"Music", 7, Preferences::MusicState, 1},
                      Stored{"Sound", -1, Preferences::SoundState, 1},
                      Stored{"coinsCreditedLevelKey", -2, Preferences::CoinsCreditedLevel, 0}));

TEST(PreferencesRange, CoinsSaturateAtTheTop) {
  Harness h;
  h->settings().SetInt("coinsAvailable", kMax);
  // A plain int sum of kMax + 5 would overflow, so the total has to stay at kMax.
  Preferences::AddCoins(5);
  EXPECT_EQ(Preferences::CoinsAvailable(), kMax);
  // The credit still returns true when the balance has no room left to grow.
  EXPECT_TRUE(Preferences::CreditLevelCoins(1, 5));
  EXPECT_EQ(Preferences::CoinsAvailable(), kMax);
  Preferences::AddCoins(-kMax);
  // The first subtraction lands exactly on 0; this one would reach -kMax without the lower bound.
  Preferences::AddCoins(-kMax);
  EXPECT_EQ(Preferences::CoinsAvailable(), 0) << "never below zero";
}

TEST(PreferencesRange, WritesOutOfRangeAreClampedAndReported) {
  Harness h;
  h->log().SetProblemStream(nullptr);
  Preferences::SetCoinsAvailable(-1);
  Preferences::SetCurrentLevelNumber(0);
  Preferences::SetMusicState(3);
  // These checks read the store directly, because a getter mends bad values itself and would hide
  // a setter that wrote them unclamped.
  EXPECT_EQ(h->settings().GetInt("coinsAvailable", -9), 0);
  EXPECT_EQ(h->settings().GetInt("currentLevelKey", -9), 1);
  EXPECT_EQ(h->settings().GetInt("Music", -9), 1);
  EXPECT_EQ(h->log().problemCount(), 3u);
}

}  // namespace
