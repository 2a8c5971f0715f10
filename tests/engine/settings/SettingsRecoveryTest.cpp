// Loading never loses a good save: unreadable files are left alone and not written over, a
// backup of the last good file stands in for one that does not parse, and what had to be
// mended is reported, whatever the log switch says.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

using testing_support::ReadFile;
using testing_support::WriteFile;
// Writes out by hand the smallest save these tests need, so a file can be planted without a store
// having run in the folder first. Doc(70) gives
// {"version":1,"values":{"coinsAvailable":{"int":70}}}.
std::string Doc(int coins) {
  return "{\"version\":1,\"values\":{\"coinsAvailable\":{\"int\":" + std::to_string(coins) + "}}}";
}

// A store on a temporary folder whose problems are caught, with the log switched off as the
// game's first scene does.
struct Folder {
  // Has to stay the first member: file and backup are built from dir.path(), and members are
  // initialised in the order they are declared.
  TempDir dir;
  fs::path file = dir.path() / "settings.json";
  fs::path backup = dir.path() / "settings.json.bak";
  // Declared before the logger that is handed its address, so it is destroyed after it.
  std::ostringstream problems;
  eng::Logger log;
  Folder() {
    log.SetEnabled(false);
    log.SetProblemStream(&problems);
  }
  // Each call is a new start that reads the folder afresh. The store is given a pointer to this
  // Folder's log, so the tests declare the Folder first and let it outlive the store.
  std::unique_ptr<eng::SettingsStore> Open() { return std::make_unique<eng::SettingsStore>(file, &log); }
  bool Said(const std::string& fragment) const { return problems.str().find(fragment) != std::string::npos; }
};

TEST(SettingsRecovery, EachWriteKeepsThePreviousVersionAsTheBackup) {
  Folder f;
  auto s = f.Open();
  s->SetInt("coinsAvailable", 55);
  ASSERT_TRUE(s->Flush());
  s->SetInt("coinsAvailable", 60);
  ASSERT_TRUE(s->Flush());
  // The backup is opened as the main file of a store of its own, which shows that it parses as a
  // full save: the first flush wrote 55, and the second kept that 55 here while writing 60.
  EXPECT_EQ(eng::SettingsStore(f.backup).GetInt("coinsAvailable"), 55);
  EXPECT_EQ(eng::SettingsStore(f.file).GetInt("coinsAvailable"), 60);
  EXPECT_TRUE(f.problems.str().empty());
}

TEST(SettingsRecovery, TheBackupSurvivesTheMainFileDamagedInPlace) {
  Folder f;
  {
    // One flush only, so there was no earlier version to keep as a backup; it has to come from the
    // next start. The scope ends this store before that start.
    auto s = f.Open();
    s->SetInt("coinsAvailable", 55);
    ASSERT_TRUE(s->Flush());
  }
  f.Open();  // a start that finds no backup makes one
  WriteFile(f.file, "overwritten in place");  // same file, same blocks: not a rename
  EXPECT_EQ(f.Open()->GetInt("coinsAvailable"), 55);
  EXPECT_TRUE(f.Said("recovered the last good save"));
}

// A main file that does not parse: the backup's values, the bad file kept aside.
class BadMainFile : public ::testing::TestWithParam<std::string> {};

TEST_P(BadMainFile, IsKeptAsideAndTheBackupIsRead) {
  Folder f;
  WriteFile(f.file, GetParam());
  WriteFile(f.backup, Doc(120));
  auto s = f.Open();
  EXPECT_EQ(s->GetInt("coinsAvailable"), 120);
  EXPECT_TRUE(f.Said("recovered the last good save from settings.json.bak")) << f.problems.str();
  // The aside copy must equal the bad text byte for byte, so nothing of the damaged save is lost.
  EXPECT_EQ(ReadFile(f.dir.path() / "settings.json.corrupt-1"), GetParam());
  // No value was set since opening, so the recovery itself must leave the store with something to
  // write.
  ASSERT_TRUE(s->Flush());  // the main file is written again from the backup
  EXPECT_EQ(eng::SettingsStore(f.file).GetInt("coinsAvailable"), 120);
  // Had the flush kept the main file's old content as usual, the bad text would have replaced the
  // 120 here.
  EXPECT_EQ(eng::SettingsStore(f.backup).GetInt("coinsAvailable"), 120) << "the backup is not given up for a bad file";
}

