#pragma once
// A small game for flow tests: the real first scene and HUD over a list of test level
// scenes "TestLevel1".."TestLevelN", each with a probe level script on either base.
#include <string>
#include <vector>

#include "game/framework/BaseLevel.h"
#include "game/framework/CommonLevel.h"
#include "scenes/Hud.h"
#include "support/Harness.h"

namespace test_game {

// Level scripts that do nothing on their own: tests call the base operations.
class ProbeLevel : public CommonLevel {};
class ProbeBaseLevel : public BaseLevel {};

enum class Base { Common, Old };

std::string LevelName(int n);

// Registers "Splash" and `levels` test level scenes on the harness (kept across Restart).
// Unless `firstRun`, every start is past the age gate and asks for no consent.
void RegisterGame(testing_support::Harness& h, int levels, Base base = Base::Common, bool firstRun = false);
// The same over test levels of the given names, in this order (registered again after a
// Restart, a list that changed between two runs).
void RegisterGame(testing_support::Harness& h, const std::vector<std::string>& levels, Base base = Base::Common,
                  bool firstRun = false);

// The running test level's script.
ProbeLevel* Common(testing_support::Harness& h);
ProbeBaseLevel* Old(testing_support::Harness& h);

// Clears what earlier tests left in the process-wide flags.
void ResetFlags();

}  // namespace test_game
