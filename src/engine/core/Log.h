#pragma once
// The engine's log: lines go to spdlog when the log switch is on, and are kept in memory
// (the last few thousand) so tests and the player can read what was said.
#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Logger {
 public:
  Logger();
  void Write(LogLevel level, const std::string& text);
  void Info(const std::string& text) { Write(LogLevel::Info, text); }
  void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
  void Error(const std::string& text) { Write(LogLevel::Error, text); }
  // A problem with the player's data (a save moved aside, not written, out of range): kept
  // and printed to the problem stream (stderr) whatever the log switch and echo say, because
  // a player must never lose progress in silence.
  void Problem(const std::string& text);
  // Where problems are printed; null: nowhere (tests that provoke them on purpose).
  void SetProblemStream(std::ostream* out) { problemOut_ = out; }
  size_t problemCount() const { return problems_; }

  // The log switch. Off: nothing is written or kept.
  void SetEnabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  // Also print to the console (the player turns this off for quiet runs).
  void SetEcho(bool on) { echo_ = on; }

  const std::deque<LogLine>& lines() const { return lines_; }
  size_t Count(const std::string& text) const;
  bool Contains(const std::string& fragment) const;
  void Clear() { lines_.clear(); }

 private:
  bool enabled_ = true;
  bool echo_ = false;
  std::ostream* problemOut_;
  size_t problems_ = 0;
  std::deque<LogLine> lines_;
};

// The game's plain log lines, written to the running engine's log.
namespace Debug {
void Log(const std::string& text);
void LogWarning(const std::string& text);
void LogError(const std::string& text);
}  // namespace Debug

}  // namespace eng
