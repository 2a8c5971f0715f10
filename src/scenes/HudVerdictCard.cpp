#include "scenes/HudVerdictCard.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace scenes {

bool VerdictCard::onQuestion() const {
  auto* rect = object().GetComponent<eng::RectTransform>();
  if (!rect || rect->anchorMin.y != 1 || rect->anchorMax.y != 1) return false;
  return !started_ || object().transform().localPosition() == home_;
}

void VerdictCard::OnStart() {
  // Down with the question card, out of a notch's way; a level's own place stays put.
  auto* rect = object().GetComponent<eng::RectTransform>();
  if (!rect || !onQuestion()) return;
  const auto& p = engine().platform();
  const float inset = static_cast<float>(p.screenHeight) - (p.safeArea.height + p.safeArea.y);
  if (inset > 0) rect->SetAnchoredPosition(rect->anchoredPosition() - eng::Vec2{0, inset});
  home_ = object().transform().localPosition();
  started_ = true;
}

namespace {

// A verdict picture under `o` (but not on `card` itself) that is up and not shrunk away.
// Walks the tree without building a list: this runs every frame.
bool AnyVerdictShown(const eng::Object& o, const eng::Object* card) {
  if (!o.activeInHierarchy()) return false;
  if (&o != card)
    for (const auto& c : o.components())
      if (dynamic_cast<const eng::Image*>(c.get())) {
        const auto s = o.transform().localScale();
        if (s.x > 0.05f && s.y > 0.05f) return true;
      }
  for (const auto& child : o.children())
    if (AnyVerdictShown(*child, card)) return true;
  return false;
}

}  // namespace

void VerdictCard::OnLateUpdate() {
  auto* c = card.get();
  if (!c) return;
  // Any verdict picture under the holder (the HUD's, or a level's own put there) that is up
  // and not shrunk away calls for the card.
  const bool shown = onQuestion() && AnyVerdictShown(object(), c);
  if (c->activeSelf() != shown) c->SetActive(shown);
}

}  // namespace scenes
