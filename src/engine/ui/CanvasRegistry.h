#pragma once
// The canvases that are shown now (enabled, active in the scene), kept as they show and
// hide, so that the UI ray cast walks only canvas subtrees instead of the whole scene.
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"

namespace eng {

class Canvas;
class Engine;

class CanvasRegistry : public EngineSystem {
 public:
  explicit CanvasRegistry(Engine&) {}
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // Shown root canvases (no canvas above them), in tree order.
  std::vector<Canvas*> RootCanvasesInTreeOrder() const;

 private:
  std::vector<Handle<Canvas>> shown_;
};

}  // namespace eng