// The first text opens three braces and closes one, and its 5 must not be read in place of the
// backup's 120. An empty file counts as damaged too, not as a first start. The last case is one
// byte over the size limit.
INSTANTIATE_TEST_SUITE_P(Settings, BadMainFile,
                         ::testing::Values(std::string("{\"version\":1,\"values\":{\"coinsAvailable\":{\"int\":5}"),
                                           std::string(""), std::string("{\"values\":{}}"),  // no version
                                           std::string("{\"version\":0,\"values\":{}}"),
                                           std::string(eng::SettingsStore::kMaxFileBytes + 1, ' ')));

TEST(SettingsRecovery, WhenNeitherParsesBothAreKeptAsideAndDefaultsApply) {
  Folder f;
  WriteFile(f.file, "garbage");
  WriteFile(f.backup, "also garbage");
  auto s = f.Open();
  // Nothing may be picked up from either text, and each file is then numbered aside under its own
  // name.
  EXPECT_TRUE(s->values().empty());
  EXPECT_EQ(ReadFile(f.dir.path() / "settings.json.corrupt-1"), "garbage");
  EXPECT_EQ(ReadFile(f.dir.path() / "settings.json.bak.corrupt-1"), "also garbage");
  EXPECT_TRUE(f.Said("starting from defaults"));
}

TEST(SettingsRecovery, AMissingMainFileIsRecoveredFromTheBackup) {
  Folder f;
  WriteFile(f.backup, Doc(70));
  EXPECT_EQ(f.Open()->GetInt("coinsAvailable"), 70);
  EXPECT_TRUE(f.Said("settings.json is missing"));
}

// Mended on reading, nothing lost: the values are kept and the file is written clean.
struct Mend {
  std::string text;
  // Read with a default of -1, so a value dropped while mending cannot pass for one that was kept.
  int coins;
  std::string said;
};
class MendedFile : public ::testing::TestWithParam<Mend> {};

TEST_P(MendedFile, KeepsItsValuesAndSaysWhatWasMended) {
  Folder f;
  WriteFile(f.file, GetParam().text);
  auto s = f.Open();
  EXPECT_EQ(s->GetInt("coinsAvailable", -1), GetParam().coins);
  EXPECT_TRUE(f.Said(GetParam().said)) << f.problems.str();
  EXPECT_FALSE(fs::exists(f.dir.path() / "settings.json.corrupt-1"));
  ASSERT_TRUE(s->Flush());
  // Emptied so that the second start is judged by its own messages; the first start's report would
  // otherwise fail the last check.
  f.problems.str("");
  EXPECT_EQ(f.Open()->GetInt("coinsAvailable", -1), GetParam().coins);
  EXPECT_TRUE(f.problems.str().empty()) << "written back clean: " << f.problems.str();
}

// Numbers out of range are clamped to the nearest int: 1099511627776 is 2^40 and gives the
// maximum, its negative the minimum. 18446744073709551615 is 2^64-1, which would turn into -1 if
// it were taken as a signed 64-bit number, hence a case of its own.
INSTANTIATE_TEST_SUITE_P(
    Settings, MendedFile,
    ::testing::Values(
        Mend{"{\"version\":1,\"values\":{\"name\":{\"string\":\"a\xff\"},\"coinsAvailable\":{\"int\":9}}}", 9, "not UTF-8"},
        Mend{Doc(9) + "\n}junk", 9, "after the settings ignored"},
        Mend{"{\"version\":1,\"values\":{\"coinsAvailable\":{\"int\":1099511627776}}}", std::numeric_limits<int>::max(),
             "outside 32-bit numbers"},
        Mend{"{\"version\":1,\"values\":{\"coinsAvailable\":{\"int\":18446744073709551615}}}",
             std::numeric_limits<int>::max(), "outside 32-bit numbers"},
        Mend{"{\"version\":1,\"values\":{\"coinsAvailable\":{\"int\":-1099511627776}}}", std::numeric_limits<int>::min(),
             "outside 32-bit numbers"},
        Mend{"{\"version\":1,\"values\":{\"coinsAvailable\":{\"int\":120.0}}}", 120, "where a whole number belongs"}));

