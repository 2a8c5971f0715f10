// The level-texts table: any bytes are refused with a line number or read into blocks that
// each hold a question and a hint within the limits, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzRequire.h"
#include "scenes/LevelTextsFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const auto table = scenes::ParseLevelTexts(text);
    fuzz::Require(table.size() <= scenes::kMaxLevelTextBlocks);
    for (const auto& [name, texts] : table) {
      fuzz::Require(!name.empty() && !texts.question.empty() && !texts.hint.empty());
      fuzz::Require(texts.question.size() <= scenes::kMaxLevelTextLength &&
                    texts.hint.size() <= scenes::kMaxLevelTextLength);
    }
  } catch (const scenes::LevelTextsError& e) {
    fuzz::Require(e.line >= 1);
  }
  return 0;
}
