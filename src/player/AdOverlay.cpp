/*
 * Paints what the ad screen reports and decides which presses belong to the ads. It keeps no ad
 * state, only a cache of emoji sprites; banners, countdowns and the reward are read from the
 * screen at each call. Banners are painted first and a full-screen ad over them, and presses are
 * tested the other way round: the full-screen ad takes them all, otherwise the banners do.
 * Painting and pressing use the same AreaOf and CloseButton rectangles, so a change to either
 * moves the picture and its press area together.
 */
#include "player/AdOverlay.h"

#include <cmath>
#include <string>

#include "services/CatchAll.h"

namespace player {

namespace {
const eng::Color kBackdrop = eng::Color::Hex(0x14161f);
const eng::Color kCard = eng::Color::Hex(0xffffff);
const eng::Color kInk = eng::Color::Hex(0x1d2230);
const eng::Color kSoft = eng::Color::Hex(0x6b7280);
const eng::Color kTag = eng::Color::Hex(0xffc83d);
const eng::Color kAction = eng::Color::Hex(0x1a73e8);
const eng::Color kStrip = eng::Color::Hex(0xf6f7fb);

// Rounds up, so a countdown shows 0 only when no time is left: 4.2 gives "5" and 0.3 gives "1".
std::string Seconds(float s) { return std::to_string(static_cast<int>(std::ceil(s))); }


// A radius of half the height makes the ends round, and the text scales with the tag: a 44-pixel
// tag has letters of about 27.
void AdTag(Painter& p, eng::Rect r) {
  p.FillRoundedRect(r, r.height / 2, kTag);
  p.Text("Ad", r, {r.height * 0.62f, kInk, eng::TextAlign::MiddleCenter, true});
}
}  // namespace

void AdOverlay::Emoji(Painter& p, const char* glyph, eng::Rect r) {
  // The first use of a glyph inserts an empty entry, which the next line fills. Later paints reuse
  // the sprite, made once at 256 and scaled to each rectangle.
  auto& sprite = emoji_[glyph];
  if (!sprite) sprite = eng::Sprite::MakeEmoji(glyph, 256, std::string("ad-") + glyph);
  PictureStyle style;
  style.preserveAspect = true;
  p.Picture(sprite, Quad::FromRect(r), style);
}

bool AdOverlay::visible() const { return screen_.fullScreenShowing() || !screen_.VisibleBanners().empty(); }

// Turns a slot's size in points into canvas pixels and centres it across: a slot 320 points wide
// is 960 pixels, which leaves x = 60 on the 1080-pixel canvas.
eng::Rect AdOverlay::AreaOf(const svc::BannerSlot& slot) {
  float w = static_cast<float>(slot.size.width) * kAdPointScale;
  float h = static_cast<float>(slot.size.height) * kAdPointScale;
  float x = (kLogicalWidth - w) / 2;
  switch (slot.position) {
    case svc::AdPosition::Top: return {x, 0, w, h};
    case svc::AdPosition::Bottom:
      // A standard banner sits in the strip kept below the canvas; a larger one over the game.
      return slot.size.height <= svc::AdSize::Banner().height ? eng::Rect{x, kLogicalHeight, w, h}
                                                              : eng::Rect{x, kLogicalHeight - h, w, h};
    case svc::AdPosition::Center: break;
  }
  return {x, (kLogicalHeight - h) / 2, w, h};
}

void AdOverlay::Paint(Painter& p) {
  for (auto& slot : screen_.VisibleBanners()) PaintBanner(p, *slot);
  if (screen_.fullScreenShowing()) PaintFullScreen(p);
}

void AdOverlay::PaintBanner(Painter& p, const svc::BannerSlot& slot) {
  // The height test below is the one AreaOf uses for a bottom slot, so the one-line layout goes
  // with the strip and the stacked layout with the panel over the game.
  eng::Rect a = AreaOf(slot);
  bool large = slot.size.height > svc::AdSize::Banner().height;
  // A thin frame, so the ad reads as a panel over a light scene too.
  p.FillRoundedRect({a.x - 4, a.y - 4, a.width + 8, a.height + 8}, large ? 28 : 16, eng::Color::Hex(0xb9bfcc));
  p.FillRoundedRect(a, large ? 24 : 12, kStrip);
  float tag = large ? 56 : 44;
  AdTag(p, {a.x + 14, a.y + 12, tag * 1.6f, tag});
  if (large) {
    Emoji(p, "🧩", {a.x + a.width / 2 - 150, a.y + 110, 300, 300});
    p.Text("Puzzle Garden", eng::Rect{a.x, a.y + 430, a.width, 90}, {64, kInk, eng::TextAlign::MiddleCenter, true});
    p.Text("Relaxing puzzles, every day", eng::Rect{a.x, a.y + 520, a.width, 60}, {40, kSoft});
    // The offsets are fixed pixels, so they suit only slots of about this shape. A slot of 300 by
    // 250 points is 900 by 750 pixels: the button is 400 wide and ends at 710, just where the
    // service name starts.
    p.FillRoundedRect({a.x + 250, a.y + 610, a.width - 500, 100}, 50, kAction);
    p.Text("Play free", eng::Rect{a.x + 250, a.y + 610, a.width - 500, 100}, {46, eng::Color::White(), eng::TextAlign::MiddleCenter, true});
    p.Text(slot.service, eng::Rect{a.x, a.y + a.height - 40, a.width - 20, 36}, {26, kSoft, eng::TextAlign::MiddleRight});
    return;
  }
  Emoji(p, "🧩", {a.x + 110, a.y + 20, 110, 110});
  // Fitted to one line each: on a small screen's pixel size the title's glyphs come out a
  // little wider and would wrap onto the line below.
  p.Text("Puzzle Garden", eng::Rect{a.x + 240, a.y + 18, 420, 64}, {50, kInk, eng::TextAlign::MiddleLeft, true, true});
  p.Text("Sponsored · " + slot.service, eng::Rect{a.x + 240, a.y + 80, 420, 50},
         {32, kSoft, eng::TextAlign::MiddleLeft, false, true});
  // On a 960-pixel strip the texts end at 660 and the button starts at 710; a strip under 910
  // pixels would make them overlap.
  eng::Rect open{a.x + a.width - 250, a.y + 35, 220, 80};
  p.FillRoundedRect(open, 40, kAction);
  p.Text("Open", open, {42, eng::Color::White(), eng::TextAlign::MiddleCenter, true});
}

void AdOverlay::PaintFullScreen(Painter& p) {
  // Needs a full-screen ad to be showing, which Paint checks before the call.
  const auto& ad = *screen_.fullScreen();
  bool rewarded = ad.kind == svc::FullScreenKind::Rewarded;
  p.FillRect({0, 0, kLogicalWidth, kLogicalHeight}, kBackdrop);
  AdTag(p, {40, 110, 120, 76});
  const char* kind = rewarded ? "Rewarded ad" : ad.kind == svc::FullScreenKind::AppOpen ? "App-open ad" : "Advertisement";
  p.Text(std::string(kind) + " · " + ad.service, eng::Rect{180, 110, 680, 76},
         {40, eng::Color::Hex(0xc9ccd6), eng::TextAlign::MiddleLeft});

  eng::Rect card{90, 420, 900, 1000};
  p.FillRoundedRect(card, 48, kCard);
  Emoji(p, "🏰", {card.x + card.width / 2 - 190, card.y + 80, 380, 380});
  p.Text("Castle Builders", eng::Rect{card.x, card.y + 500, card.width, 110}, {80, kInk, eng::TextAlign::MiddleCenter, true});
  p.Text("Build your kingdom, one brick at a time.", eng::Rect{card.x + 60, card.y + 615, card.width - 120, 80},
         {42, kSoft});
  p.Text("★★★★★  4.6", eng::Rect{card.x, card.y + 700, card.width, 70}, {44, kTag, eng::TextAlign::MiddleCenter, true});
  eng::Rect install{card.x + 170, card.y + 820, card.width - 340, 120};
  p.FillRoundedRect(install, 60, kAction);
  p.Text("Install", install, {54, eng::Color::White(), eng::TextAlign::MiddleCenter, true});

  if (rewarded) {
    eng::Rect bar{140, 1520, 800, 34};
    p.FillRoundedRect(bar, 17, eng::Color::Hex(0x3a3f52));
    float left = screen_.RewardSecondsLeft();
    // The floor keeps the division valid when the ad asks for no waiting time.
    float total = std::max(0.01f, ad.rewardAfter);
    // The share of the countdown already served. With rewardAfter 10 and 4 seconds left it is 0.6,
    // so 480 of the bar's 800 pixels are filled. An earned reward fills the bar whatever the clock
    // says.
    float done = screen_.rewardEarned() ? 1.0f : std::clamp(1 - left / total, 0.0f, 1.0f);
    if (done > 0) p.FillRoundedRect({bar.x, bar.y, bar.width * done, bar.height}, 17, kTag);
    // The reward is paid the moment the countdown ends (a skip has loaded the next level by
    // then): closing only goes back to the game.
    std::string line = screen_.rewardEarned() ? "Reward earned! Close the ad to go on."
                                              : "Reward in " + Seconds(left) + " s — closing now forfeits it";
    p.Text(line, eng::Rect{60, 1580, 960, 80}, {44, eng::Color::White(), eng::TextAlign::MiddleCenter, true});
  }

  eng::Rect b = CloseButton();
  // The wait before closing is separate from the reward countdown. Until it ends the button is a
  // dim circle with the seconds left, and the return keeps the cross from being drawn.
  if (!screen_.CanClose()) {
    p.FillCircle(b.Center(), b.width / 2, eng::Color{1, 1, 1, 0.22f});
    p.Text(Seconds(screen_.SecondsUntilClose()), b, {64, eng::Color::White(), eng::TextAlign::MiddleCenter, true});
    return;
  }
  // A rewarded ad may become closable before its reward is earned; the button then stays half
  // transparent to show that closing costs the reward.
  bool forfeits = rewarded && !screen_.rewardEarned();
  p.FillCircle(b.Center(), b.width / 2, forfeits ? eng::Color{1, 1, 1, 0.45f} : eng::Color::White());
  p.Text("✕", b, {70, kInk, eng::TextAlign::MiddleCenter, true});
}

// Also true when the close was refused, so the key counts as used for as long as a full-screen ad
// is up.
bool AdOverlay::Escape() {
  if (!screen_.fullScreenShowing()) return false;
  svc::CatchAll([&] { screen_.PressClose(); });  // refused until the close shows
  return true;
}

bool AdOverlay::Press(eng::Vec2 logical) {
  if (screen_.fullScreenShowing()) {
    // The whole 140-pixel square counts, including the corners outside the painted circle.
    if (CloseButton().Contains(logical)) screen_.PressClose();
    return true;  // the ad covers the game
  }
  for (auto& slot : screen_.VisibleBanners())
    if (AreaOf(*slot).Contains(logical)) return true;  // a press on a banner is the ad's, not the game's
  return false;
}

}  // namespace player
