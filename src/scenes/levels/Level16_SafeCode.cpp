// A code riddle on the number kit: each picture gives one digit of the safe's code.
#include "scenes/LevelScene.h"
#include "scenes/levels/TypedAnswerScene.h"

namespace scenes {

namespace {

struct Line {
  const char* glyph;
  const char* text;
};
constexpr Line kLines[] = {{"🕷️", "legs"}, {"🚲", "wheels"}, {"🐕", "legs"}, {"🔺", "sides"}};

// The safe, and the note beside it: one line per digit.
void SafeAndNote(eng::Object& picture) {
  art::EmojiImage(picture, "Safe", "🔐", 170, {-380, 340});
  auto& note = art::Panel(picture, "Note", {.size = {620, 450}, .pos = {90, 340}, .fill = {1, 0.95f, 0.62f, 1},
                                            .radius = 18, .outline = art::kCardEdge, .outlineWidth = 4,
                                            .takesTouches = false});
  float y = 160;
  for (size_t i = 0; i < std::size(kLines); ++i, y -= 105) {
    art::Label(note, "Digit" + std::to_string(i + 1), {.text = std::to_string(i + 1) + ".", .fontSize = 60,
                                                       .size = {80, 100}, .pos = {-250, y}, .bold = true});
    art::EmojiImage(note, "Picture" + std::to_string(i + 1), kLines[i].glyph, 90, {-150, y});
    art::Label(note, "Count" + std::to_string(i + 1),
               {.text = std::string("how many ") + kLines[i].text + "?", .fontSize = 48, .size = {400, 100},
                .pos = {90, y}, .align = eng::TextAlign::MiddleLeft});
  }
}

}  // namespace

SceneEntry Level16_SafeCodeEntry() { return typed_answer::CodeLevel({.code = "8243"}, SafeAndNote); }

}  // namespace scenes
