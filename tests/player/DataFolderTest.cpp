/*
 * Checks where player::ResolveDataFolder puts the player's data and that it creates the folder.
 * The default case is steered through HOME and XDG_DATA_HOME, which belong to the whole process,
 * so guards restore them when the test ends; the other tests pass a folder directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "player/DataFolder.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;

// Puts an environment variable back as it was.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    // Copied into a string because a later setenv may invalidate the pointer. An unset variable
    // leaves the optional empty and is unset again at the end, not set to empty text.
    if (const char* v = std::getenv(name)) old_ = v;
  }
  ~EnvGuard() {
    if (old_) setenv(name_, old_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolder, ResolvesFromTheEnvironment) {
  EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
  testing_support::TempDir tmp;
  // Keeps the cases without XDG_DATA_HOME out of the real home folder.
  setenv("HOME", tmp.path().c_str(), 1);
  struct Case {
    const char* what;
    std::optional<std::string> xdg;
    fs::path expected;
  };
  const Case cases[] = {
      {"unset: under ~/.local/share", std::nullopt, tmp.path() / ".local/share/Outwit/outwit"},
      {"empty counts as unset", std::string(), tmp.path() / ".local/share/Outwit/outwit"},
      {"set: under it", (tmp.path() / "xdg").string(), tmp.path() / "xdg/Outwit/outwit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.xdg) setenv("XDG_DATA_HOME", c.xdg->c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    auto r = player::ResolveDataFolder("");
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(fs::weakly_canonical(r.path), fs::weakly_canonical(c.expected));
    EXPECT_TRUE(fs::is_directory(c.expected));
  }
}

TEST(DataFolder, OverrideIsCreatedAndWins) {
  testing_support::TempDir tmp;
  auto r = player::ResolveDataFolder((tmp.path() / "a/b").string());
  ASSERT_TRUE(r.error.empty());
  EXPECT_TRUE(fs::is_directory(tmp.path() / "a/b"));
  EXPECT_EQ(fs::weakly_canonical(r.path), fs::weakly_canonical(tmp.path() / "a/b"));
}

TEST(DataFolder, UncreatableOverrideIsAnError) {
  // Linux does not let folders be made under /proc, even by root, so creation fails for every
  // user.
  auto r = player::ResolveDataFolder("/proc/no-such-place/x");
  EXPECT_TRUE(r.path.empty());
  EXPECT_NE(r.error.find("cannot create"), std::string::npos);
}

}  // namespace
