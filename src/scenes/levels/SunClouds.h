#pragma once
// The sun hidden behind clouds that the player drags away, shared by the cloud levels. The
// sun's zone counts the clouds over it: `covered` is raised when one moves onto the sun,
// `uncovered` when one leaves; each cloud starts over the sun, so the counts start there.
// Once the sky is clear a level enables `sunGrow`, and the sun swells as it shines out.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Signal.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/drag/BasicDrag.h"
#include "game/kit/triggers/TriggerEvents.h"
#include "game/kit/tween/TweenScale.h"

namespace scenes {

struct SunCloudsStyle {
  eng::Vec3 sun{1.2f, 2.0f, 0};
  float sunSize = 1.5f;
  // Cloud centres relative to the sun; each overlaps it, and none lies on another cloud, so
  // a press on a cloud's middle picks that cloud.
  std::vector<eng::Vec3> cloudOffsets{{-0.45f, 0.25f, 0}, {0.5f, 0.1f, 0}, {0.05f, -0.45f, 0}};
  float cloudSize = 1.5f;
  std::string cloudGlyph = "☁️";
  int order = 10;  // the sun's sorting order; clouds are drawn above it
};

struct SunClouds {
  eng::Object* sun = nullptr;
  eng::SpriteRenderer* sunSprite = nullptr;
  std::vector<BasicDrag*> clouds;  // named "Cloud0", "Cloud1", ...
  CommonA::TriggerEvents* zone = nullptr;
  TweenScale* sunGrow = nullptr;  // disabled until the level enables it
  eng::SceneEvent& covered() const { return zone->enterWiring(); }
  eng::SceneEvent& uncovered() const { return zone->exitWiring(); }
};

SunClouds BuildSunClouds(eng::Engine& engine, const SunCloudsStyle& style = {});

}  // namespace scenes
