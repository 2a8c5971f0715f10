/*
 * Takes an exclusive flock on a file in the folder without waiting, and holds it for as long as
 * the returned object keeps the descriptor open.
 */
#include "engine/settings/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::filesystem::path& dir, Outcome& outcome,
                                                std::string& error) {
  const auto file = dir / kFileName;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    outcome = Outcome::Unavailable;
    error = std::strerror(errno);
    return nullptr;
  }
  int locked = -1;
  for (int tries = 0; tries < 3 && locked != 0; ++tries) {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
    if (locked != 0 && errno != EINTR) break;  // a signal may break in; anything else stands
  }
  if (locked != 0) {
    // errno is still the one flock left, as nothing has been called since; the close below could
    // change it.
    outcome = errno == EWOULDBLOCK ? Outcome::InUse : Outcome::Unavailable;
    error = std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  outcome = Outcome::Locked;
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

// Closing the descriptor gives up the lock. The file stays behind, so later copies lock the same
// one.
FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace eng
