#pragma once
// The first-run age gate of the first scene: a panel over the splash with the age
// confirmation, the privacy policy and an exit, and the consent flow's object, which the
// gate switches on once it is passed (so the consent form comes after the gate).
#include "engine/core/Engine.h"

class Splash;

namespace scenes {

inline constexpr int kGateLayer = 120;  // over the splash and everything else

void BuildAgeGate(eng::Engine& engine, Splash& splash);

}  // namespace scenes
