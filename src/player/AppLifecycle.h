#pragma once
// What the system says about the app's life: running low on memory, going to the background
// and coming back, being terminated. Desktop SDL rarely sends these; mobile and some
// desktop back ends do.
//  - Low memory: the player frees its texture cache (rebuilt on the next frame as needed)
//    and raises eng::Platform::lowMemory.
//  - Entering the background: game time pauses and audio goes quiet (as when minimised);
//    once in the background the stores are flushed and memory is released as for low
//    memory, because a background app is the first the system reclaims from or kills.
//    The game hears both moves through eng::Platform::applicationPause.
//  - Back in the foreground: the pause ends. Terminating: the stores are flushed.
#include <SDL.h>

#include <functional>

#include "engine/core/Engine.h"
#include "player/FocusPause.h"

namespace player {

// True when `event` was an app life event (handled here).
bool HandleAppEvent(const SDL_Event& event, eng::Engine& engine, FocusPause& focus,
                    const std::function<void()>& releaseCaches);

}  // namespace player
