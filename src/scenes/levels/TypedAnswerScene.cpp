#include "scenes/levels/TypedAnswerScene.h"

#include <vector>

#include "engine/input/RawInput.h"
#include "game/levels/AnswerChecker.h"
#include "game/levels/KeyboardController.h"
#include "game/levels/NumKeyBoard.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/AnswerChoiceScene.h"
#include "scenes/levels/TypingKeys.h"

namespace scenes::typed_answer {

namespace {

constexpr const char* kKeyRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr float kKeyGap = 104;              // reference pixels between key centres
constexpr eng::Vec2 kKeySize{94, 116};
constexpr float kKeyRowGap = 130;
// The rows stay above the HUD's hint bar, which takes the presses below about -600.
constexpr float kKeyboardTopY = -110;
constexpr float kSlotY = 110;
constexpr float kPiecesY = 2.2f;            // world units
constexpr eng::Color kTypedColor = art::kInk;
constexpr eng::Color kAcceptedColor = art::kGreen;
// Coins for one revealed letter (the hint costs 50, a solved level pays 5).
constexpr int kRevealPrice = 10;

// A key takes presses up to its neighbours' edges (`pitch`): no gap between keys is dead.
eng::Button& KeyButton(eng::Object& ui, char key, eng::Vec2 pos, eng::Vec2 size = kKeySize,
                       eng::Vec2 pitch = {kKeyGap, kKeyRowGap}) {
  auto& b = art::MakeButton(ui, std::string("Key_") + key, size, pos, art::kBlue, std::string(1, key), {}, art::kCenter, 60);
  art::TouchAreaAtLeast(b.object(), pitch);
  return b;
}

}  // namespace

void BuildWordLevel(eng::Engine& engine, const WordRiddle& riddle) {
  auto hud = BuildHud(engine);
  auto& ui = *hud.levelUi;

  auto& left = art::EmojiSprite(engine, "LeftPiece", riddle.leftPiece, {-1.45f, kPiecesY, 0}, 1.5f, 10);
  // The plus rides on the left piece, so it goes with the pieces when they merge.
  auto& plus = art::EmojiSprite(engine, "Plus", "➕", {0, kPiecesY, 0}, 0.8f, 10);
  plus.object().transform().SetParent(&left.object().transform());
  auto& right = art::EmojiSprite(engine, "RightPiece", riddle.rightPiece, {1.45f, kPiecesY, 0}, 1.5f, 10);
  auto& solution = art::EmojiSprite(engine, "Solution", riddle.solution, {0, kPiecesY, 0}, 1.7f, 12);
  solution.object().SetActive(false);
  auto& sparkle = art::EmojiSprite(engine, "Sparkle", "✨", {0.9f, kPiecesY + 0.8f, 0}, 0.9f, 13);
  sparkle.object().SetActive(false);

  auto& checker = hud.Script<AnswerChecker>();
  auto& keyboard = engine.CreateObject("Keyboard").AddComponent<KeyboardController>();
  checker.correctAnswer = riddle.answer;
  checker.keyboard = &keyboard;
  checker.finalObj = &solution.object();
  checker.margeObj = {&left.object(), &right.object()};
  checker.margeParti = &sparkle.object();
  // The tick takes the HUD's place, over the question: the solution stays in full view.
  auto* verdict = hud.correct;
  verdict->correctImage->sprite = verdict->correct;
  checker.correctImg = &verdict->correctImage->object();

  // One slot per letter, on a row that shakes when a full word is not the answer.
  auto& slotRow = art::UiNode(ui, "SlotRow", {1080, 140}, {0, kSlotY});
  const float slotGap = std::min(120.0f, 1000.0f / static_cast<float>(riddle.answer.size()));
  float x = -slotGap * static_cast<float>(riddle.answer.size() - 1) * 0.5f;
  for (size_t i = 0; i < riddle.answer.size(); ++i, x += slotGap) {
    auto& slot = art::Panel(slotRow, "Slot" + std::to_string(i + 1),
                            {.size = {slotGap - 14, 130}, .pos = {x, 0}, .fill = art::kCard, .radius = 18,
                             .outline = art::kCardEdge, .outlineWidth = 6, .takesTouches = false});
    art::Panel(slot, "Underline", {.size = {slotGap - 40, 8}, .pos = {0, -48}, .fill = art::kInkSoft, .radius = 4,
                                   .takesTouches = false});
    keyboard.characterTexts.emplace_back(
        &art::Label(slot, "Letter", {.text = "", .fontSize = 84, .size = {slotGap - 20, 120}, .pos = {0, 4},
                                     .bold = true}));
  }
  keyboard.textColor = kTypedColor;
  keyboard.correctAnsColor = kAcceptedColor;
  keyboard.answerChecker = &checker;
  keyboard.keyTapSound = hud.Clip("tap");
  keyboard.finalObjSound = hud.Clip("ding");
  keyboard.slotRow = &slotRow;
  keyboard.wrongWordSound = hud.Clip("huh");

  eng::Handle<KeyboardController> keys = &keyboard;
  auto& typing = keyboard.object().AddComponent<TypingKeys>();
  for (int row = 0; row < 3; ++row) {
    const std::string letters = kKeyRows[row];
    float kx = -kKeyGap * static_cast<float>(letters.size() - 1) * 0.5f;
    for (char letter : letters) {
      auto& key = KeyButton(ui, letter, {kx, kKeyboardTopY - kKeyRowGap * static_cast<float>(row)});
      const std::string typed(1, letter);
      key.onClick.AddListener([keys, typed] {
        if (keys) keys->TypeCharacter(typed);
      });
      typing.Bind(letter, key);
      kx += kKeyGap;
    }
  }
  // Clear and backspace sit at the two ends of the last row, where a phone keyboard has them.
  const float editY = kKeyboardTopY - 2 * kKeyRowGap;
  auto& back = art::MakeButton(ui, "BackspaceBtn", {160, kKeySize.y}, {445, editY}, art::kOrange, "⌫", {},
                               art::kCenter, 60);
  auto& clear =
      art::MakeButton(ui, "ClearBtn", {160, kKeySize.y}, {-445, editY}, art::kRed, "Clear", {}, art::kCenter, 40);
  back.onClick.AddListener(keyboard, &KeyboardController::Backspace);
  clear.onClick.AddListener(keyboard, &KeyboardController::ClearAll);
  typing.Bind(eng::RawInput::kBackspace, back);
  // A stuck player can buy one right letter at a time, under the keyboard. A letter costs a
  // fifth of the hint: one is a cheap nudge, the whole word dearer than the hint's clue.
  keyboard.revealPrice = kRevealPrice;
  auto& reveal = art::MakeButton(ui, "RevealBtn", {640, 100}, {0, editY - kKeyRowGap}, art::kGreen,
                                 keyboard.RevealOffer(), {}, art::kCenter, 40);
  reveal.onClick.AddListener(keyboard, &KeyboardController::BuyNextCorrectCharacter);
  if (auto* label = reveal.object().FindChild("Label")) keyboard.revealNote = label->GetComponent<eng::Text>();
  // The edit buttons fade in with the first letter; they stay pressable while faded.
  for (auto* button : {&back, &clear}) {
    if (auto* face = button->object().GetComponent<eng::Image>()) face->color.a = 0;
    keyboard.back_Reset_Btn.emplace_back(button);
  }
}

// "CAT" gives taps on Key_C, Key_A and Key_T. No submit step follows, since the word level has no
// submit button.
SolveScript TypeWord(const std::string& answer) {
  SolveScript steps;
  for (char c : answer) steps.push_back(SolveStep::TapOn(std::string("Key_") + c));
  return steps;
}

eng::Object& BuildCodeLevel(eng::Engine& engine, const CodeRiddle& riddle) {
  auto hud = BuildHud(engine);
  auto& ui = *hud.levelUi;
  auto& script = hud.Script<NumKeyBoard>();
  script.correctAnswer = riddle.code;
  script.ansChecker = hud.correct;
  script.tapSound = hud.Clip("tap");
  script.wrongSound = hud.Clip("wrong");

  auto& picture = engine.CreateObject("CodePicture", &ui);
  auto& display = art::Panel(ui, "Display", {.size = {520, 160}, .pos = {0, 10}, .fill = art::kInk, .radius = 30,
                                             .takesTouches = false});
  script.displayText = &art::Label(display, "DisplayText", {.text = "", .fontSize = 110, .size = {480, 150},
                                                            .pos = {0, 0}, .color = art::kCard, .bold = true});
  answer_scene::HudVerdictGrowsBack(*hud.correct->correctImage);

  eng::Handle<NumKeyBoard> level = &script;
  auto& typing = script.object().AddComponent<TypingKeys>();
  typing.followsKeyboardLock = false;
  constexpr const char* kPad[] = {"123", "456", "789"};
  constexpr eng::Vec2 kPadKey{180, 110};
  // The last row stays above the HUD's hint bar.
  constexpr float kPadTopY = -135, kPadRowGap = 128;  // a finger's height a row
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const char digit = kPad[row][col];
      auto& key = KeyButton(ui, digit, {(static_cast<float>(col) - 1) * 200, kPadTopY - kPadRowGap * static_cast<float>(row)},
                            kPadKey, {200, kPadRowGap});
      const std::string typed(1, digit);
      key.onClick.AddListener([level, typed] {
        if (level) level->AddNumber(typed);
      });
      typing.Bind(digit, key);
    }
  const float lastRow = kPadTopY - 3 * kPadRowGap;
  auto& clear = art::MakeButton(ui, "ClearBtn", kPadKey, {-200, lastRow}, art::kRed, "C", {}, art::kCenter, 64);
  auto& zero = KeyButton(ui, '0', {0, lastRow}, kPadKey, {200, kPadRowGap});
  zero.onClick.AddListener([level] {
    if (level) level->AddNumber("0");
  });
  auto& submit = art::MakeButton(ui, "SubmitBtn", kPadKey, {200, lastRow}, art::kGreen, "OK", {}, art::kCenter, 64);
  for (auto* edge : {&clear, &submit}) art::TouchAreaAtLeast(edge->object(), {200, kPadRowGap});
  clear.onClick.AddListener(script, &NumKeyBoard::ClearAll);
  submit.onClick.AddListener(script, &NumKeyBoard::CheckAnswer);
  typing.Bind('0', zero);
  // The desktop's Backspace takes one digit back; it has no key of its own on the pad (C
  // clears the whole code), so it presses a key that is not drawn.
  auto& backspace = art::UiNode(ui, "BackspaceKey", {1, 1}, {0, lastRow}).AddComponent<eng::Button>();
  backspace.onClick.AddListener(script, &NumKeyBoard::DeleteLast);
  typing.Bind(eng::RawInput::kBackspace, backspace);
  typing.Bind(eng::RawInput::kEnter, submit);
  return picture;
}

// "407" gives taps on Key_4, Key_0 and Key_7, then on SubmitBtn, because a code is checked when OK
// is pressed.
SolveScript TypeCode(const std::string& code) {
  SolveScript steps;
  for (char c : code) steps.push_back(SolveStep::TapOn(std::string("Key_") + c));
  steps.push_back(SolveStep::TapOn("SubmitBtn"));
  return steps;
}

// The builder captures the riddle by value, so it can run after the caller's riddle is gone; the
// solve script is worked out at once.
SceneEntry WordLevel(const WordRiddle& riddle) {
  return {.build = [riddle](eng::Engine& engine) { BuildWordLevel(engine, riddle); }, .solve = TypeWord(riddle.answer)};
}

// An empty `picture` is allowed: it is tested before the call, since calling an empty
// std::function throws.
SceneEntry CodeLevel(const CodeRiddle& riddle, std::function<void(eng::Object&)> picture) {
  return {.build = [riddle, picture = std::move(picture)](eng::Engine& engine) {
            auto& card = BuildCodeLevel(engine, riddle);
            if (picture) picture(card);
          },
          .solve = TypeCode(riddle.code)};
}

}  // namespace scenes::typed_answer
