// A write stopped between any two of its steps (a kill) leaves the old save or the new one,
// whole, and a backup that parses; a later start goes on from it and saves again. The
// backup's own file is written over only when it is a plain file of the store's.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using eng::settings_file::WriteStep;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// A folder whose store has saved coins 10 and then 20: the file holds 20, the backup 10.
struct SavedTwice {
  TempDir dir;
  fs::path file = dir.path() / "settings.json";
  fs::path backup = dir.path() / "settings.json.bak";
  SavedTwice() {
    eng::SettingsStore s(file);
    s.SetInt("coinsAvailable", 10);
    s.Flush();
    s.SetInt("coinsAvailable", 20);
    s.Flush();
  }
};

// Saves coins 30 in a child process that dies (no destructors, no flush) the moment the
// write reaches `stop`; the child's exit status is 0 when it got there.
int SaveAndDieAt(const fs::path& file, WriteStep stop) {
  pid_t pid = ::fork();
  if (pid == 0) {
    eng::SettingsStore s(file);
    s.ObserveWrites([stop](WriteStep step) {
      if (step == stop) ::_exit(0);
    });
    s.SetInt("coinsAvailable", 30);
    s.Flush();
    ::_exit(3);  // the step never came
  }
  int status = -1;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int CoinsIn(const fs::path& file) {
  auto r = eng::settings_file::Read(file, eng::SettingsStore::kMaxFileBytes);
  if (r.state != eng::settings_file::ReadResult::State::Read) return -1;
  auto parsed = eng::ParseSettings(r.bytes);
  if (parsed.outcome != eng::ParsedSettings::Outcome::Ok) return -2;
  auto it = parsed.values.find("coinsAvailable");
  auto* v = it == parsed.values.end() ? nullptr : std::get_if<int>(&it->second);
  return v ? *v : -3;
}

struct Stop {
  WriteStep step;
  const char* name;
  int file;  // the coins the main file holds after the kill
};

class KilledAt : public ::testing::TestWithParam<Stop> {};

TEST_P(KilledAt, TheSaveIsOldOrNewAndTheNextStartGoesOn) {
  const Stop stop = GetParam();
  SavedTwice f;
  ASSERT_EQ(SaveAndDieAt(f.file, stop.step), 0) << "the write never reached " << stop.name;
  EXPECT_EQ(CoinsIn(f.file), stop.file);
  if (fs::exists(f.backup)) {
    EXPECT_GE(CoinsIn(f.backup), 10) << "a backup there is whole";
  }

  std::ostringstream said;
  eng::Logger log;
  log.SetProblemStream(&said);
  {
    eng::SettingsStore next(f.file, &log);
    EXPECT_EQ(next.GetInt("coinsAvailable"), stop.file);
    next.SetInt("coinsAvailable", 40);
    ASSERT_TRUE(next.Flush());
  }
  EXPECT_TRUE(said.str().empty()) << said.str();
  EXPECT_EQ(CoinsIn(f.file), 40);
  EXPECT_EQ(CoinsIn(f.backup), stop.file) << "the version before the last save is the backup";
  for (auto& e : fs::directory_iterator(f.dir.path()))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path().filename();
}

INSTANTIATE_TEST_SUITE_P(EveryStep, KilledAt,
                         ::testing::Values(Stop{WriteStep::BackupTakenForReuse, "BackupTakenForReuse", 20},
                                           Stop{WriteStep::TemporaryWritten, "TemporaryWritten", 20},
                                           Stop{WriteStep::Replaced, "Replaced", 30},
                                           Stop{WriteStep::BackupKept, "BackupKept", 30},
                                           Stop{WriteStep::FolderSynced, "FolderSynced", 30}),
                         [](const auto& param) { return std::string(param.param.name); });

// The backup is a file of its own: damage to the main file in place leaves it whole.
TEST(WriteSteps, TheBackupIsNotTheMainFilesBlocks) {
  SavedTwice f;
  {
    eng::SettingsStore s(f.file);
    s.SetInt("coinsAvailable", 30);
    ASSERT_TRUE(s.Flush());
  }
  struct stat a {}, b {};
  ASSERT_EQ(::stat(f.file.c_str(), &a), 0);
  ASSERT_EQ(::stat(f.backup.c_str(), &b), 0);
  EXPECT_NE(a.st_ino, b.st_ino);
  EXPECT_EQ(a.st_nlink, 1u);
  EXPECT_EQ(b.st_nlink, 1u);
  WriteFile(f.file, "spoilt in place");
  std::ostringstream said;
  eng::Logger log;
  log.SetProblemStream(&said);
  EXPECT_EQ(eng::SettingsStore(f.file, &log).GetInt("coinsAvailable"), 20);
  EXPECT_NE(said.str().find("recovered the last good save"), std::string::npos) << said.str();
}

// Something other than the store's own plain file at the backup's name is never written
// through: a second name of a file elsewhere, or a link.
TEST(WriteSteps, ABackupThatIsAnotherFilesNameIsNotWrittenOver) {
  struct Plant {
    const char* name;
    void (*make)(const fs::path& victim, const fs::path& backup);
  };
  for (auto plant : {Plant{"hard link", [](const fs::path& v, const fs::path& b) { fs::create_hard_link(v, b); }},
                     Plant{"symbolic link", [](const fs::path& v, const fs::path& b) { fs::create_symlink(v, b); }}}) {
    SavedTwice f;
    const fs::path victim = f.dir.path() / "victim.txt";
    WriteFile(victim, "precious");
    eng::SettingsStore s(f.file);
    fs::remove(f.backup);
    plant.make(victim, f.backup);
    s.SetInt("coinsAvailable", 30);
    ASSERT_TRUE(s.Flush()) << plant.name;
    EXPECT_EQ(ReadFile(victim), "precious") << plant.name;
    EXPECT_EQ(CoinsIn(f.file), 30) << plant.name;
    EXPECT_EQ(CoinsIn(f.backup), 20) << plant.name;
  }
}

// A main file changed on disk behind the store's back is not what it saved: the backup is
// the text the store wrote, never the changed file.
TEST(WriteSteps, AMainFileChangedSinceTheLastSaveDoesNotBecomeTheBackup) {
  SavedTwice f;
  eng::SettingsStore s(f.file);
  WriteFile(f.file, R"({"version":1,"values":{"coinsAvailable":{"int":999}}})");
  s.SetInt("coinsAvailable", 30);
  ASSERT_TRUE(s.Flush());
  EXPECT_EQ(CoinsIn(f.file), 30);
  EXPECT_EQ(CoinsIn(f.backup), 20);
}

// A folder put at the store's name while the game runs is not swapped away: the save fails
// (and says so) and the folder stays where it was, with what it holds.
TEST(WriteSteps, AFolderPutAtTheStoresNameStaysWhereItIs) {
  SavedTwice f;
  std::ostringstream said;
  eng::Logger log;
  log.SetProblemStream(&said);
  eng::SettingsStore s(f.file, &log);
  fs::remove(f.file);
  fs::create_directory(f.file);
  WriteFile(f.file / "inside.txt", "kept");
  s.SetInt("coinsAvailable", 30);
  EXPECT_FALSE(s.Flush());
  EXPECT_NE(said.str().find("cannot be saved"), std::string::npos) << said.str();
  ASSERT_TRUE(fs::is_directory(f.file));
  EXPECT_EQ(ReadFile(f.file / "inside.txt"), "kept");
  EXPECT_EQ(CoinsIn(f.backup), 20);
}

}  // namespace
