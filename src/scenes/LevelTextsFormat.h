#pragma once
// The format of the level list (levels/LevelList.txt): blocks headed "[LevelName]" at the
// start of a line, each with one "question = ..." and one "hint = ..." line; blank lines and
// lines starting with '#' are passed over. Every text is one line of its own.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace scenes {

struct LevelText {
  std::string question;
  std::string hint;
};

using LevelTextTable = std::map<std::string, LevelText, std::less<>>;

// What is wrong with a text table, and on which line.
struct LevelTextsError : std::runtime_error {
  LevelTextsError(size_t line, const std::string& what);
  size_t line;
};

inline constexpr size_t kMaxLevelTextLength = 1000;  // bytes of one question or hint
inline constexpr size_t kMaxLevelTextBlocks = 1000;

// Reads a whole table; throws LevelTextsError at the first fault.
LevelTextTable ParseLevelTexts(std::string_view text);

}  // namespace scenes
