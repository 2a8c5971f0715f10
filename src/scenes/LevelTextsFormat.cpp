/*
 * Parses the level list in one pass into a table sorted by level name. Read cuts the text into
 * lines, and Line either opens a block through Header or stores a text in the open one. A block
 * enters the table only when the next heading or the end of the text closes it. The first fault
 * throws, so a caller gets a complete table or none.
 */
#include "scenes/LevelTextsFormat.h"

#include <algorithm>
#include <cctype>

namespace scenes {

namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsLevelName(std::string_view s) {
  return !s.empty() && s.size() <= 100 &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

class Reader {
 public:
  LevelTextTable Read(std::string_view text) {
    while (!text.empty()) {
      // A last line without '\n' gives npos: substr then takes all that is left and the loop ends.
      const size_t end = text.find('\n');
      ++line_;
      Line(text.substr(0, end));
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    CloseBlock();
    return std::move(table_);
  }

 private:
  void Line(std::string_view raw) {
    const std::string_view s = Trim(raw);
    if (s.empty() || s.front() == '#') return;
    if (s.front() == '[') {
      // The build lists the levels from the lines that start with '[', so a name must too.
      if (raw.front() != '[') Fail("a level name starts its line");
      return Header(s);
    }
    // Only the first '=' splits, so "hint = 1 + 1 = 2" keeps "1 + 1 = 2" as its text.
    const size_t eq = s.find('=');
    if (eq == std::string_view::npos) Fail("expected [LevelName] or key = text");
    if (current_.empty()) Fail("a text before the first [LevelName]");
    const std::string_view key = Trim(s.substr(0, eq));
    const std::string_view value = Trim(s.substr(eq + 1));
    if (value.empty()) Fail("the " + std::string(key) + " is empty");
    if (value.size() > kMaxLevelTextLength) Fail("the " + std::string(key) + " is longer than 1000 bytes");
    std::string* field = key == "question" ? &text_.question : key == "hint" ? &text_.hint : nullptr;
    if (!field) Fail("unknown key '" + std::string(key) + "' (question or hint)");
    // Empty means not given yet, which holds because empty values are refused above.
    if (!field->empty()) Fail("a second " + std::string(key) + " for " + current_);
    *field = value;
  }

  void Header(std::string_view s) {
    if (s.back() != ']') Fail("a level name must be closed by ']'");
    const std::string_view name = s.substr(1, s.size() - 2);
    if (!IsLevelName(name)) Fail("a level name is letters, digits and '_'");
    // Closing first puts the previous block in the table, so two neighbouring blocks of one name
    // are caught too.
    CloseBlock();
    if (table_.count(name)) Fail("a second block for " + std::string(name));
    if (table_.size() >= kMaxLevelTextBlocks) Fail("more than 1000 levels");
    current_ = name;
    headerLine_ = line_;
  }

  void CloseBlock() {
    if (current_.empty()) return;
    if (text_.question.empty() || text_.hint.empty()) {
      // Reports the incomplete block at its heading, not at the later line where it was noticed.
      line_ = headerLine_;
      Fail(current_ + " needs both a question and a hint");
    }
    table_.emplace(std::move(current_), std::move(text_));
    // A moved-from string has no promised value, and an empty name is what marks that no block is
    // open.
    current_.clear();
    text_ = {};
  }

  [[noreturn]] void Fail(const std::string& what) const { throw LevelTextsError(line_, what); }

  LevelTextTable table_;
  std::string current_;
  LevelText text_;
  size_t line_ = 0;
  size_t headerLine_ = 0;
};

}  // namespace

LevelTextsError::LevelTextsError(size_t lineNumber, const std::string& what)
    : std::runtime_error("level list, line " + std::to_string(lineNumber) + ": " + what), line(lineNumber) {}

LevelTextTable ParseLevelTexts(std::string_view text) { return Reader{}.Read(text); }

}  // namespace scenes
