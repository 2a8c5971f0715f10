// What the store says instead of doing in silence: a backup that cannot be made, a link in a
// store's place, keys given twice; a folder whose lock cannot be taken; and the save written
// before a new scene starts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/settings/FolderLock.h"
#include "engine/settings/SettingsFile.h"
#include "engine/settings/SettingsStore.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

using testing_support::ReadFile;
using testing_support::WriteFile;

constexpr const char* kGoodSave = R"({"version":1,"values":{"coinsAvailable":{"int":70}}})";

struct Surprise {
  const char* name;
  void (*make)(const fs::path& dir);
  const char* said;
  int coinsRead;        // what the store reads
  bool saves;           // whether it goes on saving
};

class StoreSays : public ::testing::TestWithParam<Surprise> {};

TEST_P(StoreSays, WhatItFinds) {
  TempDir dir;
  const auto& c = GetParam();
  c.make(dir.path());
  const fs::path file = dir.path() / "settings.json";
  const bool wasLink = fs::is_symlink(fs::symlink_status(file));
  eng::Logger log;
  std::ostringstream said;
  log.SetProblemStream(&said);
  {
    eng::SettingsStore store(file, &log);
    EXPECT_EQ(store.GetInt("coinsAvailable", 50), c.coinsRead);
    EXPECT_EQ(store.saving(), c.saves);
    store.SetInt("coinsAvailable", 80);
    store.Flush();
    store.SetInt("coinsAvailable", 90);
    store.Flush();
  }
  EXPECT_NE(said.str().find(c.said), std::string::npos) << said.str();
  EXPECT_EQ(fs::is_symlink(fs::symlink_status(file)), wasLink) << "a link is never replaced";
  if (fs::exists(dir.path() / "target.json")) {
    EXPECT_EQ(ReadFile(dir.path() / "target.json"), kGoodSave);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, StoreSays,
    ::testing::Values(
        Surprise{"BackupIsAFolder",
                 [](const fs::path& d) {
                   WriteFile(d / "settings.json", kGoodSave);
                   fs::create_directory(d / "settings.json.bak");
                 },
                 "settings.json.bak cannot be made", 70, true},
        Surprise{"StoreIsALinkToASave",
                 [](const fs::path& d) {
                   WriteFile(d / "target.json", kGoodSave);
                   fs::create_symlink(d / "target.json", d / "settings.json");
                 },
                 "is a link", 50, false},
        Surprise{"StoreIsALinkToNothing",
                 [](const fs::path& d) { fs::create_symlink(d / "gone.json", d / "settings.json"); },
                 "link to nothing", 50, false},
        Surprise{"AKeyGivenTwice",
                 [](const fs::path& d) {
                   WriteFile(d / "settings.json",
                             R"({"version":1,"values":{"coinsAvailable":{"int":5},"coinsAvailable":{"int":70}}})");
                 },
                 "\"coinsAvailable\" is given more than once", 70, true},
        Surprise{"VersionGivenTwice",
                 [](const fs::path& d) {
                   WriteFile(d / "settings.json", R"({"version":1,"values":{"coinsAvailable":{"int":70}},"version":1})");
                 },
                 "\"version\" is given more than once", 70, true}),
    [](const auto& param) { return std::string(param.param.name); });

// A lock that cannot be taken (something other than a file at its name) is no lock: the copy
// plays without saving and says why, exactly as when another copy holds it.
struct LockBlocker {
  const char* name;
  void (*make)(const fs::path& dir);
};

class UnlockableFolder : public ::testing::TestWithParam<LockBlocker> {};

TEST_P(UnlockableFolder, PlaysWithoutSaving) {
  TempDir dir;
  WriteFile(dir.path() / "victim.txt", "precious");
  GetParam().make(dir.path());
  std::ostringstream said;
  eng::EngineConfig cfg;
  cfg.dataDir = dir.path();
  cfg.problemStream = &said;
  {
    eng::Engine engine(cfg);
    EXPECT_FALSE(engine.ownsDataFolder());
    EXPECT_FALSE(engine.settings().saving());
    engine.settings().SetInt("coinsAvailable", 5);
    engine.RunFrame(1.0f / 60);
  }
  EXPECT_NE(said.str().find("cannot be locked"), std::string::npos) << said.str();
  EXPECT_NE(said.str().find("without saving"), std::string::npos) << said.str();
  EXPECT_FALSE(eng::settings_file::Exists(dir.path() / "settings.json"));
  EXPECT_EQ(ReadFile(dir.path() / "victim.txt"), "precious");
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, UnlockableFolder,
    ::testing::Values(
        LockBlocker{"AFolder", [](const fs::path& d) { fs::create_directory(d / eng::FolderLock::kFileName); }},
        LockBlocker{"ALinkToAFile",
                    [](const fs::path& d) { fs::create_symlink(d / "victim.txt", d / eng::FolderLock::kFileName); }},
        LockBlocker{"ALinkToNothing",
                    [](const fs::path& d) { fs::create_symlink(d / "gone", d / eng::FolderLock::kFileName); }}),
    [](const auto& param) { return std::string(param.param.name); });

// What a frame changed is on disk before the next scene's creation steps run (they may
// report the level's start to the event log at once).
TEST(SceneChange, TheSaveIsOnDiskBeforeTheNewSceneStarts) {
  testing_support::Harness h;
  int seenOnDisk = -1;
  h.Register("Before", [](eng::Engine&) {});
  h.Register("After", [&seenOnDisk](eng::Engine& e) {
    eng::SettingsStore onDisk(e.settings().file(), nullptr, eng::SettingsStore::Mode::ReadOnly);
    seenOnDisk = onDisk.GetInt("currentLevelKey", 0);
  });
  h.Load("Before");
  h.Frame();
  h->settings().SetInt("currentLevelKey", 4);
  h->LoadScene("After");
  h.Frame();
  ASSERT_EQ(h->activeSceneName(), "After");
  EXPECT_EQ(seenOnDisk, 4);
}

}  // namespace
