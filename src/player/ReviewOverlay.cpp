/*
 * Paints the store's rating dialog and turns taps into a Dismiss call on review_: 1 to 5 for a
 * submitted rating, 0 for closing without one, with stars_ holding the choice until then.
 */
#include "player/ReviewOverlay.h"

#include "services/CatchAll.h"

namespace player {

namespace {

const eng::Color kStarGold = eng::Color::Hex(0xf5b301);
const eng::Color kStarEmpty = eng::Color::Hex(0xb9bec8);

}  // namespace

ReviewOverlay::ReviewOverlay(svc::SimulatedReview& review) : review_(review), dialog_(MakeReviewDialog()) {
  // The order matters: NotNowButton() takes rectangle 0 and SubmitButton() rectangle 1.
  dialog_->buttons = {"Not now", "Submit"};
}

eng::Rect ReviewOverlay::Star(int index) { return {190 + 140 * static_cast<float>(index), 930, 140, 150}; }

void ReviewOverlay::Paint(Painter& painter) {
  dialog_->shown = true;
  dialog_->Paint(painter);
  for (int i = 0; i < 5; ++i)
    painter.Text(i < stars_ ? "★" : "☆", Star(i), {120, i < stars_ ? kStarGold : kStarEmpty, eng::TextAlign::MiddleCenter});
}

bool ReviewOverlay::Press(eng::Vec2 logical) {
  if (!visible()) {
    // Drops a choice left over from a dialog that has since gone, so the next one starts empty.
    stars_ = 0;
    return false;
  }
  for (int i = 0; i < 5; ++i)
    if (Star(i).Contains(logical)) stars_ = i + 1;
  if (NotNowButton().Contains(logical)) {
    stars_ = 0;
    review_.Dismiss(0);
  } else if (SubmitButton().Contains(logical) && stars_ > 0) {
    // Sent before the reset, or the rating would go out as 0.
    review_.Dismiss(stars_);
    stars_ = 0;
  }
  return true;  // the store's dialog is modal
}

bool ReviewOverlay::Escape() {
  if (!visible()) return false;
  stars_ = 0;
  svc::CatchAll([&] { review_.Dismiss(0); });
  return true;
}

}  // namespace player
