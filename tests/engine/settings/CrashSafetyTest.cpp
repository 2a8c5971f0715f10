// A writer killed at random moments never leaves a torn settings file: every reload holds a
// complete set, old or new.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/settings/SettingsStore.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
constexpr int kKeys = 50;

// Child side: go on from what is on disk, writing k0..k49 = n for n = n+1, n+2, ... and
// flushing each set. Signals the parent once the first set is written. Never returns.
[[noreturn]] void WriteForever(const fs::path& file, int readyFd) {
  eng::SettingsStore s(file);
  int n = s.GetInt("k0", 0);
  bool told = false;
  for (;;) {
    ++n;
    for (int k = 0; k < kKeys; ++k) s.SetInt(std::string("k").append(std::to_string(k)), n);
    s.SetString("note", std::string(static_cast<size_t>(n % 200), 'x'));  // the file size varies
    s.Flush();
    if (!told) {
      char c = 1;
      if (::write(readyFd, &c, 1) != 1) ::_exit(2);
      told = true;
    }
  }
}

TEST(SettingsCrashSafety, KilledWriterLeavesTheOldOrTheNewSetNeverATornOne) {
  testing_support::TempDir dir;
  fs::path file = dir.path() / "settings.json";
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> pause(0, 3000);  // microseconds after the first write
  int last = 0;
  for (int round = 0; round < 200; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(ready[0]);
      WriteForever(file, ready[1]);
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1) << "writer died in round " << round;
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(pause(rng)));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));

    eng::Logger log;
    eng::SettingsStore reload(file, &log);
    ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines().front().text;
    int n = reload.GetInt("k0", -1);
    ASSERT_GT(n, last) << "round " << round << ": the counter went back or stood still";
    for (int k = 1; k < kKeys; ++k) ASSERT_EQ(reload.GetInt(std::string("k").append(std::to_string(k)), -1), n) << "torn in round " << round;
    ASSERT_EQ(reload.GetString("note"), std::string(static_cast<size_t>(n % 200), 'x'));
    last = n;
  }
  for (auto& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
}

}  // namespace
