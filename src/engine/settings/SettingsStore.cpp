/*
 * Keeps typed settings in memory and carries them to one file with a backup beside it. Load fills
 * the map from the main file, or from the backup when that one is of no use, and may end saving
 * for this run. The setters touch the map alone and mark it dirty; Flush writes it out and sees to
 * the folder sync. `fileIsGood_` and `lastWritten_` belong together: while the first is true, the
 * second is the text the main file was last known to hold, used to skip needless writes and to
 * make the backup.
 */
#include "engine/settings/SettingsStore.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/settings/SettingsFile.h"

namespace eng {

namespace fs = std::filesystem;
namespace file = settings_file;

namespace {
constexpr const char* kNoSaving = "this run does not save";
}

SettingsStore::SettingsStore(fs::path path, Logger* log, Mode mode)
    : file_(std::move(path)), log_(log), mode_(mode), requestedMode_(mode) {
  Load();
}

// Writes what changed since the last Flush; a failure here has no later frame to try again.
SettingsStore::~SettingsStore() { Flush(); }

// Reports a failing folder sync once and then stays quiet until a sync succeeds, which arms the
// message again.
void SettingsStore::NoteUnsynced(const std::string& error) {
  if (error.empty()) {
    reportedUnsynced_ = false;
    return;
  }
  // The new file is in place; only its folder entry may not yet be on the disk.
  if (!reportedUnsynced_)
    Problem(file_.filename().string() + " was replaced, but " + error +
            ": after a power loss the disk may still hold the version before");
  reportedUnsynced_ = true;
}

// Makes the names of earlier saves durable once their time has come. `force` passes over the
// clock, but without a sync owed nothing is done.
void SettingsStore::SyncFolderIfDue(bool force) {
  if (!folderSyncDue_ || (!force && std::chrono::steady_clock::now() < *folderSyncDue_)) return;
  // Cleared whether or not the sync works: a failure is reported, and the next sync is left to a
  // later save.
  folderSyncDue_.reset();
  const std::string error = file::SyncFolder(file_.parent_path());
  if (error.empty() && observeWrites_) observeWrites_(file::WriteStep::FolderSynced);
  NoteUnsynced(error);
}

fs::path SettingsStore::backupFile() const { return file_.empty() ? fs::path() : fs::path(file_.string() + ".bak"); }

// Forgets the values and removes both files; empty on success, else why. The values in memory are
// gone even when the files stay.
std::string SettingsStore::Reset() {
  values_.clear();
  dirty_ = false;
  fileIsGood_ = false;
  lastWritten_.clear();
  if (file_.empty()) return {};
  // The mode asked for at the start decides, not the present one: a store that stopped saving
  // because of a file it could not use may still remove that file and, with both gone, save again.
  if (requestedMode_ == Mode::ReadOnly) return file_.filename().string() + " is not this copy's to remove";
  std::string failed;
  for (const fs::path& p : {file_, backupFile()}) {
    // A file that is not there counts as removed, and a failure on the first does not keep the
    // second from being tried.
    if (::unlink(p.c_str()) != 0 && errno != ENOENT)
      failed += (failed.empty() ? "" : ", ") + p.filename().string() + " (" + std::strerror(errno) + ")";
  }
  if (!failed.empty()) return "cannot remove " + failed;
  mode_ = requestedMode_;
  return {};
}

void SettingsStore::Problem(const std::string& text) const {
  if (log_) log_->Problem(text);
  else std::cerr << "outwit: " << text << std::endl;
}

// Load does not undo this, so a Reload leaves the store read-only; a successful Reset brings back
// the requested mode.
void SettingsStore::StopSaving(const std::string& why) {
  mode_ = Mode::ReadOnly;
  Problem(why + ": " + kNoSaving);
}

// `lastWritten_` must already hold the main file's text: that text is copied, and the file is not
// read again.
bool SettingsStore::TakeBackup() { return NoteBackup(file::UpdateBackup(file_, backupFile(), &lastWritten_)); }

bool SettingsStore::NoteBackup(const std::string& error) {
  if (error.empty()) {
    reportedNoBackup_ = false;
    return true;
  }
  if (!reportedNoBackup_)
    Problem(backupFile().filename().string() + " cannot be made (" + error + "): " + file_.filename().string() +
            " is saved without a backup beside it");
  reportedNoBackup_ = true;
  return false;
}

void SettingsStore::Load() {
  values_.clear();
  dirty_ = false;
  fileIsGood_ = false;
  lastWritten_.clear();
  if (file_.empty()) return;
  // Only the copy that saves may tidy up: another copy could be in the middle of a write.
  if (saving()) file::RemoveStaleTemporaries(file_);
  const std::string name = file_.filename().string();
  const fs::path backup = backupFile();
  const std::string backupName = backup.filename().string();
  using State = file::ReadResult::State;
  using Outcome = ParsedSettings::Outcome;

  auto main = file::Read(file_, kMaxFileBytes);
  std::string why;  // why the main file is of no use
  switch (main.state) {
    case State::Unreadable: {
      // Never move or overwrite a file that may be perfectly good: play on from the backup.
      auto b = file::Read(backup, kMaxFileBytes);
      // A default ParsedSettings is Invalid, so a backup that could not be read yields no values.
      auto parsed = b.state == State::Read ? ParseSettings(b.bytes) : ParsedSettings{};
      if (parsed.outcome == Outcome::Ok) values_ = std::move(parsed.values);
      StopSaving(name + " cannot be read (" + main.error + "); it is left as it is" +
                 (parsed.outcome == Outcome::Ok ? ", the game plays on from " + backupName : std::string()));
      return;
    }
    case State::Read: {
      auto parsed = ParseSettings(main.bytes);
      if (parsed.outcome == Outcome::Ok) {
        values_ = std::move(parsed.values);
        for (auto& r : parsed.repairs) Problem(name + ": " + r);
        // A mended file is not marked good: its text differs from the values now held, and must
        // not become the backup at the next save.
        if (!parsed.repairs.empty()) {
          dirty_ = true;  // written again, mended, at the end of the first frame
          return;
        }
        fileIsGood_ = true;
        // The file's own bytes, not a fresh serialization: the next save compares the old file
        // with this text byte for byte before keeping it as the backup.
        lastWritten_ = std::move(main.bytes);
        // The backup can be missing beside a good file when a save was cut short after taking the
        // backup's file for reuse.
        if (saving() && !file::Exists(backup)) TakeBackup();
        return;
      }
      if (parsed.outcome == Outcome::Newer) {
        StopSaving(name + " was written by a newer version of the game (file version " +
                   std::to_string(parsed.version) + "); it is left as it is");
        return;
      }
      why = parsed.error;
      break;
    }
    case State::TooBig: why = "larger than " + std::to_string(kMaxFileBytes) + " bytes"; break;
    case State::Absent: break;
  }

  // The main file is missing or of no use: the backup, if it parses, holds the last good save.
  auto b = file::Read(backup, kMaxFileBytes);
  if (main.state == State::Absent && b.state == State::Absent) return;  // first run
  // The unreadable backup may hold the last good save, so no new line of saves is begun beside it.
  if (b.state == State::Unreadable) {
    StopSaving(name + (main.state == State::Absent ? " is missing" : " does not parse (" + why + ")") + " and " +
               backupName + " cannot be read (" + b.error + "); both are left as they are");
    return;
  }
  ParsedSettings fromBackup;
  if (b.state == State::Read) fromBackup = ParseSettings(b.bytes);
  else if (b.state == State::TooBig) fromBackup.error = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
  if (fromBackup.outcome == Outcome::Newer) {
    StopSaving(backupName + " was written by a newer version of the game; it is left as it is");
    return;
  }
  const bool recovered = fromBackup.outcome == Outcome::Ok && b.state == State::Read;
  std::string what = main.state == State::Absent ? name + " is missing" : name + " does not parse (" + why + ")";
  if (!saving()) {
    // Another copy owns the folder: read what can be read, move nothing.
    if (recovered) values_ = std::move(fromBackup.values);
    Problem(what + (recovered ? "; read " + backupName + " instead" : std::string()));
    return;
  }
  // Moved before anything new is written, since the next save would take the place of the damaged
  // file. If the move fails, saving stops for the same reason, and the recovered values serve in
  // memory.
  if (main.state != State::Absent) {
    fs::path aside = file::MoveAside(file_);
    if (aside.empty()) {
      StopSaving(what + " and cannot be moved aside; it is left as it is");
      if (recovered) values_ = std::move(fromBackup.values);
      return;
    }
    what += "; kept as " + aside.filename().string();
  }
  if (recovered) {
    values_ = std::move(fromBackup.values);
    for (auto& r : fromBackup.repairs) Problem(backupName + ": " + r);
    dirty_ = true;  // the main file is written again from the backup at the end of the first frame
    Problem(what + "; recovered the last good save from " + backupName);
    return;
  }
  if (b.state != State::Absent) {
    fs::path aside = file::MoveAside(backup);
    what += "; " + backupName + " does not parse either (" + fromBackup.error + ")";
    if (!aside.empty()) what += ", kept as " + aside.filename().string();
  }
  // `dirty_` is still false here, so no file of defaults is written until something is set.
  Problem(what + "; starting from defaults");
}

void SettingsStore::Reload() { Load(); }

// Null for a missing key. The pointer leads into `values_` and is good until that entry is
// removed, so the getters use it at once.
const SettingsStore::Value* SettingsStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

// A value of another type gives the default as well: after SetFloat("a", 1), GetInt("a", 7) is 7.
// The other getters do the same.
int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
  auto* v = Find(key);
  auto* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  auto* v = Find(key);
  auto* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto* v = Find(key);
  auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : defaultValue;
}

