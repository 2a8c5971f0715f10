#pragma once
// Where a track's values go: the object at a path under the animator and the component
// that holds the property. Resolved lazily, re-resolved when the target is gone.
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace eng {

class SpriteRenderer;
class Graphic;
class Image;

class AnimationBinding {
 public:
  AnimationBinding(std::string path, AnimatedProperty property) : path_(std::move(path)), property_(property) {}

  const std::string& path() const { return path_; }
  AnimatedProperty property() const { return property_; }

  // Finds the target under `root`; false when the path or the needed component is missing.
  bool Resolve(Object& root);
  // The target's current value; false when it cannot be resolved.
  bool Read(Object& root, AnimationValue& out);
  // Writes the value when it differs from the current one.
  void Write(Object& root, const AnimationValue& value);

  // The pose captured when the animator was created, restored by Rebind.
  bool hasInitial = false;
  AnimationValue initial;

 private:
  std::string path_;
  AnimatedProperty property_;
  Handle<Object> target_;
  Handle<SpriteRenderer> renderer_;
  Handle<Graphic> graphic_;
  Handle<Image> image_;
};

// Blends two values of `property` by weight w (0: a, 1: b). Angles take the shortest way;
// stepped properties switch to b at w >= 0.5.
AnimationValue BlendValues(AnimatedProperty property, const AnimationValue& a, const AnimationValue& b, float w);

}  // namespace eng
