/*
 * Records the alpha of each graphic found at start, then scales or restores those alphas only when
 * the button's state flips.
 */
#include "scenes/HudButtonDim.h"

#include "engine/core/Object.h"

namespace scenes {

void HudButtonDim::OnStart() {
  graphics_.clear();
  for (auto* g : object().GetComponentsInChildren<eng::Graphic>(true)) graphics_.push_back({g, g->color.a});
}

void HudButtonDim::OnLateUpdate() {
  auto* b = button.get();
  const bool off = b && (!b->enabled() || !b->interactable);
  if (off == dimmed_) return;
  dimmed_ = off;
  // Scaled from the recorded alpha, so flips never compound: 0.5 dims to 0.2, then returns to 0.5.
  for (auto& shown : graphics_)
    if (auto* g = shown.graphic.get()) g->color.a = off ? shown.alpha * kDimmedAlpha : shown.alpha;
}

HudButtonDim& DimWhenOff(eng::Button& button) {
  auto& dim = button.object().AddComponent<HudButtonDim>();
  dim.button = &button;
  return dim;
}

}  // namespace scenes
