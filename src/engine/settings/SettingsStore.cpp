#include "engine/settings/SettingsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <limits>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// JSON has no NaN or infinity (they would be written as null and spoil the whole file on
// the next load), so those three are written as text.
json FloatToJson(float f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  return f;
}

bool FloatFromJson(const json& j, float& out) {
  if (j.is_number()) {
    out = j.get<float>();
    return true;
  }
  if (!j.is_string()) return false;
  const auto& t = j.get_ref<const std::string&>();
  if (t == "nan") out = std::numeric_limits<float>::quiet_NaN();
  else if (t == "inf") out = std::numeric_limits<float>::infinity();
  else if (t == "-inf") out = -std::numeric_limits<float>::infinity();
  else return false;
  return true;
}

// File layout: {"version":1,"values":{"key":{"int":5}}, ...}; the type is kept with the value
// so a float 1.0 never comes back as an int.
json ToJson(const std::map<std::string, SettingsStore::Value>& values) {
  json v = json::object();
  for (auto& [k, val] : values) {
    if (auto* i = std::get_if<int>(&val)) v[k] = {{"int", *i}};
    else if (auto* f = std::get_if<float>(&val)) v[k] = {{"float", FloatToJson(*f)}};
    else v[k] = {{"string", std::get<std::string>(val)}};
  }
  return {{"version", 1}, {"values", v}};
}

bool FromJson(const json& doc, std::map<std::string, SettingsStore::Value>& out) {
  if (!doc.is_object() || !doc.contains("values") || !doc["values"].is_object()) return false;
  for (auto& [k, entry] : doc["values"].items()) {
    if (!entry.is_object() || entry.size() != 1) return false;
    if (entry.contains("int") && entry["int"].is_number_integer()) out[k] = entry["int"].get<int>();
    else if (float f = 0; entry.contains("float") && FloatFromJson(entry["float"], f)) out[k] = f;
    else if (entry.contains("string") && entry["string"].is_string()) out[k] = entry["string"].get<std::string>();
    else return false;
  }
  return true;
}

bool WriteAll(int fd, const std::string& data) {
  size_t off = 0;
  while (off < data.size()) {
    ssize_t n = ::write(fd, data.data() + off, data.size() - off);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    off += static_cast<size_t>(n);
  }
  return true;
}

bool FsyncDir(const fs::path& dir) {
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

SettingsStore::SettingsStore(fs::path file, Logger* log) : file_(std::move(file)), log_(log) { Load(); }

SettingsStore::~SettingsStore() { Flush(); }

void SettingsStore::Load() {
  values_.clear();
  dirty_ = false;
  if (file_.empty()) return;
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;
  std::ifstream in(file_, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  std::map<std::string, Value> loaded;
  bool ok = false;
  try {
    ok = FromJson(json::parse(buf.str()), loaded);
  } catch (const std::exception&) {
    ok = false;
  }
  if (ok) {
    values_ = std::move(loaded);
    return;
  }
  // Keep the unreadable file for a person to look at, and start from defaults.
  fs::path aside;
  for (int n = 1;; ++n) {
    aside = file_;
    aside += ".corrupt-" + std::to_string(n);
    if (!fs::exists(aside, ec)) break;
  }
  fs::rename(file_, aside, ec);
  if (log_)
    log_->Error("settings file " + file_.filename().string() + " does not parse; kept as " +
                aside.filename().string() + ", starting from defaults");
}

void SettingsStore::Reload() { Load(); }

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  auto* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  auto* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

void SettingsStore::Set(const std::string& key, Value v) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == v) return;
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
  if (values_.empty() && !file_.empty() && !fs::exists(file_)) return;
  values_.clear();
  dirty_ = true;
}

bool SettingsStore::Flush() {
  if (!dirty_) return true;
  if (file_.empty()) {
    dirty_ = false;
    return true;
  }
  auto fail = [&](const std::string& why) {
    if (!reportedUnwritable_ && log_)
      log_->Error("settings cannot be saved to " + file_.parent_path().filename().string() + ": " + why +
                  "; going on in memory");
    reportedUnwritable_ = true;
    return false;
  };
  std::error_code ec;
  fs::path dir = file_.parent_path();
  if (!dir.empty()) fs::create_directories(dir, ec);
  fs::path tmp = file_;
  tmp += ".tmp";
  // Bytes that are not UTF-8 are written as U+FFFD instead of failing the whole save.
  std::string data = ToJson(values_).dump(1, ' ', false, json::error_handler_t::replace);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(std::strerror(errno));
  bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) {
    ::unlink(tmp.c_str());
    return fail(std::strerror(errno));
  }
  if (::rename(tmp.c_str(), file_.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return fail(std::strerror(errno));
  }
  FsyncDir(dir);
  dirty_ = false;
  reportedUnwritable_ = false;
  return true;
}

}  // namespace eng
