// The desktop's backup file: a code saved is found again, the file's note line is skipped,
// and a link or a pipe in the file's place is never followed or waited on.
#include "player/BackupFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "support/Harness.h"

namespace fs = std::filesystem;

namespace {

// Nothing in this test creates the Documents folder, so the save has to succeed without finding it
// there, and the load then reads the code back from the same folder.
TEST(BackupFile, ASavedCodeIsFoundAgainInTheDocumentsFolder) {
  testing_support::TempDir dir;
  const fs::path docs = dir.path() / "Documents";
  std::string where, code, error;
  ASSERT_TRUE(player::SaveBackupCode(docs, "OW-04S0-2080-1THS-E", where)) << where;
  EXPECT_NE(where.find(player::kBackupFileName), std::string::npos) << where;
  // Once the save returns, no file with this suffix may stay behind in the user's folder beside
  // the finished backup.
  EXPECT_FALSE(fs::exists(docs / (std::string(player::kBackupFileName) + ".tmp")));
  ASSERT_TRUE(player::LoadBackupCode(docs, code, error)) << error;
  EXPECT_EQ(code, "OW-04S0-2080-1THS-E");
}

TEST(BackupFile, NothingButARegularFileIsRead) {
  testing_support::TempDir dir;
  const fs::path file = dir.path() / player::kBackupFileName;
  // The link's target holds a valid code, so a load that followed the link would succeed and fail
  // the test.
  std::ofstream(dir.path() / "elsewhere.txt") << "OW-04S0-2080-1THS-E\n";
  struct Case {
    const char* what;
    void (*make)(const fs::path& file, const fs::path& folder);
  };
  // The lambdas capture nothing, which lets them convert to plain function pointers; whatever they
  // need comes in as arguments. The pipe has no writer, so an ordinary blocking open for reading
  // would hang here instead of failing.
  const Case cases[] = {
      {"nothing there", [](const fs::path&, const fs::path&) {}},
      {"a link", [](const fs::path& f, const fs::path& d) { fs::create_symlink(d / "elsewhere.txt", f); }},
      {"a pipe", [](const fs::path& f, const fs::path&) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
      {"a folder", [](const fs::path& f, const fs::path&) { fs::create_directory(f); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case made, a folder included, and accepts that nothing is there. A
    // link is removed itself, not its target, so elsewhere.txt survives for the later cases.
    fs::remove_all(file);
    c.make(file, dir.path());
    std::string code, error;
    EXPECT_FALSE(player::LoadBackupCode(dir.path(), code, error));
    EXPECT_NE(error.find("No backup code"), std::string::npos) << error;
  }
}

TEST(BackupFile, TheDocumentsFolderFollowsTheUsersDirectories) {
  testing_support::TempDir dir;
  // The value is copied because the setenv below may invalidate the pointer that getenv returned;
  // afterwards the pointer only tells whether HOME was set at all.
  const char* oldHome = std::getenv("HOME");
  std::string savedHome = oldHome ? oldHome : "";
  ::setenv("HOME", dir.path().c_str(), 1);
  ::unsetenv("XDG_DOCUMENTS_DIR");
  ::setenv("XDG_CONFIG_HOME", (dir.path() / "config").c_str(), 1);
  EXPECT_EQ(player::DocumentsFolder(), dir.path() / "Documents") << "the usual default";
  fs::create_directories(dir.path() / "config");
  std::ofstream(dir.path() / "config" / "user-dirs.dirs") << "# written by xdg-user-dirs\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n";
  EXPECT_EQ(player::DocumentsFolder(), dir.path() / "Papers");
  ::setenv("XDG_DOCUMENTS_DIR", "relative/path", 1);
  // The result is the folder from user-dirs.dirs, not the usual default: a refused variable falls
  // through to the next source.
  EXPECT_EQ(player::DocumentsFolder(), dir.path() / "Papers") << "a relative value is ignored";
  ::unsetenv("XDG_DOCUMENTS_DIR");
  ::unsetenv("XDG_CONFIG_HOME");
  if (oldHome) ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
