#pragma once
// Persisted key-value settings: int, float and string values under text keys, backed by a
// JSON file. Every change is written out by the end of the frame in which it was made
// (Flush), through a temporary file, fsync, an atomic rename and a directory fsync, so a
// crash at any moment leaves the old file or the new one, never a torn one.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace eng {

class Logger;

class SettingsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  // An empty path keeps the store in memory only. A missing folder is created; a file that
  // does not parse is moved aside (to "<name>.corrupt-<n>"), logged, and the store starts empty.
  explicit SettingsStore(std::filesystem::path file = {}, Logger* log = nullptr);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // A value stored under another type reads as the default.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes pending changes now; the engine calls it at the end of every frame.
  // False when the folder cannot be written (reported once; the store goes on in memory).
  bool Flush();
  bool dirty() const { return dirty_; }
  const std::filesystem::path& file() const { return file_; }
  const std::map<std::string, Value>& values() const { return values_; }
  // Reads the file again, dropping unsaved changes (tests use it to check what is on disk).
  void Reload();

 private:
  void Load();
  void Set(const std::string& key, Value v);

  std::filesystem::path file_;
  Logger* log_ = nullptr;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool reportedUnwritable_ = false;
};

}  // namespace eng
