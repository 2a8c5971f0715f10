#include "engine/audio/SoundLibrary.h"

#include <gtest/gtest.h>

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
  EXPECT_NE(lib.Get("sneeze"), sneeze);
  EXPECT_EQ(lib.Names(), std::vector<std::string>{"sneeze"});
}

}  // namespace
