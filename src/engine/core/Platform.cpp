#include "engine/core/Platform.h"

#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace eng {

Clock::TimePoint Clock::Now() const {
  if (fixed_) return *fixed_ + offset_;
  return std::chrono::system_clock::now() + offset_;
}

void Clock::Advance(std::chrono::seconds s) { offset_ += s; }

std::string Clock::Format(TimePoint t) {
  std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  std::ostringstream os;
  os << std::put_time(&tm, "%Y-%m-%d %H:%M:%S");
  return os.str();
}

std::optional<Clock::TimePoint> Clock::Parse(const std::string& text) {
  std::tm tm{};
  std::istringstream is(text);
  is >> std::get_time(&tm, "%Y-%m-%d %H:%M:%S");
  if (is.fail()) return std::nullopt;
  tm.tm_isdst = -1;
  std::time_t tt = std::mktime(&tm);
  if (tt == -1) return std::nullopt;
  return std::chrono::system_clock::from_time_t(tt);
}

bool Platform::OpenURL(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x21 || c == '"' || c == '\'' || c == '`') return false;
  openedUrls.push_back(url);
  return true;
}

int MachineMemoryMB() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long kb = 0;
  while (in >> key >> kb) {
    if (key == "MemTotal:") return static_cast<int>(kb / 1024);
    std::string rest;
    std::getline(in, rest);
  }
  return 4096;
}

}  // namespace eng
