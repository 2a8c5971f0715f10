/*
 * Draws the ads and dialogs that lie over the scene and routes input to them. Painting runs
 * through the list forwards, while presses and Escape run backwards, so the overlay drawn last is
 * asked first. Overlays act on nothing but their own state: a press sets fields such as closed or
 * pressed, which other code can read afterwards. Coordinates are logical pixels on the 1080 x 1920
 * canvas, origin top-left.
 */
#include "player/OverlayPainter.h"

#include <cmath>

namespace player {

namespace {
const eng::Color kDim{0, 0, 0, 0.55f};
const eng::Color kCard = eng::Color::Hex(0xffffff);
const eng::Color kInk = eng::Color::Hex(0x222222);
const eng::Color kAccent = eng::Color::Hex(0x2f7de1);
// Centred on the canvas: 90 + 900 + 90 = 1080 across and 560 + 800 + 560 = 1920 down.
const eng::Rect kDialogCard{90, 560, 900, 800};
}  // namespace

void OverlayList::PaintAll(Painter& painter) {
  for (auto& p : painters_)
    if (p->visible()) p->Paint(painter);
}

bool OverlayList::Press(eng::Vec2 logical) {
  // A visible overlay may decline the press, which then goes on to the one beneath. False means
  // that none took it.
  for (auto it = painters_.rbegin(); it != painters_.rend(); ++it)
    if ((*it)->visible() && (*it)->Press(logical)) return true;
  return false;
}

bool OverlayList::Escape() {
  // By default an overlay takes Escape only while it covers the game, so one that merely sits over
  // part of it lets the key through.
  for (auto it = painters_.rbegin(); it != painters_.rend(); ++it)
    if ((*it)->visible() && (*it)->Escape()) return true;
  return false;
}

bool OverlayList::CoversGame() const {
  for (auto& p : painters_)
    if (p->visible() && p->coversGame()) return true;
  return false;
}

void FullScreenAdOverlay::Paint(Painter& p) {
  p.FillRect({0, 0, 1080, 1920}, eng::Color::Hex(0x1b1f2a));
  p.FillRoundedRect({140, 640, 800, 640}, 40, eng::Color::Hex(0x3a4660));
  p.Text(title, eng::Rect{140, 640, 800, 640}, {64, eng::Color::White(), eng::TextAlign::MiddleCenter, true});
  eng::Rect b = CloseButton();
  // The close button's place shows the countdown until the time is up. Rounding up makes 4.2 read
  // as 5 and 0.1 as 1, so 0 is never shown.
  if (secondsLeft > 0) {
    p.FillCircle(b.Center(), b.width / 2, eng::Color{1, 1, 1, 0.25f});
    p.Text(std::to_string(static_cast<int>(std::ceil(secondsLeft))), b, {56, eng::Color::White()});
  } else {
    p.FillCircle(b.Center(), b.width / 2, eng::Color::White());
    p.Text("X", b, {60, kInk, eng::TextAlign::MiddleCenter, true});
  }
}

bool FullScreenAdOverlay::Press(eng::Vec2 logical) {
  if (!shown) return false;
  // Uses the same limit as Paint, so the button works exactly when the X is drawn. Before that, a
  // press there is swallowed without effect.
  if (secondsLeft <= 0 && CloseButton().Contains(logical)) {
    closed = true;
    shown = false;
  }
  return true;  // a full-screen ad takes every press
}

void BannerOverlay::Paint(Painter& p) {
  eng::Rect a = Area();
  p.FillRect(a, eng::Color::Hex(0xffd54a));
  p.Text(text, a, {44, kInk, eng::TextAlign::MiddleCenter, true});
}

void MediumRectangleOverlay::Paint(Painter& p) {
  eng::Rect a = Area();
  p.FillRoundedRect(a, 24, eng::Color::Hex(0x8fd3c1));
  p.Text(text, a, {56, kInk, eng::TextAlign::MiddleCenter, true});
}

// Splits the card's width, less a 30 margin at each side and 30 between buttons, evenly. With two
// buttons w = (900 - 60 - 30) / 2 = 405, so they start at x = 120 and 555, and the second ends at
// 960, 30 short of the card's edge. Paint and Press both use this, which keeps the drawn and
// pressable areas the same. The max avoids dividing by zero when there are no buttons.
eng::Rect DialogOverlay::ButtonRect(size_t index) const {
  float n = static_cast<float>(std::max<size_t>(1, buttons.size()));
  float gap = 30, w = (kDialogCard.width - 60 - gap * (n - 1)) / n;
  return {kDialogCard.x + 30 + static_cast<float>(index) * (w + gap), kDialogCard.y + kDialogCard.height - 170, w, 130};
}

void DialogOverlay::Paint(Painter& p) {
  p.FillRect({0, 0, 1080, 1920}, kDim);
  p.FillRoundedRect(kDialogCard, 36, kCard);
  p.Text(title, eng::Rect{kDialogCard.x + 40, kDialogCard.y + 40, kDialogCard.width - 80, 110},
         {60, kInk, eng::TextAlign::MiddleCenter, true});
  p.Text(body, eng::Rect{kDialogCard.x + 50, kDialogCard.y + 170, kDialogCard.width - 100, 400},
         {40, kInk, eng::TextAlign::UpperLeft});
  for (size_t i = 0; i < buttons.size(); ++i) {
    eng::Rect b = ButtonRect(i);
    // The last button gets the accent colour, so the order of the list decides which answer stands
    // out.
    bool primary = i + 1 == buttons.size();
    p.FillRoundedRect(b, 30, primary ? kAccent : eng::Color::Hex(0xe3e6ec));
    p.Text(buttons[i], b, {44, primary ? eng::Color::White() : kInk, eng::TextAlign::MiddleCenter, true});
  }
}

// Records the button's index but leaves the dialog shown and does not reset pressed when the press
// misses every button.
bool DialogOverlay::Press(eng::Vec2 logical) {
  if (!shown) return false;
  for (size_t i = 0; i < buttons.size(); ++i)
    if (ButtonRect(i).Contains(logical)) pressed = static_cast<int>(i);
  return true;  // modal
}

std::shared_ptr<DialogOverlay> MakeConsentDialog() {
  auto d = std::make_shared<DialogOverlay>();
  d->title = "Your privacy";
  d->body = "We and our partners store and read data on your device to show you ads, "
            "personalised to your interests if you agree, and to measure how the game is played. "
            "Choose Consent to allow personalised ads and measurement, or Do not consent to see "
            "ads that are not personalised.";
  // The order carries meaning: pressed becomes 0 for refusal and 1 for consent.
  d->buttons = {"Do not consent", "Consent"};
  return d;
}

// Like the consent dialog, it is returned hidden, with pressed at -1; the caller has to set shown.
std::shared_ptr<DialogOverlay> MakeReviewDialog() {
  auto d = std::make_shared<DialogOverlay>();
  d->title = "Enjoying the game?";
  d->body = "Tap a star to rate it. Your review helps other players find it.";
  d->buttons = {"Not now", "Rate"};
  return d;
}

}  // namespace player
