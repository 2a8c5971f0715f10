// The settings store: typed values, defaults, deletion, restarts, corrupt and unwritable files.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Harness;
using testing_support::TempDir;

using testing_support::WriteFile;

TEST(SettingsStore, ValuesOfEachTypeSurviveARestart) {
  Harness h;
  auto& s = h->settings();
  s.SetInt("Coins", 120);
  s.SetInt("Negative", -7);
  // Compared exactly after the restart. 0.1 has no exact binary form, so the file must hold enough
  // digits to give back the same float.
  s.SetFloat("Volume", 0.1f);
  s.SetFloat("One", 1.0f);
  s.SetFloat("Huge", std::numeric_limits<float>::infinity());
  s.SetString("LastFreeCoinsTime", "2024-05-01 10:00:00");
  s.SetString("Text", "quote \" slash \\ newline \n emoji \xF0\x9F\x8E\x89");
  h->sharedPreferences().SetString("IABTCF_PurposeConsents", "1111");
  // Values are on disk by the end of a frame, so one has to run before the restart.
  h.Frame();
  h.Restart();
  auto& r = h->settings();
  EXPECT_EQ(r.GetInt("Coins"), 120);
  EXPECT_EQ(r.GetInt("Negative"), -7);
  EXPECT_EQ(r.GetFloat("Volume"), 0.1f);
  // The mismatched read gives its default of -1; had the type been lost and the value read back as
  // the whole number 1, this would give 1.
  EXPECT_EQ(r.GetInt("One", -1), -1) << "a float 1.0 stays a float";
  EXPECT_EQ(r.GetFloat("One"), 1.0f);
  EXPECT_TRUE(std::isinf(r.GetFloat("Huge")));
  EXPECT_EQ(r.GetString("LastFreeCoinsTime"), "2024-05-01 10:00:00");
  EXPECT_EQ(r.GetString("Text"), "quote \" slash \\ newline \n emoji \xF0\x9F\x8E\x89");
  EXPECT_EQ(h->sharedPreferences().GetString("IABTCF_PurposeConsents"), "1111");
  EXPECT_FALSE(r.HasKey("IABTCF_PurposeConsents")) << "the two stores are separate";
}

TEST(SettingsStore, AbsentKeysAndTypeMismatchesGiveTheDefault) {
  // Built without a file, so these rules are checked in memory alone.
  eng::SettingsStore s;
  s.SetInt("i", 3);
  s.SetString("s", "x");
  EXPECT_EQ(s.GetInt("absent", 9), 9);
  EXPECT_EQ(s.GetFloat("absent", 2.5f), 2.5f);
  EXPECT_EQ(s.GetString("absent", "d"), "d");
  // No conversion between number types: "i" holds 3, yet asking for a float gives the default 2.5
  // and not 3.0.
  EXPECT_EQ(s.GetFloat("i", 2.5f), 2.5f);
  EXPECT_EQ(s.GetString("i", "d"), "d");
  EXPECT_EQ(s.GetInt("s", 9), 9);
  EXPECT_TRUE(s.HasKey("i"));
}

TEST(SettingsStore, DeleteKeyAndDeleteAllReachTheFile) {
  Harness h;
  auto& s = h->settings();
  s.SetInt("a", 1);
  s.SetInt("b", 2);
  // Puts "a" on disk first, so the deletion has to take it out of a file that already holds it.
  h.Frame();
  s.DeleteKey("a");
  h.Frame();
  h.Restart();
  EXPECT_FALSE(h->settings().HasKey("a"));
  EXPECT_EQ(h->settings().GetInt("b"), 2);
  h->settings().DeleteAll();
  h.Frame();
  h.Restart();
  EXPECT_TRUE(h->settings().values().empty());
}

TEST(SettingsStore, ChangeIsOnDiskByTheEndOfItsFrame) {
  Harness h;
  h->settings().SetInt("Level", 4);
  h.Frame();
  // A second store on the same file while the first still runs: it can see only what has been
  // written, with no restart or explicit flush to help.
  eng::SettingsStore reader(h.dataDir() / "settings.json");
  EXPECT_EQ(reader.GetInt("Level"), 4);
}

