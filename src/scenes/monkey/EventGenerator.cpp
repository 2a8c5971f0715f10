/*
 * Turns one seeded random stream into a series of player-like steps for the monkey to play. Next
 * picks the kind of step, then leaves the details to the mouse, touch, aiming and frame-length
 * helpers. The held mouse button and fingers are remembered between calls, so a press is followed
 * by drags and a release. How many draws a call takes depends on that state and on the Aim passed
 * in, so a seed repeats its events only when the aims repeat too, and an added or removed draw
 * changes all that follows.
 */
#include "scenes/monkey/EventGenerator.h"

#include <cstdio>

namespace monkey {

// The text left in buf is returned after the switch, so a new kind must either fill buf or return
// its own string.
std::string Describe(const MonkeyEvent& e) {
  char buf[160];
  const auto& in = e.input;
  switch (e.kind) {
    case MonkeyEvent::Kind::Idle: std::snprintf(buf, sizeof buf, "idle %.4f s", e.frameSeconds); break;
    case MonkeyEvent::Kind::CloseAd: return "close the ad";
    case MonkeyEvent::Kind::Solve: return "solve";
    case MonkeyEvent::Kind::RestartApp: return "restart the app";
    case MonkeyEvent::Kind::Input:
      switch (in.kind) {
        case eng::RawInput::Kind::Mouse:
          std::snprintf(buf, sizeof buf, "mouse %.0f,%.0f %s, %.4f s", in.position.x, in.position.y, in.down ? "down" : "up",
                        e.frameSeconds);
          break;
        case eng::RawInput::Kind::Wheel: std::snprintf(buf, sizeof buf, "wheel %.2f, %.4f s", in.wheel, e.frameSeconds); break;
        case eng::RawInput::Kind::TouchDown:
        case eng::RawInput::Kind::TouchMove:
          std::snprintf(buf, sizeof buf, "finger %d %s %.0f,%.0f, %.4f s", in.fingerId,
                        in.kind == eng::RawInput::Kind::TouchDown ? "down" : "move", in.position.x, in.position.y,
                        e.frameSeconds);
          break;
        case eng::RawInput::Kind::TouchUp:
        case eng::RawInput::Kind::TouchCancel:
          std::snprintf(buf, sizeof buf, "finger %d %s, %.4f s", in.fingerId,
                        in.kind == eng::RawInput::Kind::TouchUp ? "up" : "cancelled", e.frameSeconds);
          break;
        case eng::RawInput::Kind::Key: std::snprintf(buf, sizeof buf, "key %d, %.4f s", in.key, e.frameSeconds); break;
      }
      break;
  }
  return buf;
}

EventGenerator::EventGenerator(uint64_t seed, GeneratorOdds odds) : rng_(seed), odds_(odds) {}

// Clears the generator's record only; Monkey::LetGo feeds the real releases to the engine first.
// Dropping releaseNext_ as well keeps a tap begun earlier from sending its release afterwards. The
// pointer position stays.
void EventGenerator::ForgetHeldInput() {
  mouseDown_ = releaseNext_ = false;
  fingerDown_[0] = fingerDown_[1] = false;
}

eng::Vec2 EventGenerator::Point(const Aim& aim) {
  const double r = Uniform();
  // With no targets, this 65% share falls through to the on-screen case below, which also keeps
  // Below from being called with 0.
  if (r < 0.65 && !aim.targets.empty()) {
    // Near something a player would press, as fingers land: a little off.
    eng::Vec2 t = aim.targets[static_cast<size_t>(Below(static_cast<int>(aim.targets.size())))];
    // Half the aimed points land within 8 units of the target on each axis, the rest within 60.
    // With 60, a draw of 0.75 gives (1.5 - 1) * 60, an offset of +30.
    const float jitter = static_cast<float>(Uniform() < 0.5 ? 8 : 60);
    return {t.x + static_cast<float>((Uniform() * 2 - 1) * jitter), t.y + static_cast<float>((Uniform() * 2 - 1) * jitter)};
  }
  if (r < 0.97) return {static_cast<float>(Uniform() * aim.screen.x), static_cast<float>(Uniform() * aim.screen.y)};
  // Off the screen now and then: a pointer dragged out of the window.
  return {static_cast<float>((Uniform() * 3 - 1) * aim.screen.x), static_cast<float>((Uniform() * 3 - 1) * aim.screen.y)};
}

// A single draw picks the class of frame: 60% normal, then 10% of zero length, 10% between 0.5 and
// 10.5 ms, 10% at 30 per second, and 5% for each of the two long ones.
float EventGenerator::FrameLength() {
  const double r = Uniform();
  if (r < 0.6) return 1.0f / 60.0f;
  if (r < 0.7) return 0;
  if (r < 0.8) return static_cast<float>(0.0005 + Uniform() * 0.01);
  if (r < 0.9) return 1.0f / 30.0f;
  if (r < 0.95) return 0.1f;
  return 0.25f;  // longer than the engine's longest game-time step
}

MonkeyEvent EventGenerator::MouseEvent(const Aim& aim) {
  MonkeyEvent e;
  e.kind = MonkeyEvent::Kind::Input;
  const double r = Uniform();
  // A raised button goes down half the time and a held one comes up a quarter of the time;
  // otherwise the pointer only moves.
  if (!mouseDown_ && r < 0.5) {
    mouse_ = Point(aim);
    mouseDown_ = true;
    releaseNext_ = Uniform() < 0.35;  // a tap rather than a press held and dragged
  } else if (mouseDown_ && r < 0.25) {
    mouseDown_ = false;
  } else {
    // A drag (or a hover) in steps a hand makes, sometimes a jump.
    if (Uniform() < 0.8) {
      // The steps add up without clamping, so the pointer can wander off the screen until a jump
      // places it again.
      mouse_.x += static_cast<float>((Uniform() * 2 - 1) * 40);
      mouse_.y += static_cast<float>((Uniform() * 2 - 1) * 40);
    } else {
      mouse_ = Point(aim);
    }
  }
  e.input = eng::RawInput::Mouse(mouse_, mouseDown_);
  return e;
}

MonkeyEvent EventGenerator::TouchEvent(const Aim& aim) {
  MonkeyEvent e;
  e.kind = MonkeyEvent::Kind::Input;
  const int finger = Below(2);
  // The flag keeps each finger's order valid: a down first, then moves, then one up or cancel
  // before the next down.
  auto& down = fingerDown_[finger];
  if (!down) {
    e.input = eng::RawInput::TouchDown(finger, Point(aim));
    down = true;
  } else if (Uniform() < 0.3) {
    e.input = Uniform() < 0.9 ? eng::RawInput::TouchUp(finger) : eng::RawInput::TouchCancel(finger);
    down = false;
  } else {
    e.input = eng::RawInput::TouchMove(finger, Point(aim));
  }
  return e;
}

MonkeyEvent EventGenerator::Next(const Aim& aim) {
  MonkeyEvent e;
  // The second half of a tap comes before any other choice, so nothing gets between press and
  // release, and it uses the unchanged position of the press.
  if (releaseNext_) {
    releaseNext_ = false;
    mouseDown_ = false;
    e.kind = MonkeyEvent::Kind::Input;
    e.input = eng::RawInput::Mouse(mouse_, false);
    e.frameSeconds = FrameLength();
    return e;
  }
  // Uniform is below 1, so the product is under 1 once in restartEvery calls on average: odds of
  // 2500 give a chance of 0.0004. Odds of 1 or less would restart every time.
  if (Uniform() * odds_.restartEvery < 1) {
    e.kind = MonkeyEvent::Kind::RestartApp;
    return e;
  }
  if (Uniform() * odds_.solveEvery < 1) {
    e.kind = MonkeyEvent::Kind::Solve;
    return e;
  }
  if (aim.adShowing && Uniform() < 0.2) {
    e.kind = MonkeyEvent::Kind::CloseAd;
    return e;
  }
  const double r = Uniform();
  if (r < 0.6) e = MouseEvent(aim);
  else if (r < 0.75) e = TouchEvent(aim);
  else if (r < 0.8) {
    e.kind = MonkeyEvent::Kind::Input;
    e.input = eng::RawInput::Wheel(static_cast<float>((Uniform() * 2 - 1) * 3));
  } else {
    e.kind = MonkeyEvent::Kind::Idle;
  }
  // Set last because MouseEvent and TouchEvent replace the whole event, leaving the default frame
  // length in it.
  e.frameSeconds = FrameLength();
  return e;
}

}  // namespace monkey