// Setting the value already stored leaves `dirty_` alone, so code may set it every frame without
// causing a write. A change of type alone is a change.
void SettingsStore::Set(const std::string& key, Value v) {
  auto it = values_.find(key);
  if (it != values_.end() && SameSettingsValue(it->second, v)) return;
  values_[key] = std::move(v);
  dirty_ = true;
}

void SettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void SettingsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void SettingsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}

void SettingsStore::DeleteAll() {
  // With no values and no file there is nothing to clear. If a file exists, the empty set is still
  // marked for saving, as the file may hold values that were never loaded.
  if (values_.empty() && !file_.empty() && !file::Exists(file_)) return;
  values_.clear();
  dirty_ = true;
}

// True when no change is left waiting to be written; false when changes live in memory alone, and
// then `dirty_` stays set.
bool SettingsStore::Flush(FolderSync folder) {
  const bool syncNow = folder == FolderSync::Now || std::exchange(folderSyncAtNextFlush_, false);
  if (!dirty_) {
    SyncFolderIfDue(syncNow);
    return true;
  }
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  if (!saving()) return false;
  std::string data = SerializeSettings(values_);
  // Changed and changed back within the frame: the file already holds it.
  if (fileIsGood_ && data == lastWritten_) {
    dirty_ = false;
    SyncFolderIfDue(syncNow);
    return true;
  }
  // The same limit Load reads with; a text of exactly that size passes both.
  if (data.size() > kMaxFileBytes) {
    // A file this size would be refused at the next start: keep the last one that fits.
    if (!reportedTooBig_)
      Problem("settings grew to " + std::to_string(data.size()) + " bytes, more than a store may hold (" +
              std::to_string(kMaxFileBytes) + "); the last smaller save is kept and these changes are not saved");
    reportedTooBig_ = true;
    SyncFolderIfDue(syncNow);
    return false;
  }
  reportedTooBig_ = false;
  std::error_code ec;
  // `ec` is not looked at: if the folder cannot be made, the write below fails and gives the
  // reason.
  if (fs::path dir = file_.parent_path(); !dir.empty()) fs::create_directories(dir, ec);
  ++writes_;
  bool replaced = false;
  std::string backupError;
  // Only a main file known to be good may replace the backup. The save after a recovery thus
  // leaves the backup it came from untouched, and in a new folder the second save is the first to
  // make one.
  const bool withBackup = fileIsGood_;
  // The folder is synced with this save when it is asked for now or already due; else the
  // sync falls due kFolderSyncWithin after this, the first save it does not cover.
  const bool syncFolder =
      syncNow || (folderSyncDue_ && std::chrono::steady_clock::now() >= *folderSyncDue_);
  const std::string error =
      file::ReplaceAtomically(file_, data, withBackup ? backupFile() : fs::path(), withBackup ? &lastWritten_ : nullptr,
                              replaced, &backupError, observeWrites_, syncFolder);
  // A save that failed early leaves `backupError` empty, which NoteBackup would take for a backup
  // made; hence the check that the save got through.
  if (withBackup && (replaced || error.empty())) NoteBackup(backupError);
  if (replaced) {
    fileIsGood_ = true;
    lastWritten_ = std::move(data);
    // A time already set is kept, so that a steady run of saves cannot keep putting the sync off.
    if (syncFolder) folderSyncDue_.reset();
    else if (!folderSyncDue_) folderSyncDue_ = std::chrono::steady_clock::now() + kFolderSyncWithin;
  }
  // The file holds the new text and just the folder sync failed, so the save counts as done and is
  // not written again.
  if (replaced && !error.empty()) {
    NoteUnsynced(error);
    dirty_ = false;
    return true;
  }
  if (!error.empty()) {
    if (!reportedUnwritable_)
      Problem("settings cannot be saved to " + file_.parent_path().filename().string() + ": " + error +
              "; going on in memory");
    reportedUnwritable_ = true;
    SyncFolderIfDue(syncNow);  // the saves before this one are still made durable
    return false;              // still dirty: the next frame tries again
  }
  // A save without a folder sync says nothing about the folder, so an earlier report of a failed
  // sync stands.
  if (syncFolder) NoteUnsynced({});
  dirty_ = false;
  reportedUnwritable_ = false;
  return true;
}

}  // namespace eng
