#pragma once
// The consent form while the consent stand-in shows it: the dialog of MakeConsentDialog
// with "Do not consent" and "Consent". A press on either answers the form; the dialog is
// modal while shown.
#include <memory>

#include "player/OverlayPainter.h"
#include "services/consent/ConsentScreen.h"

namespace player {

class ConsentOverlay : public OverlayPainter {
 public:
  explicit ConsentOverlay(svc::ConsentScreen& screen);
  bool visible() const override { return screen_.showing(); }
  bool coversGame() const override { return visible(); }
  void Paint(Painter& painter) override;
  bool Press(eng::Vec2 logical) override;

  // Logical canvas pixels, origin top-left.
  eng::Rect RefuseButton() const { return dialog_->ButtonRect(0); }
  eng::Rect ConsentButton() const { return dialog_->ButtonRect(1); }

 private:
  svc::ConsentScreen& screen_;
  std::shared_ptr<DialogOverlay> dialog_;
};

}  // namespace player
