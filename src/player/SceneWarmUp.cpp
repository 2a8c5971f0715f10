/*
 * Draws a scene's sprites, images and texts through the scene drawer while the painter is in
 * warm-up. A scene load runs WarmUp, which draws the current draw list at once and then queues the
 * components found; Continue takes them from the front of that queue in later frames. Both need
 * the drawer to accept the engine's camera first, and both hand the painter the same life token.
 */
#include "player/SceneWarmUp.h"

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "player/Painter.h"
#include "player/SceneDrawer.h"

namespace player {

namespace {

// The painter in its warm-up for as long as this lives.
struct Warming {
  Painter& painter;
  Warming(Painter& p, std::weak_ptr<const void> life) : painter(p) { painter.BeginWarmUp(std::move(life)); }
  ~Warming() { painter.EndWarmUp(); }
  Warming(const Warming&) = delete;
  Warming& operator=(const Warming&) = delete;
};

}  // namespace

void SceneWarmUp::Follow(eng::Engine& engine) {
  loaded_.Disconnect();
  waiting_.clear();
  loaded_ = engine.sceneLoaded().Connect([this, &engine](const std::string&) { WarmUp(engine); });
  if (engine.activeScene()) WarmUp(engine);
}

void SceneWarmUp::Warm(const Waiting& item) {
  const eng::Component* c = item.component.get();
  if (!c) return;  // gone before its turn
  switch (item.kind) {
    case 0: drawer_.DrawSpriteRenderer(static_cast<const eng::SpriteRenderer&>(*c)); break;
    case 1: drawer_.DrawImage(static_cast<const eng::Image&>(*c)); break;
    default: drawer_.DrawText(static_cast<const eng::Text&>(*c)); break;
  }
}

void SceneWarmUp::WarmUp(eng::Engine& engine) {
  // Comes before the camera check, so the old token is dropped and the old queue emptied even when
  // this returns early.
  life_ = std::make_shared<const int>(0);  // the last scene's textures may go
  waiting_.clear();
  if (!drawer_.UseCameraOf(engine)) return;
  {
    Warming warming(painter_, life_);
    eng::ForEachDrawable(engine, [this](const eng::DrawItem& item) {
      // Custom has no case in Warm: it would fall to the default there and be cast to a Text.
      if (item.kind != eng::DrawKind::Custom) Warm({static_cast<int>(item.kind), item.component});
    });
  }
  static_assert(static_cast<int>(eng::DrawKind::Sprite) == 0 && static_cast<int>(eng::DrawKind::Image) == 1 &&
                static_cast<int>(eng::DrawKind::Text) == 2);
  // Everything else it holds, shown yet or not; what the first frame shows is found made.
  for (const auto* r : engine.FindAll<eng::SpriteRenderer>(true)) waiting_.push_back({0, r});
  for (const auto* image : engine.FindAll<eng::Image>(true)) waiting_.push_back({1, image});
  for (const auto* text : engine.FindAll<eng::Text>(true)) waiting_.push_back({2, text});
}

void SceneWarmUp::Continue(eng::Engine& engine, Clock::time_point frameStart) {
  if (waiting_.empty() || Clock::now() - frameStart >= kFrameTimeToWarmWithin) return;
  if (!drawer_.UseCameraOf(engine)) return;
  Warming warming(painter_, life_);
  // The clock is read between items, not during one: an item begun at 7 ms that takes 3 ends at
  // 10, past the limit of 8, and the rest wait.
  while (!waiting_.empty() && Clock::now() - frameStart < kFrameTimeToWarmWithin) {
    Waiting item = std::move(waiting_.front());
    waiting_.pop_front();
    Warm(item);
  }
}

}  // namespace player
