/*
 * Keeps recent log lines in a bounded queue and optionally passes them to spdlog. The Debug
 * functions look up the current engine and write to its logger, while Problem takes its own path
 * to an output stream. Count and Contains search only the lines still held.
 */
#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

#include <iostream>

#include "engine/core/Engine.h"

namespace eng {

namespace {
constexpr size_t kKeptLines = 4000;
}

Logger::Logger() : problemOut_(&std::cerr) {}

// Ignores enabled_, and the counter keeps its value when the line is later pushed out or cleared.
void Logger::Problem(const std::string& text) {
  ++problems_;
  lines_.push_back({LogLevel::Error, text});
  if (lines_.size() > kKeptLines) lines_.pop_front();
  if (problemOut_) *problemOut_ << "outwit: " << text << std::endl;
}

void Logger::Write(LogLevel level, const std::string& text) {
  if (!enabled_) return;
  lines_.push_back({level, text});
  if (lines_.size() > kKeptLines) lines_.pop_front();
  // Echo decides only the console output; the line has already been kept.
  if (!echo_) return;
  switch (level) {
    case LogLevel::Info: spdlog::info("{}", text); break;
    case LogLevel::Warning: spdlog::warn("{}", text); break;
    case LogLevel::Error: spdlog::error("{}", text); break;
  }
}

size_t Logger::Count(const std::string& text) const {
  size_t n = 0;
  for (auto& l : lines_) n += l.text == text ? 1 : 0;
  return n;
}

bool Logger::Contains(const std::string& fragment) const {
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

namespace Debug {
void Log(const std::string& text) {
  // With no current engine the line is dropped.
  if (auto* e = Engine::Current()) e->log().Info(text);
}
void LogWarning(const std::string& text) {
  if (auto* e = Engine::Current()) e->log().Warning(text);
}
void LogError(const std::string& text) {
  if (auto* e = Engine::Current()) e->log().Error(text);
}
}  // namespace Debug

}  // namespace eng
