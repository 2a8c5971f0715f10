#pragma once
// Calls back at the very start of each engine frame (before any other system or component)
// and at the end of its late phase (after every other system), and when the engine goes
// away. How the recorder and the replay see frames whoever drives them: the window, the
// headless loop, the monkey or a test.
#include <functional>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace player {

class FrameStartHook : public eng::EngineSystem {
 public:
  explicit FrameStartHook(eng::Engine&) {}
  int order() const override { return std::numeric_limits<int>::min(); }
  void Input() override {
    if (onStart) onStart();
  }
  std::function<void()> onStart;
};

class FrameEndHook : public eng::EngineSystem {
 public:
  explicit FrameEndHook(eng::Engine&) {}
  ~FrameEndHook() override {
    if (onGone) onGone();
  }
  int order() const override { return std::numeric_limits<int>::max(); }
  void Late() override {
    if (onEnd) onEnd();
  }
  std::function<void()> onEnd;
  std::function<void()> onGone;  // the engine is being destroyed
};

// Both hooks of `engine`, set to the given calls (empty calls detach).
inline void SetFrameHooks(eng::Engine& engine, std::function<void()> onStart, std::function<void()> onEnd,
                          std::function<void()> onGone) {
  engine.system<FrameStartHook>().onStart = std::move(onStart);
  auto& end = engine.system<FrameEndHook>();
  end.onEnd = std::move(onEnd);
  end.onGone = std::move(onGone);
}

}  // namespace player
