#pragma once
// What --safe-area simulates, drawn over the scene: a camera notch in the top strip and a
// home-indicator bar in the bottom strip. It takes no presses.
#include "player/OverlayPainter.h"
#include "player/SafeAreaOption.h"

namespace player {

class NotchOverlay : public OverlayPainter {
 public:
  explicit NotchOverlay(SafeAreaInsets insets) : insets_(insets) {}
  bool visible() const override { return insets_.top > 0 || insets_.bottom > 0; }
  void Paint(Painter& painter) override;
  bool Press(eng::Vec2) override { return false; }

 private:
  SafeAreaInsets insets_;
};

}  // namespace player