// Never moved, never written over: the run goes on without saving and says so.
void ExpectLeftAloneWithoutSaving(Folder& f, eng::SettingsStore& s, const std::string& said) {
  EXPECT_FALSE(s.saving());
  EXPECT_TRUE(f.Said(said)) << f.problems.str();
  EXPECT_TRUE(f.Said("this run does not save"));
  // Gives the store a change to write, so the failed flush below is a refusal and not just nothing
  // to do. It also replaces the coins in memory, so callers check what was loaded before calling
  // this.
  s.SetInt("coinsAvailable", 1);
  EXPECT_FALSE(s.Flush());
  EXPECT_FALSE(fs::exists(f.dir.path() / "settings.json.corrupt-1"));
}

TEST(SettingsRecovery, AFolderInPlaceOfTheFileIsLeftAlone) {
  Folder f;
  fs::create_directory(f.file);
  WriteFile(f.backup, Doc(80));
  auto s = f.Open();
  EXPECT_EQ(s->GetInt("coinsAvailable"), 80) << "plays on from the backup";
  ExpectLeftAloneWithoutSaving(f, *s, "a folder is in its place");
  EXPECT_TRUE(fs::is_directory(f.file));
  // Still 80, although the run set the coins to 1 in memory.
  EXPECT_EQ(eng::SettingsStore(f.backup).GetInt("coinsAvailable"), 80);
}

TEST(SettingsRecovery, APipeInPlaceOfTheFileNeitherHangsNorIsMoved) {
  Folder f;
  // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
  // here does.
  ASSERT_EQ(::mkfifo(f.file.c_str(), 0600), 0);
  auto s = f.Open();
  ExpectLeftAloneWithoutSaving(f, *s, "not a regular file");
  EXPECT_TRUE(fs::is_fifo(f.file));
}

TEST(SettingsRecovery, AFileOfANewerGameIsNeitherReadNorWrittenOver) {
  Folder f;
  const std::string newer = "{\"version\":99,\"values\":{\"coinsAvailable\":{\"int\":7}},\"more\":[]}";
  WriteFile(f.file, newer);
  auto s = f.Open();
  ExpectLeftAloneWithoutSaving(f, *s, "newer version of the game (file version 99)");
  // Ends the store first, so that a write made on closing would show in the comparison too.
  s.reset();
  EXPECT_EQ(ReadFile(f.file), newer);
}

TEST(SettingsRecovery, ReadOnlyStoreReadsTheBackupButMovesNothing) {
  Folder f;
  WriteFile(f.file, "garbage");
  WriteFile(f.backup, Doc(33));
  // Built directly because Open() gives no mode.
  eng::SettingsStore s(f.file, &f.log, eng::SettingsStore::Mode::ReadOnly);
  EXPECT_EQ(s.GetInt("coinsAvailable"), 33);
  EXPECT_EQ(ReadFile(f.file), "garbage");
}

TEST(SettingsRecovery, ProblemsReachTheProblemStreamWithTheLogSwitchedOff) {
  Folder f;
  WriteFile(f.file, "garbage");
  // The store is gone at the end of this statement; its report stays, since the log belongs to the
  // Folder.
  f.Open();
  EXPECT_TRUE(f.Said("settings.json does not parse"));
  // Exactly one problem: the absent backup does not add a second.
  EXPECT_EQ(f.log.problemCount(), 1u);
  EXPECT_TRUE(f.log.Contains("does not parse")) << "kept in the log too, for the window";
}

}  // namespace
