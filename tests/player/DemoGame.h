#pragma once
// A tiny game for the player's tests: a first scene that goes to the stored level, and
// levels solved by a tap or a drag, each with an end screen and a Next button, built the
// way the real levels are (an "EndScreen" object that becomes active, a "NextBtn" in it).
#include "engine/core/Engine.h"
#include "player/Player.h"

namespace demo {

inline constexpr eng::Color kBackground{0.2f, 0.6f, 0.2f, 1};  // green
inline constexpr eng::Color kStarColour{1, 0, 0, 1};            // red
inline constexpr eng::Color kBarColour{0, 0, 1, 1};             // blue

// Levels: "DemoTap" (tap the red "Star"), "DemoDrag" (drag "Box" onto "Goal"). With
// `brokenSecond`, the second level's script taps an object that does not exist.
player::GameSetup Game(bool brokenSecond = false);

// The first level alone: a red 1-unit square at the world origin, and a UI bar of 400 x 100
// reference pixels at 600 px above the centre, filled half from the left.
void BuildTapLevel(eng::Engine& engine);

}  // namespace demo
