/*
 * Builds SDL events by hand, passes them through an InputTranslator and compares the calls that
 * reach a recording feed, in order, with the expected text. The window geometry has to be set
 * before pointer events, since it decides where the canvas lies and how window points scale to its
 * 1080 x 1920 units. Overlay callbacks write into the same record as the feed, so a test also sees
 * whether an overlay was asked before the game. Handle's result says only whether an event is a
 * kind of input, even when nothing comes of it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "player/InputTranslator.h"

namespace {

// Writes each call as text, e.g. "mouse 540,960 down".
class RecordingFeed : public player::InputFeed {
 public:
  // Mouse, wheel, finger and key calls share one list, so a comparison also checks their order
  // relative to each other.
  std::vector<std::string> calls;
  // Default stream formatting prints whole floats without decimals, so 540.0f reads "540"; the
  // cases pick points that map to whole units.
  static std::string P(eng::Vec2 p) {
    std::ostringstream s;
    s << p.x << "," << p.y;
    return s.str();
  }
  void Mouse(eng::Vec2 p, bool down) override { calls.push_back("mouse " + P(p) + (down ? " down" : " up")); }
  // The cast drops any fraction, so the tests scroll by whole steps.
  void Wheel(float dy) override { calls.push_back("wheel " + std::to_string(static_cast<int>(dy))); }
  void FingerDown(int id, eng::Vec2 p) override { calls.push_back("finger " + std::to_string(id) + " down " + P(p)); }
  void FingerMove(int id, eng::Vec2 p) override { calls.push_back("finger " + std::to_string(id) + " move " + P(p)); }
  void FingerUp(int id) override { calls.push_back("finger " + std::to_string(id) + " up"); }
  // The code is written as a raw character, which is why Enter is expected as "\r" and Escape as
  // "\x1B".
  void Key(int code) override { calls.push_back("key " + std::string(1, static_cast<char>(code))); }
};

SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = 0;
  return e;
}
// With which set to SDL_TOUCH_MOUSEID the motion is one SDL made from a touch. Passing it on would
// report the same touch twice, as mouse and as finger.
SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}
// SDL gives touch positions as fractions of the window, not pixels: x 0.25 in a window 540 wide is
// 135.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
SDL_Event Wheel(int y, bool flipped = false) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
  return e;
}

SDL_Event KeyDown(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// One row of a table: the events go to a single translator in sequence, so later ones depend on
// the press, finger and id state left by earlier ones.
struct Case {
  const char* what;
  std::vector<SDL_Event> events;
  std::vector<std::string> expected;
};

// The scale is 1080 / 540 = 2. A press at window y 20 lies 0 below the canvas top, so it becomes
// 1920 - 0 = 1920; y 500 becomes 1920 - (500 - 20) * 2 = 960. Finger release events are expected
// as a move to the last point followed by the up.
TEST(InputTranslator, SdlEventsBecomeEngineInput) {
  // A 540 x 1000 window: the canvas is 540 x 960 with 20-point bars at the top and bottom.
  const Case cases[] = {
      {"press, move, release in canvas; y flips to bottom-left origin",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 270, 20), Motion(270, 500), MouseButton(SDL_MOUSEBUTTONUP, 270, 980)},
       {"mouse 540,1920 down", "mouse 540,960 down", "mouse 540,0 up"}},
      {"press in a bar is ignored", {MouseButton(SDL_MOUSEBUTTONDOWN, 270, 5), MouseButton(SDL_MOUSEBUTTONUP, 270, 5)}, {}},
      {"release in a bar still ends the press, at the last canvas point",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 270, 500), MouseButton(SDL_MOUSEBUTTONUP, 270, 995)},
       {"mouse 540,960 down", "mouse 540,960 up"}},
      {"motion into a bar is dropped", {Motion(100, 500), Motion(100, 999)}, {"mouse 200,960 up"}},
      {"right button is not the pointer", {MouseButton(SDL_MOUSEBUTTONDOWN, 270, 500, SDL_BUTTON_RIGHT)}, {}},
      {"mouse events made from touches are dropped", {Motion(270, 500, SDL_TOUCH_MOUSEID)}, {}},
      {"wheel, and flipped wheel", {Wheel(2), Wheel(1, true)}, {"wheel 2", "wheel -1"}},
      {"two fingers (a pinch) get ids 0 and 1",
       {Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 99, 0.75f, 0.5f),
        Finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f), Finger(SDL_FINGERUP, 77, 0.25f, 0.5f),
        Finger(SDL_FINGERUP, 99, 0.5f, 0.5f)},
       {"finger 0 down 270,960", "finger 1 down 810,960", "finger 1 move 540,960", "finger 0 move 270,960", "finger 0 up",
        "finger 1 move 540,960", "finger 1 up"}},
      {"a finger that lands in a bar is ignored to its end",
       {Finger(SDL_FINGERDOWN, 5, 0.5f, 0.01f), Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f), Finger(SDL_FINGERUP, 5, 0.5f, 0.5f)},
       {}},
      {"letters type in upper case, digits from both rows, Enter from both",
       {KeyDown(SDLK_r), KeyDown(SDLK_a, KMOD_SHIFT), KeyDown(SDLK_7), KeyDown(SDLK_KP_4), KeyDown(SDLK_KP_0),
        KeyDown(SDLK_RETURN), KeyDown(SDLK_KP_ENTER)},
       {"key R", "key A", "key 7", "key 4", "key 0", "key \r", "key \r"}},
      {"shortcuts, other keys and held-down repeats do not type; Backspace repeats",
       {KeyDown(SDLK_c, KMOD_LCTRL), KeyDown(SDLK_q, KMOD_LALT), KeyDown(SDLK_TAB), KeyDown(SDLK_SPACE),
        KeyDown(SDLK_e, KMOD_NONE, true), KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_BACKSPACE, KMOD_NONE, true)},
       {"key \b", "key \b"}},
      {"Escape reaches the game as its key, once per press, not with Ctrl",
       {KeyDown(SDLK_ESCAPE), KeyDown(SDLK_ESCAPE, KMOD_NONE, true), KeyDown(SDLK_ESCAPE, KMOD_LCTRL)},
       {"key \x1B"}},
      {"a freed finger id is used again",
       {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERUP, 1, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f)},
       {"finger 0 down 540,960", "finger 0 move 540,960", "finger 0 up", "finger 0 down 540,960"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingFeed feed;
    // A new translator for each case keeps a held button or a used finger id from leaking into the
    // next.
    player::InputTranslator t(feed);
    t.SetWindowGeometry({540, 1000}, {540, 1000});
    // Handle must return true for ignored events too, such as a press in a bar: they are still
    // input, just without effect.
    for (const SDL_Event& e : c.events) EXPECT_TRUE(t.Handle(e));
    EXPECT_EQ(feed.calls, c.expected);
  }
}

// The callback is asked again for each key, so changing the captured flag takes effect at once. No
// geometry is set because keys have no position.
TEST(InputTranslator, NothingTypesWhileAnOverlayCoversTheGame) {
  RecordingFeed feed;
  player::InputTranslator t(feed);
  bool covered = true;
  t.SetOverlayCovers([&covered] { return covered; });
  EXPECT_TRUE(t.Handle(KeyDown(SDLK_a)));
  covered = false;
  EXPECT_TRUE(t.Handle(KeyDown(SDLK_b)));
  EXPECT_EQ(feed.calls, (std::vector<std::string>{"key B"}));
}

// Overlays get y measured from the top, the game from the bottom: a finger at 0.75 is window y
// 750, offered as (750 - 20) * 2 = 1460 and then sent to the game as 1920 - 1460 = 460.
TEST(InputTranslator, OverlaysAreOfferedEveryPressFirst) {
  // The same 540 x 1000 window; an overlay covers the upper half of the canvas (logical
  // y < 960) and takes the presses there. Each offer is recorded as "overlay x,y".
  const Case cases[] = {
      {"a finger on the overlay presses it; its moves and release go nowhere",
       {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), Finger(SDL_FINGERMOTION, 7, 0.5f, 0.75f),
        Finger(SDL_FINGERUP, 7, 0.5f, 0.75f)},
       {"overlay 540,460"}},
      {"a mouse press on the overlay presses it; its release goes nowhere",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 270, 250), MouseButton(SDL_MOUSEBUTTONUP, 270, 750)},
       {"overlay 540,460"}},
      {"a finger beside the overlay is offered, then reaches the game",
       {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.75f), Finger(SDL_FINGERUP, 7, 0.5f, 0.75f)},
       {"overlay 540,1460", "finger 0 down 540,460", "finger 0 move 540,460", "finger 0 up"}},
      {"a second finger on the overlay leaves the first one's press alone",
       {Finger(SDL_FINGERDOWN, 1, 0.5f, 0.75f), Finger(SDL_FINGERDOWN, 2, 0.5f, 0.25f),
        Finger(SDL_FINGERUP, 2, 0.5f, 0.25f), Finger(SDL_FINGERUP, 1, 0.5f, 0.75f)},
       {"overlay 540,1460", "finger 0 down 540,460", "overlay 540,460", "finger 0 move 540,460", "finger 0 up"}},
      {"presses in the bars and right clicks are not offered",
       {Finger(SDL_FINGERDOWN, 3, 0.5f, 0.01f), MouseButton(SDL_MOUSEBUTTONDOWN, 270, 250, SDL_BUTTON_RIGHT)},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingFeed feed;
    player::InputTranslator t(feed);
    t.SetWindowGeometry({540, 1000}, {540, 1000});
    t.SetOverlayPress([&feed](eng::Vec2 logical) {
      feed.calls.push_back("overlay " + RecordingFeed::P(logical));
      // Returning true takes the press, so neither it nor the rest of that gesture reaches the
      // feed; false lets it go on to the game.
      return logical.y < 960;
    });
    for (const SDL_Event& e : c.events) EXPECT_TRUE(t.Handle(e));
    EXPECT_EQ(feed.calls, c.expected);
  }
}

// PressOverlay reports whether an overlay took the press and sends nothing to the feed either way.
TEST(InputTranslator, AutopilotRunsOfferOnlyToOverlays) {
  RecordingFeed feed;
  player::InputTranslator t(feed);
  t.SetWindowGeometry({540, 1000}, {540, 1000});
  t.SetOverlayPress([](eng::Vec2 logical) { return logical.y < 960; });
  EXPECT_TRUE(t.PressOverlay(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f)));
  EXPECT_FALSE(t.PressOverlay(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.75f)));
  // This point would map onto the overlay, at y 460, but a motion is not a press and is refused.
  EXPECT_FALSE(t.PressOverlay(Motion(270, 250)));
  EXPECT_TRUE(feed.calls.empty());
}

// Mouse positions come in window points and are first scaled to drawable pixels: 135,240 becomes
// 270,480, and flipping y gives 1920 - 480 = 1440.
TEST(InputTranslator, HighDpiWindowMapsThroughTheDrawable) {
  RecordingFeed feed;
  player::InputTranslator t(feed);
  t.SetWindowGeometry({540, 960}, {1080, 1920});
  t.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 135, 240));
  EXPECT_EQ(feed.calls, std::vector<std::string>{"mouse 270,1440 down"});
}

// False tells the caller that the event was not input. Typing comes from key presses alone, so
// text events and key releases are left out.
TEST(InputTranslator, OtherEventsAreNotInput) {
  RecordingFeed feed;
  player::InputTranslator t(feed);
  SDL_Event e{};
  e.type = SDL_KEYUP;
  EXPECT_FALSE(t.Handle(e));
  e.type = SDL_TEXTINPUT;
  EXPECT_FALSE(t.Handle(e));
}

}  // namespace
