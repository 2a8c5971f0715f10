#include "scenes/EndScreenBanner.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdFlags.h"
#include "game/ads/LargeBannerSpot.h"

namespace scenes {

namespace {

// Reference pixels from the panel's centre, y up.
constexpr float kCardTop = 960 - 196;      // just under the top bar
constexpr float kCardBottom = 960 - 560;   // just over the banner
constexpr float kNextCentre = -(kLargeBannerBottom + 125 - 960);
constexpr float kFullCard = 364;  // the title, the completion line and the coins
constexpr float kRewardUnderBanner = -(kLargeBannerBottom + 20 + 55 - 960);
constexpr float kNextUnderReward = -(kLargeBannerBottom + 20 + 110 + 20 + 85 - 960);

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

// The strip a notch takes at the top of the screen, which the top bar moves down by.
float TopInset() {
  auto* e = eng::Engine::Current();
  if (!e) return 0;
  const auto& p = e->platform();
  return std::clamp(static_cast<float>(p.screenHeight) - (p.safeArea.height + p.safeArea.y), 0.0f, 300.0f);
}

}  // namespace

void MakeRoomForLargeBanner(eng::Object& panel) {
  if (ad_flags::NoAds()) return;
  auto* card = panel.FindChild("Card");
  auto* cardRect = Rect(card);
  if (!cardRect) return;
  const float top = kCardTop - TopInset();
  const float height = top - kCardBottom;
  cardRect->sizeDelta = {900, height};
  cardRect->SetAnchoredPosition({0, (top + kCardBottom) / 2});
  // The card holds the words; the mascot waits behind the banner, Next sits under it.
  Lift(panel, card->FindChild("Mascot"), {0, 0});
  auto* title = card->FindChild("Title");
  if (auto* text = title ? title->GetComponent<eng::Text>() : nullptr) text->fontSize = 92;
  if (height >= kFullCard) {
    Lift(panel, card->FindChild("NextBtn"), {0, kNextCentre});
    Place(title, {0, 105});
    Place(card->FindChild("CompletedText"), {0, 0});
    Place(card->FindChild("Reward"), {0, -110});
  } else {
    // Under a notch the card keeps the two lines (they shrink to fit) and the coins go
    // under the banner, above Next.
    Lift(panel, card->FindChild("Reward"), {0, kRewardUnderBanner});
    Lift(panel, card->FindChild("NextBtn"), {0, kNextUnderReward});
    if (auto* rt = Rect(title)) rt->sizeDelta = {820, height * 0.5f};
    Place(title, {0, height * 0.22f});
    if (auto* rt = Rect(card->FindChild("CompletedText"))) rt->sizeDelta = {820, height * 0.38f};
    Place(card->FindChild("CompletedText"), {0, -height * 0.25f});
  }
  panel.AddComponent<LargeBannerSpot>();
}

}  // namespace scenes
