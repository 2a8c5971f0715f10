#pragma once
// Things the player draws over the scene that are not scene objects: the full-screen ad
// with its countdown and close button, the banner strip, the medium rectangle, the consent
// dialog and the in-app review dialog. Later work adds painters to the list (or replaces a
// default look); each one is drawn after the scene, in list order.
#include <memory>
#include <string>
#include <vector>

#include "player/Painter.h"

namespace player {

class OverlayPainter {
 public:
  virtual ~OverlayPainter() = default;
  virtual bool visible() const = 0;
  virtual void Paint(Painter& painter) = 0;
  // A press at a logical point while visible; true when the overlay took it (the scene then
  // does not see it).
  virtual bool Press(eng::Vec2 logical) { return visible(); }
  // True while it covers the whole game (a full-screen ad, a dialog): typed keys then go
  // nowhere, as presses do.
  virtual bool coversGame() const { return false; }
  // The Escape key while visible; true when the overlay took it (the game then does not see
  // it). One that covers the game takes it: a question it asks (consent) is answered only by
  // its own buttons.
  virtual bool Escape() { return coversGame(); }
};

class OverlayList {
 public:
  void Add(std::shared_ptr<OverlayPainter> painter) { painters_.push_back(std::move(painter)); }
  void PaintAll(Painter& painter);
  // The topmost visible overlay that takes the press, if any.
  bool Press(eng::Vec2 logical);
  bool CoversGame() const;
  // The topmost visible overlay that takes the Escape key, if any.
  bool Escape();
  const std::vector<std::shared_ptr<OverlayPainter>>& painters() const { return painters_; }

 private:
  std::vector<std::shared_ptr<OverlayPainter>> painters_;
};

// --- Default looks ---

struct FullScreenAdOverlay : OverlayPainter {
  bool shown = false;
  std::string title = "Advertisement";
  float secondsLeft = 5;  // close button appears at 0
  bool closed = false;    // set when the close button is pressed
  bool visible() const override { return shown; }
  bool coversGame() const override { return shown; }
  void Paint(Painter& painter) override;
  bool Press(eng::Vec2 logical) override;
  static eng::Rect CloseButton() { return {930, 60, 110, 110}; }
};

struct BannerOverlay : OverlayPainter {
  bool shown = false;
  std::string text = "Banner ad";
  static constexpr float kHeight = 150;
  bool visible() const override { return shown; }
  void Paint(Painter& painter) override;
  static eng::Rect Area() { return {0, 1920 - kHeight, 1080, kHeight}; }
};

struct MediumRectangleOverlay : OverlayPainter {
  bool shown = false;
  std::string text = "Ad 300 x 250";
  bool visible() const override { return shown; }
  void Paint(Painter& painter) override;
  static eng::Rect Area() { return {90, 1100, 900, 750}; }
};

// A dialog: a dimmed screen, a card with a title, a body and buttons.
struct DialogOverlay : OverlayPainter {
  bool shown = false;
  std::string title, body;
  std::vector<std::string> buttons;
  int pressed = -1;  // index of the last button pressed
  bool visible() const override { return shown; }
  bool coversGame() const override { return shown; }
  void Paint(Painter& painter) override;
  bool Press(eng::Vec2 logical) override;
  eng::Rect ButtonRect(size_t index) const;
};

std::shared_ptr<DialogOverlay> MakeConsentDialog();
std::shared_ptr<DialogOverlay> MakeReviewDialog();

}  // namespace player
