// A level's reward is the one save outside a scene change that must survive a power loss from
// its own frame on: its frame syncs the folder, where other saves leave that for later.
#include <gtest/gtest.h>

#include "engine/settings/SettingsStore.h"
#include "game/framework/Preferences.h"
#include "support/Harness.h"

namespace {

using eng::settings_file::WriteStep;
using testing_support::Harness;

struct Case {
  const char* what;
  bool credit;
  int expectedFolderSyncs;
};

class RewardDurability : public ::testing::TestWithParam<Case> {};

TEST_P(RewardDurability, OnlyTheRewardsFrameSyncsTheFolderAtOnce) {
  Harness h;
  h.Register("Level", [](eng::Engine&) {});
  h.Load("Level");
  h.Frame();
  int folderSyncs = 0;
  h->settings().ObserveWrites([&](WriteStep step) { folderSyncs += step == WriteStep::FolderSynced; });
  if (GetParam().credit) ASSERT_TRUE(Preferences::CreditLevelCoins(1, 5));
  else Preferences::AddCoins(5);
  h.Frame();
  EXPECT_EQ(folderSyncs, GetParam().expectedFolderSyncs) << GetParam().what;
  EXPECT_EQ(h->settings().folderSyncPending(), GetParam().expectedFolderSyncs == 0) << GetParam().what;
  h.Frame();
  EXPECT_EQ(folderSyncs, GetParam().expectedFolderSyncs) << "the request lasts one flush: " << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Saves, RewardDurability,
                         ::testing::Values(Case{"a level's coins credited", true, 1},
                                           Case{"coins added otherwise", false, 0}));

}  // namespace
