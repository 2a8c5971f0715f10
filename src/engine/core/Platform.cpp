/*
 * Supplies wall-clock time, the opening of web addresses and the machine's memory size. Clock adds
 * an adjustable offset to either a pinned or the system time. OpenURL checks an address, records
 * it and then hands it to the installed opener, turning failures into log warnings.
 */
#include "engine/core/Platform.h"

#include "engine/core/Log.h"

#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace eng {

Clock::TimePoint Clock::Now() const {
  // The offset applies to a pinned time too, so Advance moves both kinds of clock.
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
  // Lets mktime work out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  std::time_t tt = std::mktime(&tm);
  if (tt == -1) return std::nullopt;
  return std::chrono::system_clock::from_time_t(tt);
}

namespace {

bool AcceptableUrl(const std::string& url) {
  if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) return false;
  // Rejects spaces, control characters and quotes. The unsigned cast keeps bytes from 0x80 up from
  // comparing as negative.
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) == 0x7f || c == '"' || c == '\'' ||
        c == '`')
      return false;
  return true;
}

}  // namespace

bool Platform::OpenURL(const std::string& url) {
  if (!AcceptableUrl(url)) {
    // The address itself may be anything; only its length goes into the log.
    Debug::LogWarning("Not opening a web address that is not a plain http(s) address (" + std::to_string(url.size()) +
                      " characters)");
    return false;
  }
  // Recorded before the attempt, so addresses that fail to open are listed too.
  openedUrls.push_back(url);
  if (!urlOpener) return true;
  std::string error;
  bool opened = false;
  try {
    opened = urlOpener(url, error);
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown error";
  }
  if (!opened) Debug::LogWarning("Could not open " + url + " in the browser: " + (error.empty() ? "no reason given" : error));
  return opened;
}

int MachineMemoryMB() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long kb = 0;
  while (in >> key >> kb) {
    if (key == "MemTotal:") return static_cast<int>(kb / 1024);
    std::string rest;
    // Skips the unit so the next read starts at a key.
    std::getline(in, rest);
  }
  // Used when the total cannot be read.
  return 4096;
}

}  // namespace eng
