#pragma once
// The event log: every request and report that leaves the game for an outside service is
// appended as one JSON line to events.jsonl in the data folder, so a person can see what
// the game told whom. Each line is one write() to a file opened for appending, and is not
// synced on its own: a kill of the game loses nothing (the line is with the system), a
// power loss may lose the lines not yet written out and leave a torn line or a run of zero
// bytes at the end (the stores are synced; the log is a record, not a save). The reader
// skips such an end, and the next run starts on a line of its own.
// At kRotateBytes the file becomes events.jsonl.1 (one older file kept) and a new one starts;
// ReadEventLog reads both. Only a regular file is appended to (no link is followed, a pipe
// never blocks the game); a log that cannot be written is reported once on stderr and never
// stops the game. What the run keeps in memory is bounded.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace svc {

inline constexpr const char* kEventLogFile = "events.jsonl";

class EventLog {
 public:
  // `file` empty: the log is kept in memory only (tests, runs without a data folder).
  explicit EventLog(std::filesystem::path file = {});
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // One line: {"seq":n,"t":gameSeconds,"service":...,"event":...,"args":{...}}, with
  // "consent":{...} when `consent` is not null (the flags the request went out under).
  // Safe from any thread.
  void Append(std::string_view service, std::string_view event, nlohmann::json args = nlohmann::json::object(),
              double gameSeconds = 0, nlohmann::json consent = nullptr);

  // A file past this size is renamed to "<file>.1" before the next line.
  static constexpr uint64_t kRotateBytes = 4u << 20;
  // The newest lines this run keeps in memory.
  static constexpr size_t kKeptLines = 4096;

  // The last kKeptLines lines this run appended, oldest first (also when the file could not
  // be written).
  std::vector<nlohmann::json> recorded() const;
  // Records of this run for one service and event ("" matches any), all of them.
  size_t Count(std::string_view service, std::string_view event = {}) const;
  bool writeFailed() const;
  const std::filesystem::path& file() const { return file_; }
  // "<file>.1", the older file.
  std::filesystem::path olderFile() const;

 private:
  void ReportOnce(const std::string& why);
  bool Open();
  void Rotate();

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  int fd_ = -1;
  bool failed_ = false;
  bool endTorn_ = false;  // the file ends without a newline
  uint64_t size_ = 0;     // bytes in the file now
  uint64_t seq_ = 0;
  std::deque<nlohmann::json> recorded_;
  std::map<std::pair<std::string, std::string>, size_t> counts_;
};

struct EventLogContents {
  std::vector<nlohmann::json> events;
  size_t badLines = 0;        // complete lines that are not a JSON object (skipped)
  bool tornLastLine = false;  // the last line had no newline and did not parse (skipped)
};

// Reads the text of an event log. Never throws; anything that is not a JSON object per line
// is counted and skipped.
EventLogContents ParseEventLog(std::string_view text);

// Reads the log: "<file>.1" (if there) and then the file. A missing file reads as empty;
// `error` gets why a file could not be read (a folder, a pipe or a link in its place).
EventLogContents ReadEventLog(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace svc
