#pragma once
// The file operations behind the settings store, each safe on a folder that other programs
// (or a hostile tester) may have put things into: reads that never block or follow into a
// folder, atomic replacement through a fresh temporary name, and moving files aside.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace eng::settings_file {

struct ReadResult {
  enum class State { Absent, Read, TooBig, Unreadable };
  State state = State::Absent;
  std::string bytes;  // when Read
  std::string error;  // when Unreadable: why (permissions, I/O error, a folder in its place ...)
};

// Reads a regular file of at most `limit` bytes. Anything else there (a folder, a pipe, a
// device, a link) is Unreadable: it is never read, moved or written over.
ReadResult Read(const std::filesystem::path& file, size_t limit);

// The moments between the steps of a replacement, in the order they come; tests stop a
// writer at each of them.
enum class WriteStep {
  BackupTakenForReuse,  // the backup's file is at the temporary name, to be written over
  TemporaryWritten,     // the new text is whole and synced at a temporary name
  Replaced,             // `file` is the new version
  BackupKept,           // the version before it is the backup
  FolderSynced,         // the folder's names are on the disk
};
using WriteObserver = std::function<void(WriteStep)>;

// Replaces `file` with `data` so that a kill or power loss at any moment leaves the old
// version or the new one, whole. The new text goes to a temporary file in the same folder,
// synced: a fresh one (O_EXCL, never through a link), or, when a backup is kept, the backup's
// own file written over (cheaper than a new one; see TakeBackupForReuse). With `backup` not
// empty, an exchange of names then puts the new file at `file` and the previous one (whole
// and synced when it was written; checked against `previous`, the text of the last good
// version, and replaced by a copy of that text when it differs) at `backup`: no copy is
// made. Where names cannot be exchanged, `previous` is copied to `backup` and the new file
// renamed over `file`. Then a folder sync, unless `syncFolder` is false (the caller syncs the
// folder later: SyncFolder; until then a power loss may leave the old version at `file`,
// whole). Empty on success, else why.
// `replaced` tells whether `file` holds `data` now (a failed folder sync comes after it);
// `backupError` gets why the backup could not be made (the save goes on without it).
std::string ReplaceAtomically(const std::filesystem::path& file, const std::string& data,
                              const std::filesystem::path& backup, const std::string* previous, bool& replaced,
                              std::string* backupError = nullptr, const WriteObserver& observe = {},
                              bool syncFolder = true);

// Syncs the folder `dir` (the names of its entries); empty on success, else why.
std::string SyncFolder(const std::filesystem::path& dir);

// Writes `previous` as `backup` (see above); empty on success, else why not.
std::string UpdateBackup(const std::filesystem::path& file, const std::filesystem::path& backup,
                         const std::string* previous);

// Moves `file` to "<file>.corrupt-<n>" with the first free n; returns the new name (empty on failure).
std::filesystem::path MoveAside(const std::filesystem::path& file);

// Removes temporary files a killed writer left beside `file` ("<name>.tmp" and "<name>.tmp-*",
// also those of its backup); links are removed, never followed; folders are left alone.
void RemoveStaleTemporaries(const std::filesystem::path& file);

// True when something (of any kind) exists at the path, links not followed.
bool Exists(const std::filesystem::path& path);

}  // namespace eng::settings_file
