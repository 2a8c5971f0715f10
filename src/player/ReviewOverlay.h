#pragma once
// The store's review dialog while the review stand-in shows it: the card of
// MakeReviewDialog with a row of five stars. A tap on a star chooses the rating, "Submit"
// sends it (once a star is chosen), "Not now" (or Escape) closes without one. Modal while
// shown.
#include <memory>

#include "player/OverlayPainter.h"
#include "services/review/SimulatedReview.h"

namespace player {

class ReviewOverlay : public OverlayPainter {
 public:
  explicit ReviewOverlay(svc::SimulatedReview& review);
  bool visible() const override { return review_.dialogShown(); }
  void Paint(Painter& painter) override;
  bool Press(eng::Vec2 logical) override;
  bool Escape() override;

  // Logical canvas pixels, origin top-left.
  static eng::Rect Star(int index);  // 0..4
  eng::Rect NotNowButton() const { return dialog_->ButtonRect(0); }
  eng::Rect SubmitButton() const { return dialog_->ButtonRect(1); }
  int chosenStars() const { return stars_; }

 private:
  svc::SimulatedReview& review_;
  std::shared_ptr<DialogOverlay> dialog_;
  int stars_ = 0;
};

}  // namespace player
