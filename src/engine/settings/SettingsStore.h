#pragma once
// Persisted key-value settings: int, float and string values under text keys, backed by a
// JSON file. Every change is written out by the end of the frame in which it was made
// (Flush, one write for all the frame's changes, none when the file already holds them),
// through a synced temporary file, an atomic exchange (or rename) and a folder sync (now, or
// soon after: FolderSync), so a crash or power loss at any moment leaves the old file or the
// new one, never a torn one.
// The version before the last write is kept as "<name>.bak" (see ReplaceAtomically).
//
// Loading never loses a good save: a file that cannot be read (permissions, an I/O error, a
// folder in its place) or that a newer game wrote is never moved or written over: the store
// plays on from the backup or the defaults without saving, and says so. A file that does not
// parse (or is larger than kMaxFileBytes) is moved aside to "<name>.corrupt-<n>" and the
// backup is read instead; only when neither parses does the store start from defaults, with
// both kept aside. Every such problem reaches the log's problem stream.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/settings/SettingsFile.h"
#include "engine/settings/SettingsFormat.h"

namespace eng {

class Logger;

class SettingsStore {
 public:
  using Value = SettingsValue;
  enum class Mode { ReadWrite, ReadOnly };
  // A store file beyond this is refused as corrupt, and never written.
  static constexpr size_t kMaxFileBytes = 1 << 20;

  // An empty path keeps the store in memory only. A missing folder is created. ReadOnly: the
  // file is read (and recovered from its backup in memory) but never written or moved.
  explicit SettingsStore(std::filesystem::path file = {}, Logger* log = nullptr, Mode mode = Mode::ReadWrite);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A value stored under another type reads as the default.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  // The stored value of any type, or null.
  const Value* Find(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // When a flush syncs the folder, the sync that makes a replaced file's new name durable:
  // Now (before it returns, for this save and every one before it), or Later: at the next
  // Flush(Now), or at the first flush once kFolderSyncWithin has passed since the first
  // save it has not covered. A Later save is still whole, synced and in place when Flush
  // returns: a kill loses nothing; a power loss before its folder sync may leave the
  // version before it at the store's name, whole. One sync covers all the saves before it.
  enum class FolderSync { Now, Later };
  static constexpr std::chrono::milliseconds kFolderSyncWithin{1000};
  // Writes pending changes now. The engine calls it at the end of every frame (Later) and
  // before a new scene starts (Now); the game's own calls and the player's pause and quit
  // use Now.
  // False when they could not be written (reported once until a write succeeds again; the
  // store goes on in memory) or when the store does not save.
  bool Flush(FolderSync folder = FolderSync::Now);
  // The next flush (the one at this frame's end) syncs the folder whatever it is asked: for a
  // change that must survive a power loss from its own frame on, such as a level's reward.
  void SyncFolderAtNextFlush() { folderSyncAtNextFlush_ = true; }
  // True when a save's folder sync is still to come.
  bool folderSyncPending() const { return folderSyncDue_.has_value(); }
  bool dirty() const { return dirty_; }
  // False when this store plays on without saving (see above).
  bool saving() const { return mode_ == Mode::ReadWrite; }
  // Files written so far (one per Flush that had changes).
  size_t writeCount() const { return writes_; }
  const std::filesystem::path& file() const { return file_; }
  std::filesystem::path backupFile() const;
  const std::map<std::string, Value>& values() const { return values_; }
  // Called between the steps of each write (tests stop a writer there, as a kill would).
  void ObserveWrites(settings_file::WriteObserver observe) { observeWrites_ = std::move(observe); }
  // Reads the file again, dropping unsaved changes (tests use it to check what is on disk).
  void Reload();

  // A reset by the player: the file and its backup are removed (links there, not what they
  // point to) and the store starts empty, saving again if it was only kept from it by what
  // was there. Empty on success, else what could not be removed.
  std::string Reset();

 private:
  void Load();
  void Set(const std::string& key, Value v);
  void Problem(const std::string& text) const;
  bool TakeBackup();
  // Says (once until one succeeds again) that the backup could not be made; true when it was.
  bool NoteBackup(const std::string& error);
  void StopSaving(const std::string& why);
  // Syncs the folder for the saves not yet covered; `force`: whether or not it is due.
  void SyncFolderIfDue(bool force);
  void NoteUnsynced(const std::string& error);

  std::filesystem::path file_;
  Logger* log_ = nullptr;
  Mode mode_;
  const Mode requestedMode_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool folderSyncAtNextFlush_ = false;
  bool reportedUnwritable_ = false;
  bool reportedTooBig_ = false;
  bool reportedNoBackup_ = false;
  bool reportedUnsynced_ = false;
  // The file on disk is one this store read or wrote as good: it may become the backup.
  bool fileIsGood_ = false;
  std::string lastWritten_;  // the text now on disk: the next write copies it to the backup
  size_t writes_ = 0;
  settings_file::WriteObserver observeWrites_;
  // When the folder sync for saves not yet covered by one falls due (none: all covered).
  std::optional<std::chrono::steady_clock::time_point> folderSyncDue_;
};

}  // namespace eng
