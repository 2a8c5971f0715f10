// Nothing a player, a second copy or an odd folder does loses progress: a run without a
// display, a reset from a second copy, a replay folder that already holds the game's files,
// the user data folder's rules, a screenshot or a save that could not be written.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/settings/FolderLock.h"
#include "engine/settings/SettingsStore.h"
#include "player/DataFolder.h"
#include "player/Player.h"
#include "player/ScratchFolder.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

using testing_support::ReadFile;
using testing_support::WriteFile;

constexpr const char* kSave = R"({"version":1,"values":{"coinsAvailable":{"int":55},"currentLevelKey":{"int":2}}})";

// Sets an environment variable for the test's scope (unset when `value` is empty).
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* was = std::getenv(name)) was_ = was;
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (was_) ::setenv(name_, was_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> was_;
};

struct Run {
  int status;
  std::string out, err;
};

Run Play(const player::PlayerOptions& o) {
  std::ostringstream out, err;
  int status = player::RunPlayer(o, player::GameSetup::Outwit(), out, err);
  return {status, out.str(), err.str()};
}

TEST(SavesSafety, WithoutADisplayTheGameSaysSoAndTouchesNothing) {
  ScopedEnv display("DISPLAY", std::nullopt), wayland("WAYLAND_DISPLAY", std::nullopt);
  TempDir dir;
  WriteFile(dir.path() / "settings.json", kSave);
  player::PlayerOptions o;
  o.dataDir = dir.path().string();
  auto r = Play(o);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  EXPECT_EQ(ReadFile(dir.path() / "settings.json"), kSave);
  for (auto& e : fs::directory_iterator(dir.path())) EXPECT_EQ(e.path().filename(), "settings.json");
  o.dataDir = (dir.path() / "fresh").string();
  EXPECT_EQ(Play(o).status, 1);
  EXPECT_FALSE(fs::exists(dir.path() / "fresh")) << "no folder is made either";
}

TEST(SavesSafety, AResetFromASecondCopyIsRefusedAndDeletesNothing) {
  TempDir dir;
  for (const char* name : {"settings.json", "settings.json.bak", "shared_prefs.json", "shared_prefs.json.bak"})
    WriteFile(dir.path() / name, kSave);
  player::PlayerOptions o;
  o.headless = true;
  o.reset = true;
  o.runFor = 0.5f;
  o.dataDir = dir.path().string();
  {
    auto outcome = eng::FolderLock::Outcome::Unavailable;
    std::string why;
    auto running = eng::FolderLock::Acquire(dir.path(), outcome, why);  // the copy that plays
    ASSERT_TRUE(running) << why;
    auto r = Play(o);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--reset refused"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("in use by another copy"), std::string::npos) << r.err;
    for (const char* name : {"settings.json", "settings.json.bak", "shared_prefs.json", "shared_prefs.json.bak"})
      EXPECT_EQ(ReadFile(dir.path() / name), kSave) << name;
  }
  // Alone on the folder, the reset does its work: no earlier save is left, not as a backup.
  auto r = Play(o);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(eng::SettingsStore(dir.path() / "settings.json").GetInt("coinsAvailable", 50), 50);
  for (const char* name : {"settings.json.bak", "shared_prefs.json.bak"})
    if (fs::exists(dir.path() / name)) {
      EXPECT_EQ(ReadFile(dir.path() / name).find("55"), std::string::npos) << name;
    }
}

// A replay's folder must hold none of the game's entries, links (dangling or not) included:
// the recorded save would otherwise be written through them or mixed with what is there.
TEST(SavesSafety, AReplayRefusesAFolderThatHoldsAnyEntryOfTheGame) {
  TempDir dir;
  const fs::path recording = dir.path() / "run.jsonl";
  {
    player::PlayerOptions o;
    o.headless = true;
    o.runFor = 0.3f;
    o.dataDir = (dir.path() / "recorded").string();
    o.record = recording.string();
    ASSERT_EQ(Play(o).status, 0);
  }
  struct Case {
    const char* entry;
    bool link;
  };
  for (auto c : {Case{"settings.json", true}, Case{"shared_prefs.json.bak", true}, Case{"events.jsonl", false},
                 Case{"outwit.lock", false}}) {
    const fs::path folder = dir.path() / (std::string("replay-") + c.entry);
    fs::create_directories(folder);
    const fs::path target = dir.path() / (std::string("target-") + c.entry);
    if (c.link) fs::create_symlink(target, folder / c.entry);
    else WriteFile(folder / c.entry, "");
    player::PlayerOptions r;
    r.replay = recording.string();
    r.dataDir = folder.string();
    auto run = Play(r);
    EXPECT_EQ(run.status, 1) << c.entry;
    EXPECT_NE(run.err.find(std::string("already holds ") + c.entry), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(target)) << "nothing written through the link at " << c.entry;
  }
}

TEST(SavesSafety, TheReplaysScratchFolderIsThePlayersAlone) {
  std::string error;
  auto scratch = player::ScratchFolder::Create(error);
  ASSERT_TRUE(scratch) << error;
  struct stat st {};
  ASSERT_EQ(::stat(scratch->path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// The XDG rules: an XDG_DATA_HOME that is not an absolute path is ignored.
TEST(SavesSafety, OnlyAnAbsoluteXdgDataHomeIsUsed) {
  TempDir home;
  ScopedEnv homeVar("HOME", home.path().string());
  struct Case {
    std::optional<std::string> xdg;
    fs::path expect;
  };
  const fs::path defaultDir = home.path() / ".local/share/Outwit/outwit";
  for (const auto& c : {Case{std::nullopt, defaultDir}, Case{"", defaultDir}, Case{"relative/data", defaultDir},
                        Case{"./data", defaultDir}, Case{(home.path() / "xdg").string(), home.path() / "xdg/Outwit/outwit"}}) {
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    auto folder = player::ResolveDataFolder("");
    EXPECT_EQ(fs::path(folder.path).lexically_normal(), (c.expect / "").lexically_normal()) << c.xdg.value_or("(unset)");
  }
}

TEST(SavesSafety, AScreenshotThatIsNotWrittenIsAFailure) {
  TempDir dir;
  player::PlayerOptions o;
  o.headless = true;
  o.screenshot = "/dev/full";
  o.at = 0.1f;
  o.dataDir = dir.path().string();
  auto r = Play(o);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write '/dev/full'"), std::string::npos) << r.err;
}

// A run whose changes never reached the disk does not end as a success.
TEST(SavesSafety, AHeadlessRunWhoseSavesFailedExitsOne) {
  TempDir dir;
  fs::create_directory(dir.path() / "settings.json");  // the store cannot be read, so it does not save
  player::PlayerOptions o;
  o.headless = true;
  o.autoplay = true;
  o.levels = 1;
  o.dataDir = dir.path().string();
  auto r = Play(o);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("settings.json cannot be read"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("are not saved"), std::string::npos) << r.err;
}

}  // namespace
