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

// A steel safe with its dial and handle (no emoji draws one; a padlock is not a safe).
void Safe(eng::Object& picture) {
  constexpr eng::Color kSteel{0.55f, 0.58f, 0.63f, 1}, kEdge{0.25f, 0.27f, 0.31f, 1};
  auto& safe = art::Panel(picture, "Safe", {.size = {190, 200}, .pos = {-395, 340}, .fill = kSteel, .radius = 18,
                                            .outline = kEdge, .outlineWidth = 8, .takesTouches = false});
  art::Panel(safe, "Door", {.size = {150, 160}, .pos = {0, 0}, .fill = {0.62f, 0.65f, 0.7f, 1}, .radius = 10,
                            .outline = kEdge, .outlineWidth = 4, .takesTouches = false});
  art::Panel(safe, "Dial", {.size = {70, 70}, .pos = {-12, 0}, .fill = {0.85f, 0.86f, 0.88f, 1}, .radius = 35,
                            .outline = kEdge, .outlineWidth = 6, .takesTouches = false});
  art::Panel(safe, "Handle", {.size = {14, 60}, .pos = {50, 0}, .fill = kEdge, .radius = 7, .takesTouches = false});
  for (float x : {-60.0f, 60.0f})
    art::Panel(safe, "Foot", {.size = {30, 16}, .pos = {x, -106}, .fill = kEdge, .radius = 4, .takesTouches = false});
}

// The safe, and the note beside it: one line per digit.
void SafeAndNote(eng::Object& picture) {
  Safe(picture);
  auto& note = art::Panel(picture, "Note", {.size = {640, 450}, .pos = {100, 340}, .fill = {1, 0.95f, 0.62f, 1},
                                            .radius = 18, .outline = art::kCardEdge, .outlineWidth = 4,
                                            .takesTouches = false});
  float y = 160;
  for (size_t i = 0; i < std::size(kLines); ++i, y -= 105) {
    art::Label(note, "Digit" + std::to_string(i + 1), {.text = std::to_string(i + 1) + ".", .fontSize = 60,
                                                       .size = {80, 100}, .pos = {-250, y}, .bold = true});
    art::EmojiImage(note, "Picture" + std::to_string(i + 1), kLines[i].glyph, 90, {-150, y});
    art::Label(note, "Count" + std::to_string(i + 1),
               {.text = std::string("how many ") + kLines[i].text + "?", .fontSize = 42, .size = {400, 100},
                .pos = {100, y}, .align = eng::TextAlign::MiddleLeft});
  }
}

}  // namespace

SceneEntry Level16_SafeCodeEntry() { return typed_answer::CodeLevel({.code = "8243"}, SafeAndNote); }

}  // namespace scenes
