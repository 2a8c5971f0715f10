#pragma once
// The monkey's random inputs, from its own seeded generator (independent of the game's, so
// the same seed gives the same events whatever the game draws): presses, drags and releases
// of the mouse, one or two fingers, the wheel, taps aimed at what is on screen, odd frame
// lengths, and now and then a solve, a restart or an ad closed.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/monkey/MonkeyEvent.h"

namespace monkey {

// What the generator may aim at: the press points of what is on screen, and the screen size.
struct Aim {
  std::vector<eng::Vec2> targets;
  eng::Vec2 screen{1080, 1920};
  bool adShowing = false;
};

struct GeneratorOdds {
  double solveEvery = 150;     // events between solves, on average
  double restartEvery = 2500;  // events between app restarts, on average
};

class EventGenerator {
 public:
  explicit EventGenerator(uint64_t seed, GeneratorOdds odds = {});
  MonkeyEvent Next(const Aim& aim);
  // The monkey let go of everything (before a solve or a restart).
  void ForgetHeldInput();

 private:
  double Uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  eng::Vec2 Point(const Aim& aim);
  float FrameLength();
  MonkeyEvent MouseEvent(const Aim& aim);
  MonkeyEvent TouchEvent(const Aim& aim);

  std::mt19937_64 rng_;
  GeneratorOdds odds_;
  bool mouseDown_ = false;
  eng::Vec2 mouse_{540, 960};
  bool releaseNext_ = false;  // a tap: the release comes with the next event
  bool fingerDown_[2] = {false, false};
};

}  // namespace monkey
