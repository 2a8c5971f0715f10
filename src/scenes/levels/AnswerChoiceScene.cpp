/*
 * Builds and places the pieces of a riddle screen: the question card, the answer column, the
 * verdict picture and the counter row. Nothing here connects a button to the level; the header's
 * templates do that with the buttons returned. They pair buttons with answers by index, so the
 * column has to keep the order of the answer list. SetUpOwnVerdict fills in the script's verdict
 * fields, while RestoringHudVerdict changes a verdict that the HUD has already built.
 */
#include "scenes/levels/AnswerChoiceScene.h"

#include "engine/ui/RectTransform.h"
#include "game/framework/CorrectImage.h"
#include "game/kit/tween/TweenScale.h"

namespace scenes::answer_scene {

namespace {
// Each call adds another TweenScale, so a picture needs to pass through here only once;
// RestoringHudVerdict already includes this step.
void GrowBackWhenShown(eng::Object& picture) {
  auto& grow = picture.AddComponent<TweenScale>();
  grow.scaleTo = {1, 1, 1};
  grow.scaleTime = 0.2f;
  grow.easeType = eng::Ease::OutBack;
}
}  // namespace

eng::Object& PictureCard(eng::Object& parent, const std::string& name, const std::vector<std::string>& glyphs,
                         float glyphSize, eng::Vec2 pos, eng::Vec2 size, const std::string& line) {
  auto& card = art::Panel(parent, name,
                          {.size = size,
                           .pos = pos,
                           .fill = art::kCard,
                           .radius = 40,
                           .outline = art::kCardEdge,
                           .outlineWidth = 6,
                           .takesTouches = false});
  // The line takes the lower part of the card, so the pictures move up to make room: by 46.2 on a
  // card 330 high.
  const float pictureY = line.empty() ? 0 : size.y * 0.14f;
  const float gap = glyphSize * 1.15f;
  // Centres the row on the card: three glyphs of size 150 stand 172.5 apart and start at -172.5,
  // which puts the middle one at 0.
  float x = -gap * static_cast<float>(glyphs.size() - 1) * 0.5f;
  for (auto& glyph : glyphs) {
    art::EmojiImage(card, "Picture", glyph, glyphSize, {x, pictureY});
    x += gap;
  }
  if (!line.empty())
    art::Label(card, "Line",
               {.text = line,
                .fontSize = 52,
                .size = {size.x - 60, size.y * 0.34f},
                .pos = {0, -size.y * 0.3f},
                .bold = true});
  return card;
}

eng::Button& AnswerButton(eng::Object& parent, const std::string& name, const std::string& text, eng::Vec2 pos,
                          eng::Vec2 size) {
  return art::MakeButton(parent, name, size, pos, kDefaultColor, text, {}, art::kCenter, 60);
}

eng::Image& OwnVerdict(eng::Object& parent, eng::Vec2 pos, float size) {
  auto& image = art::EmojiImage(parent, "AnswerVerdict", "✅", size, pos);
  GrowBackWhenShown(image.object());
  image.object().SetActive(false);
  return image;
}

std::vector<eng::SpriteRef> VerdictSprites(float size) {
  return {eng::Sprite::MakeEmoji("❌", size, "cross"), eng::Sprite::MakeEmoji("✅", size, "tick")};
}

void SetUpOwnVerdict(AnswerChoiceFields& script, eng::Object& ui, eng::Object& question, eng::Vec2 verdictPos,
                     float size) {
  // The picture and both sprites get the same `size`, so the verdict stays equally large whichever
  // sprite is shown.
  script.ansChecker = &OwnVerdict(ui, verdictPos, size);
  script.ansCheck = VerdictSprites(size);
  script.wrongColor = kWrongColor;
  script.rightColor = kRightColor;
  // The same colour AnswerButton paints a new button with, so an answer set back to it looks
  // untouched.
  script.defaultColor = kDefaultColor;
  script.question = &question;
}

void RestoringHudVerdict(eng::Object& verdictHolder, eng::Image& picture, eng::Vec2 pos) {
  // Off the question card to the level's own place, with the full-size verdict.
  if (auto* rect = verdictHolder.GetComponent<eng::RectTransform>()) {
    // With anchors and pivot all in the middle, `pos` is measured from the parent's centre to the
    // holder's own centre.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = {400, 400};
    rect->SetAnchoredPosition(pos);
  }
  if (auto* verdict = verdictHolder.GetComponent<CorrectImage>(); verdict && verdict->correct) {
    constexpr float kOwnPlaceSize = 360;
    if (verdict->correct->nativeSize.x != kOwnPlaceSize) {
      // Has to be read before `correct` is replaced: the test compares sprite identity, so
      // afterwards the old sprite would match neither new one and a shown tick would turn into a
      // cross.
      const bool tick = picture.sprite == verdict->correct;
      verdict->correct = eng::Sprite::MakeEmoji("✅", kOwnPlaceSize, "tick");
      verdict->wrong = eng::Sprite::MakeEmoji("❌", kOwnPlaceSize, "cross");
      picture.sprite = tick ? verdict->correct : verdict->wrong;
      picture.SetNativeSize();
    }
  }
  HudVerdictGrowsBack(picture);
}

void HudVerdictGrowsBack(eng::Image& picture) { GrowBackWhenShown(picture.object()); }

std::vector<eng::Button*> AnswerColumn(eng::Object& parent, const std::vector<Answer>& answers, float topY, bool hidden,
                                       const std::string& prefix) {
  std::vector<eng::Button*> buttons;
  for (size_t i = 0; i < answers.size(); ++i) {
    // Names count from 1, as HudVerdictLevel's solve script expects when it taps "Ans1" and so on.
    // With topY -20 the rows lie at -20, -185 and -350, which leaves 25 between buttons 140 high.
    auto& b = AnswerButton(parent, prefix + std::to_string(i + 1), answers[i].text,
                           {0, AnswerRowY(topY, static_cast<int>(i))});
    if (hidden) b.object().SetActive(false);
    buttons.push_back(&b);
  }
  return buttons;
}

Counter CounterRow(eng::Object& parent, float y, const std::string& shown) {
  Counter c;
  // The buttons reach from 200 to 400 on either side and the box to 150, leaving gaps of 50.
  c.minus = &art::MakeButton(parent, "MinusBtn", {200, 200}, {-300, y}, art::kOrange, "−", {}, art::kCenter, 110);
  c.plus = &art::MakeButton(parent, "PlusBtn", {200, 200}, {300, y}, art::kOrange, "+", {}, art::kCenter, 110);
  auto& box = art::Panel(parent, "NumberBox",
                         {.size = {300, 200},
                          .pos = {0, y},
                          .fill = art::kCard,
                          .radius = 36,
                          .outline = art::kCardEdge,
                          .outlineWidth = 6,
                          .takesTouches = false});
  // A child of the box, so its position is relative to the box and not to `y`.
  c.number =
      &art::Label(box, "Number", {.text = shown, .fontSize = 120, .size = {280, 180}, .pos = {0, 0}, .bold = true});
  c.submit =
      &art::MakeButton(parent, "SubmitBtn", {600, 150}, {0, y - 220}, art::kGreen, "Submit", {}, art::kCenter, 64);
  return c;
}

}  // namespace scenes::answer_scene
