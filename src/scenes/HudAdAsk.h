#pragma once
// A press that asks for a rewarded ad (Hint with too few coins, Skip, the shop's "Watch an
// ad") and what came of it at once: the request puts the ad on the screen in the same call,
// or there is none to show. Without an ad the request does nothing visible, so the HUD says
// so instead of leaving the press unanswered.
#include <functional>

#include "engine/core/Engine.h"

namespace scenes {

enum class AdAsk {
  NotAsked,       // the press asked for no ad (the free coins were there, or it was refused)
  Showing,        // an ad took the screen
  NoneAvailable,  // an ad was asked for and none came
};

// Runs `press`. `asks` says whether the press asks for an ad; where the ad dispatcher is up,
// whether a reward was really requested is read from it, so a press that was turned away
// (say while a verdict is on its way) is not taken for a missing ad.
AdAsk AskForAd(eng::Engine& engine, bool asks, const std::function<void()>& press);

inline constexpr const char* kNoAdLine = "No ad available right now. Try again soon.";

}  // namespace scenes
