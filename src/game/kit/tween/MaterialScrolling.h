#pragma once
// Scrolls a material's main texture offset by scrollOffset per second (a moving road).
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class MaterialScrolling : public eng::Component {
 public:
  eng::Material* material = nullptr;  // belongs to a renderer of the same scene
  eng::Vec2 scrollOffset;

 protected:
  void OnUpdate() override;
};
