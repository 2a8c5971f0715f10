#pragma once
// One step of the monkey: a raw input (or none) and the length of the frame that follows it,
// or one of the monkey's own moves. Everything a run does comes out of the generator as
// these, so a recorder can hook them in one place.
#include <string>

#include "engine/input/RawInput.h"

namespace monkey {

struct MonkeyEvent {
  enum class Kind {
    Input,       // feed `input`, then run one frame of `frameSeconds`
    Idle,        // no input, one frame of `frameSeconds`
    CloseAd,     // press the close button of a full-screen ad, if it has one yet
    Solve,       // tidy up and play the level's solve script: it must still win
    RestartApp,  // quit and start again on the same data folder
  };
  Kind kind = Kind::Idle;
  eng::RawInput input;
  float frameSeconds = 1.0f / 60.0f;
};

// "press 312,905 down", "idle", "solve" ...: for reports and recordings.
std::string Describe(const MonkeyEvent& event);

}  // namespace monkey
