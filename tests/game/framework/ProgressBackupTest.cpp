// Backing up and restoring through the stores: the progress and the consent answer come back
// as they were, and a refused code changes nothing and is reported.
#include "game/framework/ProgressBackup.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Engine.h"
#include "game/framework/Preferences.h"
#include "support/Harness.h"

namespace {

using testing_support::Harness;

TEST(ProgressBackup, WhatWasBackedUpComesBackIntoTheStores) {
  Harness h;
  Preferences::SetCoinsAvailable(321);
  Preferences::SetCurrentLevelNumber(9);
  Preferences::SetCurrentLevelNumberInfinite(80);
  Preferences::SetMusicState(0);
  // The consent answer lives in the shared preferences under the standard IAB TCF keys, apart from
  // the game's own Preferences. Each digit stands for one purpose, so here only the first is
  // granted.
  h->sharedPreferences().SetString("IABTCF_PurposeConsents", "10000000000");
  h->sharedPreferences().SetInt("IABTCF_gdprApplies", 1);
  auto saved = progress_backup::BackUp(h.engine());
  ASSERT_TRUE(saved.ok);
  // BackUp leaves the code on the platform, and Restore later takes it from there, which is why no
  // code is passed to Restore.
  const std::string code = h->platform().backupCode;
  EXPECT_NE(saved.message.find(code), std::string::npos) << "the player is shown the code";

  // Different values go into the stores first, so a Restore that did nothing would fail the checks
  // on coins, level, music and consent.
  Preferences::SetCoinsAvailable(5);
  Preferences::SetCurrentLevelNumber(2);
  Preferences::SetMusicState(1);
  h->sharedPreferences().SetString("IABTCF_PurposeConsents", "11111111111");
  auto restored = progress_backup::Restore(h.engine(), 71);
  ASSERT_TRUE(restored.ok) << restored.message;
  EXPECT_EQ(Preferences::CoinsAvailable(), 321);
  EXPECT_EQ(Preferences::CurrentLevelNumber(), 9);
  EXPECT_EQ(Preferences::CurrentLevelNumberInfinite(), 80);
  EXPECT_EQ(Preferences::MusicState(), 0);
  EXPECT_EQ(h->sharedPreferences().GetString("IABTCF_PurposeConsents"), "10000000000") << "a refusal stays a refusal";
}

TEST(ProgressBackup, ARefusedCodeChangesNothingAndIsReported) {
  Harness h;
  std::ostringstream said;
  h->log().SetProblemStream(&said);
  Preferences::SetCoinsAvailable(77);
  Preferences::SetCurrentLevelNumber(30);
  auto code = progress_backup::BackUp(h.engine());
  ASSERT_TRUE(code.ok);
  // The backup holds level 30, which a list of 20 levels cannot take. The message has to name that
  // level.
  auto shorter = progress_backup::Restore(h.engine(), 20);  // a game whose list is shorter
  EXPECT_FALSE(shorter.ok);
  EXPECT_NE(shorter.message.find("level 30"), std::string::npos) << shorter.message;
  // Picks B when the character is already A, so the code is sure to change. Both are valid code
  // characters, which leaves the checksum to catch it.
  h->platform().backupCode[5] = h->platform().backupCode[5] == 'A' ? 'B' : 'A';
  // Set after the backup of 77 coins, so a partly applied restore would show as 77 instead of 12.
  Preferences::SetCoinsAvailable(12);
  auto typo = progress_backup::Restore(h.engine(), 71);
  EXPECT_FALSE(typo.ok);
  EXPECT_NE(typo.message.find("typing mistake"), std::string::npos) << typo.message;
  EXPECT_EQ(Preferences::CoinsAvailable(), 12);
  // The refusal must also reach the problem log, captured here in said, besides the message
  // returned to the caller.
  EXPECT_NE(said.str().find("refused"), std::string::npos) << said.str();
  h->platform().backupCode.clear();
  EXPECT_FALSE(progress_backup::Restore(h.engine(), 71).ok) << "nothing to restore";
}

}  // namespace
