#pragma once
// An authoring-time tidy-up, never run by the game: moves every sprite renderer and canvas
// of the loaded scenes, inactive ones included, from the retired layers into the UI layer.
// Scenes here are built by code with numbered sorting layers, so the layers are numbers.
#include <initializer_list>

namespace eng {
class Engine;
}

class FixSortingLayer {
 public:
  // How many renderers and canvases it moved.
  static int Fix(eng::Engine& engine, std::initializer_list<int> retiredLayers, int uiLayer);
};
