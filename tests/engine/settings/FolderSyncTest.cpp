// When a save's new name is made durable: the file is whole and in place at the end of the
// frame that changed it; the folder sync that guards the name against a power loss comes
// with the next scene change, the game's own flush, or at most kFolderSyncWithin later.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/settings/SettingsStore.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using eng::SettingsStore;
using eng::settings_file::WriteStep;
using testing_support::Harness;

int OnDisk(const fs::path& file, const char* key) {
  return SettingsStore(file, nullptr, SettingsStore::Mode::ReadOnly).GetInt(key, -1);
}

// A started game on a temporary folder that counts the game store's folder syncs.
struct CountingGame {
  Harness h;
  int folderSyncs = 0;
  CountingGame() {
    h.Register("Level", [](eng::Engine&) {});
    h.Register("Next", [](eng::Engine&) {});
    h.Load("Level");
    h.Frame();
    h->settings().ObserveWrites([this](WriteStep step) { folderSyncs += step == WriteStep::FolderSynced; });
  }
  fs::path file() { return h->settings().file(); }
};

TEST(FolderSync, AFramesSaveIsInPlaceAtOnceAndDurableByTheNextSceneChange) {
  CountingGame g;
  g.h->settings().SetInt("coinsAvailable", 55);
  g.h.Frame();
  EXPECT_EQ(OnDisk(g.file(), "coinsAvailable"), 55) << "in place by the end of its frame";
  EXPECT_EQ(g.folderSyncs, 0);
  EXPECT_TRUE(g.h->settings().folderSyncPending());
  g.h->settings().SetInt("coinsAvailable", 60);
  g.h.Frame();
  EXPECT_EQ(OnDisk(g.file(), "coinsAvailable"), 60);

  g.h->LoadScene("Next");  // nothing else changes in this frame
  g.h.Frame();
  ASSERT_EQ(g.h->activeSceneName(), "Next");
  EXPECT_EQ(g.folderSyncs, 1) << "one sync covers both saves, within the frame of the scene change";
  EXPECT_FALSE(g.h->settings().folderSyncPending());
}

TEST(FolderSync, TheSaveOfASceneChangeFrameIsSyncedWithinThatFrame) {
  CountingGame g;
  g.h->settings().SetInt("currentLevelKey", 2);
  g.h->LoadScene("Next");
  g.h.Frame();
  EXPECT_EQ(OnDisk(g.file(), "currentLevelKey"), 2);
  EXPECT_EQ(g.folderSyncs, 1);
  EXPECT_FALSE(g.h->settings().folderSyncPending());
}

TEST(FolderSync, TheGamesOwnFlushMakesEverySaveBeforeItDurable) {
  CountingGame g;
  g.h->settings().SetInt("coinsAvailable", 55);
  g.h.Frame();
  ASSERT_TRUE(g.h->settings().folderSyncPending());
  EXPECT_TRUE(g.h->settings().Flush());  // nothing new to write: the folder is still synced
  EXPECT_EQ(g.folderSyncs, 1);
  EXPECT_FALSE(g.h->settings().folderSyncPending());
  g.h.Frames(3);
  EXPECT_EQ(g.folderSyncs, 1) << "frames without a save sync nothing";
}

TEST(FolderSync, NoSaveWaitsLongerThanTheBoundForItsFolderSync) {
  CountingGame g;
  g.h->settings().SetInt("coinsAvailable", 55);
  g.h.Frame();
  ASSERT_EQ(g.folderSyncs, 0);
  std::this_thread::sleep_for(SettingsStore::kFolderSyncWithin + std::chrono::milliseconds(50));
  g.h.Frame();  // no change in this frame: its flush syncs the folder, being due
  EXPECT_EQ(g.folderSyncs, 1);
  EXPECT_FALSE(g.h->settings().folderSyncPending());
}

// A kill right after a frame's save (its folder sync still to come) loses nothing.
TEST(FolderSync, AKillBeforeTheFolderSyncLosesNothing) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / "settings.json";
  pid_t pid = ::fork();
  if (pid == 0) {
    SettingsStore s(file);
    s.SetInt("coinsAvailable", 10);
    s.Flush();
    s.SetInt("coinsAvailable", 20);
    s.Flush(SettingsStore::FolderSync::Later);
    ::_exit(s.folderSyncPending() ? 0 : 3);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(OnDisk(file, "coinsAvailable"), 20);
  EXPECT_EQ(SettingsStore(dir.path() / "settings.json.bak").GetInt("coinsAvailable", -1), 10);
}

}  // namespace
