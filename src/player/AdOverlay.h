#pragma once
// What the ad services have on screen, painted over the scene: banner strips and the
// medium rectangle where the services placed them, and a full-screen ad (interstitial,
// rewarded or app-open) that reads as an ad — an "Ad" tag, a labelled card, a close button
// that shows after a few seconds (a rewarded ad: a countdown to its reward, and a close
// that forfeits it until then). Presses on a full-screen ad never reach the game; a press
// on its close button closes it.
#include <map>
#include <memory>
#include <string>

#include "player/OverlayPainter.h"
#include "services/ads/AdScreen.h"

namespace player {

// Canvas pixels per ad point: the 1080-pixel canvas is a 360-point wide phone screen.
inline constexpr float kAdPointScale = 3.0f;

class AdOverlay : public OverlayPainter {
 public:
  explicit AdOverlay(svc::AdScreen& screen) : screen_(screen) {}
  bool visible() const override;
  void Paint(Painter& painter) override;
  bool Press(eng::Vec2 logical) override;
  bool coversGame() const override { return screen_.fullScreenShowing(); }
  // Escape is the close button: it closes the ad once the close may be pressed.
  bool Escape() override;

  // Where things are, in logical canvas pixels (origin top-left).
  static eng::Rect CloseButton() { return {900, 90, 140, 140}; }
  static eng::Rect AreaOf(const svc::BannerSlot& slot);

 private:
  void PaintBanner(Painter& p, const svc::BannerSlot& slot);
  void PaintFullScreen(Painter& p);
  void Emoji(Painter& p, const char* glyph, eng::Rect r);

  svc::AdScreen& screen_;
  std::map<std::string, eng::SpriteRef> emoji_;
};

}  // namespace player
