#pragma once
// An advisory lock on the data folder, so that two copies of the game on one folder never
// interleave their saves: the second one learns that the folder is in use.
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class FolderLock {
 public:
  enum class Outcome { Locked, InUse, Unavailable };
  // Locks "<dir>/outwit.lock" (created when missing; a link there is not followed). InUse:
  // another process holds it. Unavailable: it cannot be taken (a read-only folder, a folder
  // or link in its place, a filesystem without locks): the caller cannot know that it is
  // alone, and writes nothing into the folder either.
  static std::unique_ptr<FolderLock> Acquire(const std::filesystem::path& dir, Outcome& outcome, std::string& error);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  static constexpr const char* kFileName = "outwit.lock";

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace eng
