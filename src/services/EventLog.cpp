#include "services/EventLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace svc {

namespace {

// Lines longer than this are not a log line of ours; the reader does not try to parse them.
constexpr size_t kLongestLine = 1 << 20;

bool WriteLine(int fd, const std::string& line) {
  size_t off = 0;
  while (off < line.size()) {
    ssize_t n = ::write(fd, line.data() + off, line.size() - off);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    off += static_cast<size_t>(n);
  }
  return true;
}

// Opens a regular file without following a link and without blocking on a pipe; -1 with
// `why` when anything else is there.
int OpenRegular(const std::filesystem::path& file, int flags, std::string& why) {
  int fd = ::open(file.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    why = errno == ELOOP    ? "it is a link, which the game does not follow"
          : errno == EISDIR ? "a folder is in its place"
                            : std::strerror(errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = S_ISDIR(st.st_mode) ? "a folder is in its place" : "it is not a regular file";
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

EventLog::EventLog(std::filesystem::path file) : file_(std::move(file)) {
  if (!file_.empty()) Open();
}

std::filesystem::path EventLog::olderFile() const { return file_.string() + ".1"; }

bool EventLog::Open() {
  std::string why;
  fd_ = OpenRegular(file_, O_RDWR | O_APPEND | O_CREAT, why);
  if (fd_ < 0) {
    ReportOnce(why);
    return false;
  }
  struct stat st {};
  size_ = ::fstat(fd_, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
  // A line torn by a kill stays on its own line: the next one starts after a newline.
  char last = '\n';
  endTorn_ = size_ > 0 && ::pread(fd_, &last, 1, static_cast<off_t>(size_ - 1)) == 1 && last != '\n';
  return true;
}

// The full file becomes the older one (replacing the one before) and a new file starts.
void EventLog::Rotate() {
  ::close(fd_);
  fd_ = -1;
  if (::rename(file_.c_str(), olderFile().c_str()) != 0) {
    ReportOnce(std::string("it cannot be renamed to ") + olderFile().filename().string() + ": " + std::strerror(errno));
    return;
  }
  Open();
}

EventLog::~EventLog() {
  if (fd_ >= 0) ::close(fd_);
}

// Takes no lock: Append calls it with mutex_ already held, and locking again would deadlock.
void EventLog::ReportOnce(const std::string& why) {
  if (failed_) return;
  failed_ = true;
  // The player's own data: said on stderr whatever the log switch says.
  std::cerr << "outwit: the event log " << file_.string() << " cannot be written (" << why
            << "); the game goes on without it\n";
}

void EventLog::Append(std::string_view service, std::string_view event, nlohmann::json args, double gameSeconds,
                      nlohmann::json consent) {
  std::lock_guard lock(mutex_);
  nlohmann::json line = {{"seq", ++seq_},
                         {"t", std::round(gameSeconds * 1000) / 1000},
                         {"service", std::string(service)},
                         {"event", std::string(event)},
                         {"args", args.is_object() ? std::move(args) : nlohmann::json::object()}};
  if (consent.is_object()) line["consent"] = std::move(consent);
  if (fd_ >= 0 && !failed_ && size_ >= kRotateBytes) Rotate();
  if (fd_ >= 0 && !failed_) {
    // Invalid UTF-8 from a service must not make the line unwritable.
    std::string text;
    if (endTorn_) text.push_back('\n');
    text += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text.push_back('\n');
    endTorn_ = false;
    if (WriteLine(fd_, text)) size_ += text.size();
    else ReportOnce(std::strerror(errno));
  }
  ++counts_[{std::string(service), std::string(event)}];
  recorded_.push_back(std::move(line));
  if (recorded_.size() > kKeptLines) recorded_.pop_front();
}

std::vector<nlohmann::json> EventLog::recorded() const {
  std::lock_guard lock(mutex_);
  return {recorded_.begin(), recorded_.end()};
}

size_t EventLog::Count(std::string_view service, std::string_view event) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (auto& [key, count] : counts_)
    if ((service.empty() || key.first == service) && (event.empty() || key.second == event)) n += count;
  return n;
}

bool EventLog::writeFailed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

EventLogContents ParseEventLog(std::string_view text) {
  EventLogContents out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    bool complete = end != std::string_view::npos;
    std::string_view line = text.substr(pos, complete ? end - pos : std::string_view::npos);
    pos = complete ? end + 1 : text.size();
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
    nlohmann::json j;
    bool ok = line.size() <= kLongestLine;
    if (ok) {
      // With exceptions turned off, a bad line gives a discarded value instead of throwing. A last
      // line without a newline is still kept if it parses.
      j = nlohmann::json::parse(line, nullptr, false);
      ok = !j.is_discarded() && j.is_object();
    }
    if (ok) {
      out.events.push_back(std::move(j));
    } else if (!complete) {
      out.tornLastLine = true;  // a kill in the middle of the last write
    } else {
      ++out.badLines;
    }
  }
  return out;
}

namespace {

// The text of one log file; false with `error` when something other than a regular file is there.
bool ReadLogText(const std::filesystem::path& file, std::string& text, std::string* error) {
  struct stat st {};
  if (::lstat(file.c_str(), &st) != 0) return true;  // not there: nothing to read
  std::string why;
  int fd = OpenRegular(file, O_RDONLY, why);
  if (fd < 0) {
    if (error) *error = "cannot read " + file.string() + ": " + why;
    return false;
  }
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (error) *error = "cannot read " + file.string() + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace

EventLogContents ReadEventLog(const std::filesystem::path& file, std::string* error) {
  std::string older, newer;
  if (!ReadLogText(file.string() + ".1", older, error) || !ReadLogText(file, newer, error)) return {};
  EventLogContents out = ParseEventLog(older);
  // A line the rotation cut short ends the older file: it is torn, not the newer file's start.
  EventLogContents rest = ParseEventLog(newer);
  out.badLines += rest.badLines + (out.tornLastLine ? 1 : 0);
  out.tornLastLine = rest.tornLastLine;
  for (auto& e : rest.events) out.events.push_back(std::move(e));
  return out;
}

}  // namespace svc
