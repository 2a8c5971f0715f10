#include "services/EventLog.h"

#include <fcntl.h>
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
  return ::fdatasync(fd) == 0;
}

}  // namespace

EventLog::EventLog(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  fd_ = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    ReportOnce(std::strerror(errno));
    return;
  }
  // A line torn by a kill stays on its own line: the next one starts after a newline.
  int rd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
  if (rd >= 0) {
    char last = '\n';
    if (::lseek(rd, -1, SEEK_END) >= 0 && ::read(rd, &last, 1) == 1 && last != '\n') endTorn_ = true;
    ::close(rd);
  }
}

EventLog::~EventLog() {
  if (fd_ >= 0) ::close(fd_);
}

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
  if (fd_ >= 0 && !failed_) {
    // Invalid UTF-8 from a service must not make the line unwritable.
    std::string text;
    if (endTorn_) text.push_back('\n');
    text += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text.push_back('\n');
    endTorn_ = false;
    if (!WriteLine(fd_, text)) ReportOnce(std::strerror(errno));
  }
  recorded_.push_back(std::move(line));
}

std::vector<nlohmann::json> EventLog::recorded() const {
  std::lock_guard lock(mutex_);
  return recorded_;
}

size_t EventLog::Count(std::string_view service, std::string_view event) const {
  std::lock_guard lock(mutex_);
  size_t n = 0;
  for (auto& r : recorded_)
    if ((service.empty() || r["service"] == service) && (event.empty() || r["event"] == event)) ++n;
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

EventLogContents ReadEventLog(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + file.string();
    return {};
  }
  std::stringstream buf;
  buf << in.rdbuf();
  return ParseEventLog(buf.str());
}

}  // namespace svc