TEST(SettingsStore, NonFiniteFloatDoesNotSpoilTheFile) {
  TempDir dir;
  {
    eng::SettingsStore s(dir.path() / "s.json");
    s.SetInt("Coins", 5);
    // JSON has no number for NaN or infinity, so these need a form of their own, or "Coins" could
    // be lost along with them.
    s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    s.SetFloat("-inf", -std::numeric_limits<float>::infinity());
    ASSERT_TRUE(s.Flush());
  }
  eng::Logger log;
  eng::SettingsStore r(dir.path() / "s.json", &log);
  EXPECT_EQ(r.GetInt("Coins"), 5);
  // NaN is not equal to itself, so it cannot be compared with EXPECT_EQ.
  EXPECT_TRUE(std::isnan(r.GetFloat("nan")));
  EXPECT_EQ(r.GetFloat("-inf"), -std::numeric_limits<float>::infinity());
  // Reading them back is ordinary loading, not a repair to report.
  EXPECT_TRUE(log.lines().empty());
}

TEST(SettingsStore, TextThatIsNotUtf8IsStillSaved) {
  TempDir dir;
  eng::SettingsStore s(dir.path() / "s.json");
  s.SetInt("Coins", 5);
  // Neither 0xff nor 0xfe can occur in UTF-8.
  s.SetString("bytes", std::string("a\xff\xfe", 3));
  // The two checks are nested so that both an exception and a false result fail the test.
  EXPECT_NO_THROW(EXPECT_TRUE(s.Flush()));
  eng::SettingsStore r(dir.path() / "s.json");
  EXPECT_EQ(r.GetInt("Coins"), 5);
  // Only the key is checked; the text itself is not promised to come back unchanged.
  EXPECT_TRUE(r.HasKey("bytes"));
}

class CorruptFile : public ::testing::TestWithParam<const char*> {};

TEST_P(CorruptFile, IsKeptAsideLoggedAndTheStoreStartsFromDefaults) {
  TempDir dir;
  fs::path file = dir.path() / "settings.json";
  WriteFile(file, GetParam());
  // Takes the first aside name, so the store must go on to corrupt-2 instead of replacing the
  // older copy.
  WriteFile(dir.path() / "settings.json.corrupt-1", "older");
  eng::Logger log;
  {
    eng::SettingsStore s(file, &log);
    EXPECT_TRUE(s.values().empty());
    // With no backup in the folder there is nothing to recover, so the caller's default applies.
    EXPECT_EQ(s.GetInt("Coins", 10), 10);
    EXPECT_TRUE(log.Contains("settings.json.corrupt-2"));
    s.SetInt("Coins", 11);
    EXPECT_TRUE(s.Flush());
  }
  // Opened in binary so the bytes are compared untranslated.
  std::ifstream aside(dir.path() / "settings.json.corrupt-2", std::ios::binary);
  std::string kept((std::istreambuf_iterator<char>(aside)), {});
  EXPECT_EQ(kept, GetParam());
  EXPECT_EQ(eng::SettingsStore(file).GetInt("Coins"), 11);
}

// Not all of these are broken JSON: "[1,2,3]" is valid but not an object, and text under "int"
// makes the whole file count as corrupt, not just that key.
INSTANTIATE_TEST_SUITE_P(Settings, CorruptFile,
                         ::testing::Values("{\"version\":1,\"values\":{\"Coins\":{\"int\":5}", "", "[1,2,3]",
                                           "{\"version\":1,\"values\":{\"Coins\":{\"int\":\"five\"}}}",
                                           "\x01\x02garbage"));

TEST(SettingsStore, MissingFolderIsCreated) {
  TempDir dir;
  // Two levels are missing, so creating only the last folder would not be enough.
  fs::path file = dir.path() / "a" / "b" / "settings.json";
  eng::SettingsStore s(file);
  s.SetInt("x", 1);
  EXPECT_TRUE(s.Flush());
  EXPECT_TRUE(fs::exists(file));
}

TEST(SettingsStore, UnwritableFolderIsReportedOnceAndTheGameGoesOnInMemory) {
  TempDir dir;
  // A folder below a regular file cannot be made, even by root.
  WriteFile(dir.path() / "blocker", "x");
  Harness h(1, dir.path() / "blocker" / "data");
  h->settings().SetInt("Coins", 3);
  h.Frames(3);
  // A second change gives the store a new reason to try, and to complain, again; the count below
  // must still be one.
  h->settings().SetInt("Coins", 4);
  h.Frames(3);
  EXPECT_EQ(h->settings().GetInt("Coins"), 4);
  EXPECT_FALSE(h->settings().Flush());
  // Either wording counts as the report. Each line adds a bool, so one that held both phrases
  // would still count once.
  size_t reports = 0;
  // Said once: here the folder's lock cannot be taken either, so nothing is written there.
  for (auto& l : h.log().lines())
    reports += l.text.find("cannot be saved") != std::string::npos || l.text.find("plays without saving") != std::string::npos;
  EXPECT_EQ(reports, 1u);
}

}  // namespace
