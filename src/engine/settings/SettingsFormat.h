#pragma once
// The settings file's format, apart from any file: {"version":1,"values":{"key":{"int":5}}}.
// The type is kept with each value so a float 1.0 never comes back as an int. The parser
// takes bytes from disk, which may hold anything, and says what it had to repair.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using SettingsValue = std::variant<int, float, std::string>;
using SettingsValues = std::map<std::string, SettingsValue>;

inline constexpr int kSettingsVersion = 1;

struct ParsedSettings {
  enum class Outcome {
    Ok,       // values holds the file's values (repairs says what was mended)
    Invalid,  // not a settings file of any version (error says why)
    Newer,    // a settings file of a later version than this game writes: not ours to read or overwrite
  };
  Outcome outcome = Outcome::Invalid;
  SettingsValues values;
  std::vector<std::string> repairs;
  std::string error;
  long long version = 0;
};

// Never throws. Bytes that are not UTF-8 become U+FFFD, bytes after the document are ignored,
// integers outside 32 bits are clamped, an integer slot holding a finite float is cut to a whole
// number (each noted in repairs); anything else out of shape makes the file Invalid.
ParsedSettings ParseSettings(std::string_view bytes);

// The file text for `values` (text that is not UTF-8 is written as U+FFFD).
std::string SerializeSettings(const SettingsValues& values);

// Equal values, where NaN equals NaN (a stored NaN must read back as the same value).
bool SameSettingsValue(const SettingsValue& a, const SettingsValue& b);

}  // namespace eng
