#include "scenes/EndScreenBanner.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdFlags.h"
#include "game/ads/LargeBannerSpot.h"

namespace scenes {

namespace {

// Reference pixels from the panel's centre, y up.
constexpr float kTopBarReach = 196;        // the top bar and a margin, from the safe top
constexpr float kBottomMargin = 24;        // above the safe bottom (a home bar)
constexpr float kBannerTop = 960 - kLargeBannerTop;
constexpr float kBannerBottom = 960 - kLargeBannerBottom;  // negative: under the middle
constexpr float kGap = 20;
constexpr float kFullCard = 364;     // the title, the completion line and the coins
constexpr float kCompactCard = 150;  // the title and the line alone, still readable
constexpr float kNextHeight = 170;
constexpr float kRewardHeight = 110;
constexpr float kPlainCardHeight = 1100;  // the card of the plain layout, Next inside it
constexpr float kPlainCardY = 40;
// Short of room, the plain card leaves the mascot out: the words and Next, raised by this.
constexpr float kWordsCardHeight = 760;
constexpr float kWordsRaise = 140;

eng::RectTransform* Rect(eng::Object* o) { return o ? o->GetComponent<eng::RectTransform>() : nullptr; }

void Place(eng::Object* o, eng::Vec2 pos) {
  if (auto* rt = Rect(o)) rt->SetAnchoredPosition(pos);
}

// Moves a card's child onto the panel, keeping its size, at `pos`.
void Lift(eng::Object& panel, eng::Object* child, eng::Vec2 pos) {
  if (!child) return;
  child->transform().SetParent(&panel.transform(), false);
  Place(child, pos);
}

// The strips a notch and a home bar take at the top and bottom of the screen.
struct Insets {
  float top = 0, bottom = 0;
};
Insets SafeInsets() {
  auto* e = eng::Engine::Current();
  if (!e) return {};
  const auto& p = e->platform();
  const float top = static_cast<float>(p.screenHeight) - (p.safeArea.height + p.safeArea.y);
  return {std::clamp(top, 0.0f, 600.0f), std::clamp(p.safeArea.y, 0.0f, 600.0f)};
}

// The plain layout (card with Next inside, the mascot on it) fitted between the top bar and
// the safe bottom: shrunk as a whole where the screen is short of room, so nothing is cut.
void FitPlainCard(eng::Object& panel, Insets in) {
  auto* card = panel.FindChild("Card");
  if (!card) return;
  const float top = 960 - in.top - kTopBarReach;
  const float bottom = -960 + in.bottom + kBottomMargin;
  const float room = top - bottom;
  const float plainTop = kPlainCardY + kPlainCardHeight / 2, plainBottom = kPlainCardY - kPlainCardHeight / 2;
  if (plainTop <= top && plainBottom >= bottom) return;
  float height = kPlainCardHeight;
  if (room < kPlainCardHeight) {
    if (auto* mascot = card->FindChild("Mascot")) mascot->SetActive(false);
    for (const char* name : {"Title", "CompletedText", "Reward", "NextBtn"})
      if (auto* rt = Rect(card->FindChild(name))) rt->SetAnchoredPosition(rt->anchoredPosition() + eng::Vec2{0, kWordsRaise});
    height = kWordsCardHeight;
    if (auto* rt = Rect(card)) rt->sizeDelta = {rt->sizeDelta.x, height};
  }
  const float scale = std::min(1.0f, room / height);
  card->transform().SetLocalScale({scale, scale, 1});
  Place(card, {0, (top + bottom) / 2});
}

}  // namespace

void MakeRoomForLargeBanner(eng::Object& panel) {
  const Insets in = SafeInsets();
  if (ad_flags::NoAds()) {
    FitPlainCard(panel, in);
    return;
  }
  auto* card = panel.FindChild("Card");
  auto* cardRect = Rect(card);
  if (!cardRect) return;
  const float top = 960 - in.top - kTopBarReach;
  const float bottom = -960 + in.bottom + kBottomMargin;
  const float height = top - (kBannerTop + kGap);
  const float under = kBannerBottom - kGap - bottom;  // room between the banner and the safe bottom
  const bool full = height >= kFullCard && under >= kNextHeight;
  const bool compact = !full && height >= kCompactCard && under >= kRewardHeight + kGap + kNextHeight;
  if (!full && !compact) {
    // No room for the card above the banner and Next below it: this end screen keeps the
    // plain layout inside the safe area and shows no large banner.
    FitPlainCard(panel, in);
    return;
  }
  cardRect->sizeDelta = {900, height};
  cardRect->SetAnchoredPosition({0, (top + kBannerTop + kGap) / 2});
  // The card holds the words; the mascot waits behind the banner, Next sits under it.
  Lift(panel, card->FindChild("Mascot"), {0, 0});
  auto* title = card->FindChild("Title");
  if (auto* text = title ? title->GetComponent<eng::Text>() : nullptr) text->fontSize = 92;
  const float underBanner = kBannerBottom - kGap;
  if (full) {
    Lift(panel, card->FindChild("NextBtn"), {0, std::max(underBanner - 105 - kNextHeight / 2 + 85, bottom + kNextHeight / 2)});
    Place(title, {0, 105});
    Place(card->FindChild("CompletedText"), {0, 0});
    Place(card->FindChild("Reward"), {0, -110});
  } else {
    // Under a notch the card keeps the two lines (they shrink to fit) and the coins go
    // under the banner, above Next.
    Lift(panel, card->FindChild("Reward"), {0, underBanner - kRewardHeight / 2});
    Lift(panel, card->FindChild("NextBtn"), {0, underBanner - kRewardHeight - kGap - kNextHeight / 2});
    if (auto* rt = Rect(title)) rt->sizeDelta = {820, height * 0.5f};
    Place(title, {0, height * 0.22f});
    if (auto* rt = Rect(card->FindChild("CompletedText"))) rt->sizeDelta = {820, height * 0.38f};
    Place(card->FindChild("CompletedText"), {0, -height * 0.25f});
  }
  panel.AddComponent<LargeBannerSpot>();
}

}  // namespace scenes
