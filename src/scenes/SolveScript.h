#pragma once
// A level's solve script: the inputs a player makes that solve it, as data, so that tests
// and the autoplayer run exactly the same taps and drags through the real input path.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace scenes {

struct SolveStep {
  enum class Kind {
    Tap,       // press and release on `object`
    Drag,      // press on `object`, move to `target` (an object) or to `point`, release
    Hold,      // press on `object` for `seconds`, then release
    HoldDrag,  // press on `object`, move to `target`/`point`, wait `seconds` there, release
    Wait,      // let `seconds` of game time pass
    WaitFor,   // wait until `object` is active in the scene (at most `seconds`)
    Wheel,     // pointer over `object`, the mouse wheel turned one notch up a frame, `seconds` notches
  };
  Kind kind = Kind::Wait;
  std::string object;   // name or path of the object pressed
  std::string target;   // name or path of the drop target (Drag), empty: use point
  eng::Vec3 point{};    // world point (Drag without a target)
  float seconds = 0;    // Hold / Wait / WaitFor length, Drag movement time (0: default 0.3 s)

  static SolveStep TapOn(std::string o) { return {Kind::Tap, std::move(o), {}, {}, 0}; }
  static SolveStep DragTo(std::string o, std::string t, float s = 0) { return {Kind::Drag, std::move(o), std::move(t), {}, s}; }
  static SolveStep DragToPoint(std::string o, eng::Vec3 p, float s = 0) { return {Kind::Drag, std::move(o), {}, p, s}; }
  static SolveStep HoldOn(std::string o, float s) { return {Kind::Hold, std::move(o), {}, {}, s}; }
  static SolveStep HoldAt(std::string o, std::string t, float s) { return {Kind::HoldDrag, std::move(o), std::move(t), {}, s}; }
  static SolveStep WaitSeconds(float s) { return {Kind::Wait, {}, {}, {}, s}; }
  static SolveStep WaitForObject(std::string o, float timeout = 5) { return {Kind::WaitFor, std::move(o), {}, {}, timeout}; }
  static SolveStep WheelOn(std::string o, int notches) {
    return {Kind::Wheel, std::move(o), {}, {}, static_cast<float>(notches)};
  }
};

using SolveScript = std::vector<SolveStep>;

}  // namespace scenes
