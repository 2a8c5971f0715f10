#include "engine/settings/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace eng::settings_file {

namespace fs = std::filesystem;

namespace {

std::string Errno() { return std::strerror(errno); }

bool WriteAll(int fd, const std::string& data) {
  size_t off = 0;
  while (off < data.size()) {
    ssize_t n = ::write(fd, data.data() + off, data.size() - off);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    off += static_cast<size_t>(n);
  }
  return true;
}

bool PwriteAll(int fd, const std::string& data) {
  size_t off = 0;
  while (off < data.size()) {
    ssize_t n = ::pwrite(fd, data.data() + off, data.size() - off, static_cast<off_t>(off));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    off += static_cast<size_t>(n);
  }
  return true;
}

void Observe(const WriteObserver& observe, WriteStep step) {
  if (observe) observe(step);
}

// Writes `data` to a new file "<target>.tmp-XXXXXX" beside `target` and, when `sync`, syncs
// it; returns its name, or empty with `error` set.
fs::path WriteTemporary(const fs::path& target, const std::string& data, std::string& error, bool sync = true) {
  std::string name = target.string() + ".tmp-XXXXXX";
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  int fd = ::mkostemp(buf.data(), O_CLOEXEC);
  if (fd < 0) {
    error = Errno();
    return {};
  }
  fs::path tmp(buf.data());
  bool ok = WriteAll(fd, data) && (!sync || ::fdatasync(fd) == 0);
  const std::string why = ok ? std::string() : Errno();
  ::close(fd);
  if (!ok) {
    ::unlink(tmp.c_str());
    error = why;
    return {};
  }
  return tmp;
}

}  // namespace

// Filesystems that cannot sync a folder say EINVAL (or ENOTSUP): nothing more can be done
// there and the rename stands; any other failure is a failed save.
std::string SyncFolder(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return "cannot open the folder to sync it: " + Errno();
  std::string error;
  if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = "folder sync failed: " + Errno();
  ::close(fd);
  return error;
}

// A copy, never a hard link: a link shares the file's blocks, so a main file damaged or
// rewritten in place (an editor, a failing disk) would take its backup with it. Used at a
// start that finds no backup, and by a save where names cannot be exchanged. Not synced on
// its own: the folder sync after the main file's rename makes its name durable, and the
// system writes its bytes out soon after (it replaces a file by rename, which file systems
// flush early). A power loss right after a write may leave a backup that does not parse,
// never a main file that does not: the save itself is synced before its rename.
std::string UpdateBackup(const fs::path& file, const fs::path& backup, const std::string* previous) {
  (void)file;
  if (!previous) return "there is no earlier version to keep";
  std::string error;
  fs::path tmp = WriteTemporary(backup, *previous, error, false);
  if (tmp.empty()) return error;
  if (::rename(tmp.c_str(), backup.c_str()) == 0) return {};
  error = Errno();
  ::unlink(tmp.c_str());
  return error;
}

bool Exists(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

ReadResult Read(const fs::path& file, size_t limit) {
  ReadResult r;
  // O_NONBLOCK: a pipe put in the file's place must not hang the game. O_NOFOLLOW: a link in
  // its place is never read through (nor, since it is Unreadable, replaced by the next write).
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return r;  // no file, or no folder for it yet
    r.state = ReadResult::State::Unreadable;
    struct stat st {};
    if (errno == ELOOP && ::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
      std::error_code ec;
      r.error = std::filesystem::exists(file, ec) ? "it is a link, which the game does not follow"
                                                  : "it is a link to nothing, which the game does not follow";
    } else {
      r.error = Errno();
    }
    return r;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    r.state = ReadResult::State::Unreadable;
    r.error = S_ISDIR(st.st_mode) ? "a folder is in its place" : "it is not a regular file";
    ::close(fd);
    return r;
  }
  if (static_cast<unsigned long long>(st.st_size) > limit) {
    r.state = ReadResult::State::TooBig;
    ::close(fd);
    return r;
  }
  std::string bytes;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      r.state = ReadResult::State::Unreadable;
      r.error = Errno();
      ::close(fd);
      return r;
    }
    if (n == 0) break;
    bytes.append(buf, static_cast<size_t>(n));
    if (bytes.size() > limit) {
      r.state = ReadResult::State::TooBig;
      ::close(fd);
      return r;
    }
  }
  ::close(fd);
  r.state = ReadResult::State::Read;
  r.bytes = std::move(bytes);
  return r;
}

