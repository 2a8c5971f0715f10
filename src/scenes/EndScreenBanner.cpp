#include "scenes/EndScreenBanner.h"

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

}  // namespace

void MakeRoomForLargeBanner(eng::Object& panel) {
  if (ad_flags::NoAds()) return;
  auto* card = panel.FindChild("Card");
  auto* cardRect = Rect(card);
  if (!cardRect) return;
  const float height = kCardTop - kCardBottom;
  cardRect->sizeDelta = {900, height};
  cardRect->SetAnchoredPosition({0, (kCardTop + kCardBottom) / 2});
  // The card holds the words; the mascot waits behind the banner, Next sits under it.
  Lift(panel, card->FindChild("Mascot"), {0, 0});
  Lift(panel, card->FindChild("NextBtn"), {0, kNextCentre});
  if (auto* title = card->FindChild("Title")) {
    Place(title, {0, 105});
    if (auto* text = title->GetComponent<eng::Text>()) text->fontSize = 92;
  }
  Place(card->FindChild("CompletedText"), {0, 0});
  Place(card->FindChild("Reward"), {0, -110});
  panel.AddComponent<LargeBannerSpot>();
}

}  // namespace scenes
