/*
 * Makes one pass over sprite renderers and one over canvases, and adds up their counts.
 */
#include "game/housekeeping/FixSortingLayer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace {

// With retired layers 3 and 5 and uiLayer 9, components on 3, 4 and 5 end on 9, 4 and 9, and 2 is
// returned.
template <class T>
int MoveLayers(eng::Engine& engine, std::initializer_list<int> retired, int uiLayer) {
  int moved = 0;
  for (auto* c : engine.FindAll<T>(true))
    if (std::find(retired.begin(), retired.end(), c->sortingLayer) != retired.end()) {
      c->sortingLayer = uiLayer;
      ++moved;
    }
  return moved;
}

}  // namespace

int FixSortingLayer::Fix(eng::Engine& engine, std::initializer_list<int> retiredLayers, int uiLayer) {
  return MoveLayers<eng::SpriteRenderer>(engine, retiredLayers, uiLayer) +
         MoveLayers<eng::Canvas>(engine, retiredLayers, uiLayer);
}
