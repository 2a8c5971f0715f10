// The store's files in a folder that holds surprises: links and folders where its temporary
// file goes, another copy of the game, a store grown too large, many changes in one frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/settings/FolderLock.h"
#include "engine/settings/SettingsStore.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Harness;
using testing_support::TempDir;

using testing_support::ReadFile;
using testing_support::WriteFile;

// Plants a link, a folder and a leftover file under names that start like the store's temporary
// file, then makes one save and checks what became of each.
TEST(SettingsFileSafety, ALinkAtTheOldTemporaryNameIsNeverWrittenThrough) {
  TempDir dir;
  const fs::path victim = dir.path() / "victim.txt";
  WriteFile(victim, "precious");
  fs::create_symlink(victim, dir.path() / "settings.json.tmp");
  fs::create_directory(dir.path() / "settings.json.tmp-stale");  // a folder: left, and no obstacle
  WriteFile(dir.path() / "settings.json.tmp-AbC123", "left by a killed writer");
  {
    eng::SettingsStore s(dir.path() / "settings.json");
    s.SetInt("coinsAvailable", 5);
    ASSERT_TRUE(s.Flush());
  }
  // Had the save opened the old temporary name, the write would have followed the link and
  // replaced this text.
  EXPECT_EQ(ReadFile(victim), "precious");
  // symlink_status looks at the link itself, so a link whose target is gone would still count as
  // present.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir.path() / "settings.json.tmp"))) << "the stale link is removed";
  EXPECT_FALSE(fs::exists(dir.path() / "settings.json.tmp-AbC123"));
  EXPECT_EQ(eng::SettingsStore(dir.path() / "settings.json").GetInt("coinsAvailable"), 5);
  // The folder ending in "-stale" may stay: its name does not contain ".tmp-0".
  for (auto& e : fs::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().filename().string().find(".tmp-0"), std::string::npos) << "no temporary left behind";
}

TEST(SettingsFileSafety, ASecondCopyOnTheFolderPlaysWithoutSavingAndSaysSo) {
  Harness first;
  first->settings().SetInt("coinsAvailable", 70);
  // The frame's end puts 70 on disk; the second engine reads its value from there.
  first.Frame();
  // Declared outside the block so that it outlives the engine that writes to it.
  std::ostringstream said;
  {
    eng::EngineConfig cfg;
    cfg.dataDir = first.dataDir();
    cfg.problemStream = &said;
    eng::Engine second(cfg);
    EXPECT_FALSE(second.settings().saving());
    EXPECT_EQ(second.settings().GetInt("coinsAvailable"), 70) << "it still reads the saves";
    second.settings().SetInt("coinsAvailable", 1);
    second.RunFrame(1.0f / 60);
  }
  EXPECT_NE(said.str().find("in use by another copy of the game"), std::string::npos) << said.str();
  // The second engine set 1 and ran a whole frame, the point at which a saving store writes, so 70
  // here shows it left the file alone.
  EXPECT_EQ(eng::SettingsStore(first.dataDir() / "settings.json").GetInt("coinsAvailable"), 70);
  EXPECT_TRUE(first->settings().saving());
  first.Restart();  // the lock goes with the engine that held it
  EXPECT_TRUE(first->settings().saving());
}

TEST(SettingsFileSafety, TheChangesOfOneFrameAreOneWrite) {
  Harness h;
  auto& s = h->settings();
  // Later counts are compared with this one, so writes made while the game started do not matter.
  const size_t before = s.writeCount();
  for (int i = 0; i < 100; ++i) s.SetInt(std::string("k").append(std::to_string(i)), i);  // not "k" + ...: GCC 12 sees a false overlap there
  // k0 changes twice in the frame, to 0 and then to 7: 101 calls on 100 keys, still one write.
  s.SetInt("k0", 7);
  h.Frame();
  EXPECT_EQ(s.writeCount(), before + 1);
  h.Frames(5);
  EXPECT_EQ(s.writeCount(), before + 1) << "frames without a change write nothing";
}

TEST(SettingsFileSafety, AStoreGrownPastTheLimitKeepsTheLastFileThatFits) {
  TempDir dir;
  std::ostringstream said;
  eng::Logger log;
  log.SetProblemStream(&said);
  eng::SettingsStore s(dir.path() / "settings.json", &log);
  s.SetInt("coinsAvailable", 9);
  ASSERT_TRUE(s.Flush());
  // The value alone is as long as the limit, so with its key and the other entry the file must
  // exceed it.
  s.SetString("huge", std::string(eng::SettingsStore::kMaxFileBytes, 'x'));
  EXPECT_FALSE(s.Flush());
  // A second failure gives the store a chance to repeat its message; the count of 1 below shows it
  // does not.
  EXPECT_FALSE(s.Flush());
  EXPECT_NE(said.str().find("more than a store may hold"), std::string::npos);
  EXPECT_EQ(log.problemCount(), 1u) << "said once";
  // A new store reads what is on disk, not what s holds in memory.
  eng::SettingsStore reread(dir.path() / "settings.json");
  EXPECT_EQ(reread.GetInt("coinsAvailable"), 9);
  EXPECT_FALSE(reread.HasKey("huge"));
}

TEST(SettingsFileSafety, FolderLockIsExclusiveAndReleased) {
  TempDir dir;
  auto outcome = eng::FolderLock::Outcome::Unavailable;
  std::string why;
  auto a = eng::FolderLock::Acquire(dir.path(), outcome, why);
  ASSERT_TRUE(a);
  // The lock is refused even to the process that already holds it, as long as a is alive.
  EXPECT_FALSE(eng::FolderLock::Acquire(dir.path(), outcome, why));
  EXPECT_EQ(outcome, eng::FolderLock::Outcome::InUse);
  a.reset();
  EXPECT_TRUE(eng::FolderLock::Acquire(dir.path(), outcome, why));
}

}  // namespace
