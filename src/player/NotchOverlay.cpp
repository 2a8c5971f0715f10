#include "player/NotchOverlay.h"

#include <algorithm>

namespace player {

void NotchOverlay::Paint(Painter& p) {
  const auto top = static_cast<float>(insets_.top), bottom = static_cast<float>(insets_.bottom);
  if (top > 0) {
    // The cut-out hangs from the top edge; the rest of the strip is the status bar.
    p.FillRoundedRect({340, -top, 400, top * 2}, std::min(top, 60.0f), eng::Color::Hex(0x111111));
  }
  if (bottom > 0) {
    const float h = std::min(bottom * 0.25f, 14.0f);
    p.FillRoundedRect({390, 1920 - bottom * 0.5f - h * 0.5f, 300, h}, h * 0.5f, eng::Color{0.1f, 0.1f, 0.1f, 0.7f});
  }
}

}  // namespace player