namespace {

// The backup's own file, taken to hold the next save: writing over a file that exists costs
// the file system far less than making a new one and freeing the old (on a disk mounted with
// discard, each freed file is a trim at the next journal commit). Only a plain file of ours
// with no other name is taken, so nothing outside the folder is ever written through it.
// Returns the temporary name it now has (empty when it cannot be used: the caller writes a
// fresh file). The backup is missing from here until the new save's exchange puts the
// previous version in its place; a start in between makes a new one from the main file.
fs::path TakeBackupForReuse(const fs::path& file, const fs::path& backup, const WriteObserver& observe) {
#ifdef RENAME_NOREPLACE
  struct stat before {};
  if (::lstat(backup.c_str(), &before) != 0 || !S_ISREG(before.st_mode) || before.st_nlink != 1 ||
      before.st_uid != ::geteuid())
    return {};
  const fs::path tmp = file.string() + ".tmp-reused";
  if (::renameat2(AT_FDCWD, backup.c_str(), AT_FDCWD, tmp.c_str(), RENAME_NOREPLACE) != 0) return {};
  Observe(observe, WriteStep::BackupTakenForReuse);
  return tmp;
#else
  (void)file;
  (void)backup;
  (void)observe;
  return {};
#endif
}

// Writes `data` over the file at `tmp` (taken from the backup) and syncs it; false (the
// file removed) when that fails or the file is not the plain one that was taken.
bool RewriteReused(const fs::path& tmp, const std::string& data) {
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  struct stat st {};
  bool ok = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
  // Written from the start and cut to length, so the blocks the file has are used again.
  ok = ok && PwriteAll(fd, data) && ::ftruncate(fd, static_cast<off_t>(data.size())) == 0 && ::fdatasync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

// Swaps the new file at `tmp` with `file` in one step: `file` is the new version and `tmp`
// the one before it. False (nothing changed) where the system or file system cannot, or
// when `file` is not a plain file (whatever else was put there is not moved).
bool Exchange(const fs::path& tmp, const fs::path& file) {
#ifdef RENAME_EXCHANGE
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0;
#else
  (void)tmp;
  (void)file;
  return false;
#endif
}

// True when the file at `path` holds exactly `text`.
bool Holds(const fs::path& path, const std::string& text) {
  auto r = Read(path, text.size());
  return r.state == ReadResult::State::Read && r.bytes == text;
}

}  // namespace

std::string ReplaceAtomically(const fs::path& file, const std::string& data, const fs::path& backup,
                              const std::string* previous, bool& replaced, std::string* backupError,
                              const WriteObserver& observe, bool syncFolder) {
  replaced = false;
  std::string error;
  const bool keepBackup = !backup.empty();
  fs::path tmp = keepBackup ? TakeBackupForReuse(file, backup, observe) : fs::path();
  if (!tmp.empty() && !RewriteReused(tmp, data)) tmp.clear();
  if (tmp.empty()) tmp = WriteTemporary(file, data, error);
  if (tmp.empty()) return error;
  Observe(observe, WriteStep::TemporaryWritten);
  std::string backupWhy;
  if (keepBackup && Exchange(tmp, file)) {
    // The save is in place; the version before it, whole and synced when it was written, is
    // at the temporary name and becomes the backup with no copy made. One changed on disk
    // since this store wrote it is no backup: the text it wrote is copied instead.
    replaced = true;
    Observe(observe, WriteStep::Replaced);
    if (previous && Holds(tmp, *previous)) {
      if (::rename(tmp.c_str(), backup.c_str()) != 0) {
        backupWhy = Errno();
        ::unlink(tmp.c_str());
      }
    } else {
      ::unlink(tmp.c_str());
      backupWhy = UpdateBackup(file, backup, previous);
    }
    if (backupWhy.empty()) Observe(observe, WriteStep::BackupKept);
  } else {
    // No exchange here (another system, a file system without it, no main file): the backup
    // is a copy of the previous text, then the new file is renamed over the main one.
    // A backup that cannot be made is no reason to lose the save itself.
    if (keepBackup) {
      backupWhy = UpdateBackup(file, backup, previous);
      if (backupWhy.empty()) Observe(observe, WriteStep::BackupKept);
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
      error = Errno();
      ::unlink(tmp.c_str());
      return error;
    }
    replaced = true;
    Observe(observe, WriteStep::Replaced);
  }
  if (backupError) *backupError = std::move(backupWhy);
  if (!syncFolder) return {};
  error = SyncFolder(file.parent_path());
  if (error.empty()) Observe(observe, WriteStep::FolderSynced);
  return error;
}

fs::path MoveAside(const fs::path& file) {
  for (int n = 1; n < 10000; ++n) {
    fs::path aside = file.string() + ".corrupt-" + std::to_string(n);
    if (Exists(aside)) continue;
    return ::rename(file.c_str(), aside.c_str()) == 0 ? aside : fs::path();
  }
  return {};
}

void RemoveStaleTemporaries(const fs::path& file) {
  std::error_code ec;
  const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  const std::string name = file.filename().string();
  const std::vector<std::string> prefixes = {name + ".tmp", name + ".bak.tmp"};
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    bool ours = false;
    for (auto& p : prefixes) ours = ours || entry == p || entry.rfind(p + "-", 0) == 0;
    if (!ours) continue;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(it->path().c_str());
  }
}

}  // namespace eng::settings_file
