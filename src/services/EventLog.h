#pragma once
// The event log: every request and report that leaves the game for an outside service is
// appended as one JSON line to events.jsonl in the data folder, so a person can see what
// the game told whom. Each line is written with one write() and synced before Append
// returns, so a kill can at worst leave the last line torn; the reader skips a torn last
// line. A log that cannot be written is reported once on stderr and never stops the game.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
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

  // What this run appended, oldest first (also when the file could not be written).
  std::vector<nlohmann::json> recorded() const;
  // Records of this run for one service and event ("" matches any).
  size_t Count(std::string_view service, std::string_view event = {}) const;
  bool writeFailed() const;
  const std::filesystem::path& file() const { return file_; }

 private:
  void ReportOnce(const std::string& why);

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  int fd_ = -1;
  bool failed_ = false;
  bool endTorn_ = false;  // the file ends without a newline
  uint64_t seq_ = 0;
  std::vector<nlohmann::json> recorded_;
};

struct EventLogContents {
  std::vector<nlohmann::json> events;
  size_t badLines = 0;        // complete lines that are not a JSON object (skipped)
  bool tornLastLine = false;  // the last line had no newline and did not parse (skipped)
};

// Reads the text of an event log. Never throws; anything that is not a JSON object per line
// is counted and skipped.
EventLogContents ParseEventLog(std::string_view text);

// Reads the log file. A missing file reads as empty; `error` gets why a file could not be read.
EventLogContents ReadEventLog(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace svc
