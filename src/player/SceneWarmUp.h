#pragma once
// Rasterises a scene's pictures and texts ahead of the frames that draw them. As the scene is
// built: what its first frame shows, so that frame finds them ready instead of making them
// while it draws. Then, a few per frame in what is left of it, the rest (a panel that shows
// only at the end of the level, a picture that fades in), at the size the scene's first
// frame would show them. They are kept while the scene runs, however long they go unused;
// the next scene's load lets them go.
#include <chrono>
#include <deque>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

namespace eng {
class Component;
class Engine;
}  // namespace eng

namespace player {

class Painter;
class SceneDrawer;

class SceneWarmUp {
 public:
  using Clock = std::chrono::steady_clock;
  // A frame that has taken this long by the time Continue is called starts no more.
  static constexpr Clock::duration kFrameTimeToWarmWithin = std::chrono::milliseconds(8);

  SceneWarmUp(Painter& painter, SceneDrawer& drawer) : painter_(painter), drawer_(drawer) {}
  ~SceneWarmUp() { loaded_.Disconnect(); }
  SceneWarmUp(const SceneWarmUp&) = delete;
  SceneWarmUp& operator=(const SceneWarmUp&) = delete;

  // Warms the scene `engine` runs now and each one it loads from now on (one engine at a
  // time: following another lets the last one go).
  void Follow(eng::Engine& engine);
  // What the running scene's first frame shows, now; the rest is left to Continue.
  void WarmUp(eng::Engine& engine);
  // After a frame that started at `frameStart`: more of the rest while the frame is young.
  void Continue(eng::Engine& engine, Clock::time_point frameStart);
  size_t waiting() const { return waiting_.size(); }

 private:
  struct Waiting {
    int kind;  // 0 sprite renderer, 1 image, 2 text
    eng::Handle<const eng::Component> component;
  };
  void Warm(const Waiting& item);

  Painter& painter_;
  SceneDrawer& drawer_;
  eng::Connection loaded_;
  std::shared_ptr<const int> life_;  // the running scene's textures are kept while it lives
  std::deque<Waiting> waiting_;
};

}  // namespace player
