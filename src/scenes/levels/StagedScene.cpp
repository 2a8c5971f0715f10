/*
 * Helpers for staged scenes: one prepares the hidden tick picture, and two switch between pixel
 * and world units in the object tree.
 */
#include "scenes/levels/StagedScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"
#include "scenes/GameArt.h"

namespace scenes::staged {

eng::Object& TickObject(const HudRefs& hud) {
  auto& image = *hud.correct->correctImage;
  image.sprite = hud.correct->correct;
  image.object().SetActive(false);
  return image.object();
}

// Scales by one pixel's world size, so children can be positioned in pixels.
eng::Object& PixelParent(eng::Engine& engine, const std::string& name, eng::Vec3 pos) {
  auto& o = engine.CreateObject(name);
  o.transform().SetPosition(pos);
  o.transform().SetLocalScale({art::WorldUnits(1), art::WorldUnits(1), 1});
  return o;
}

// Takes its position in pixels, then scales back up to cancel the parent's shrinking.
eng::Object& PixelChild(eng::Engine& engine, const std::string& name, eng::Object& parent, eng::Vec2 localPixels) {
  auto& o = engine.CreateObject(name, &parent);
  o.transform().SetLocalPosition({localPixels.x, localPixels.y, 0});
  o.transform().SetLocalScale({art::Pixels(1), art::Pixels(1), 1});
  return o;
}

}  // namespace scenes::staged
