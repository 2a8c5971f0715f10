#include "game/housekeeping/SafeAreaAdjuster.h"

#include "engine/core/Engine.h"

void SafeAreaAdjuster::OnStart() {
  rect = object().GetComponent<eng::RectTransform>();
  const auto& p = engine().platform();
  // The unsafe strip at the top, in pixels (the safe area's y is measured from the bottom).
  const float inset = static_cast<float>(p.screenHeight) - (p.safeArea.height + p.safeArea.y);
  if (inset <= 0 || !rect) return;
  auto pos = rect->anchoredPosition();
  rect->SetAnchoredPosition({pos.x, pos.y - inset});
}
