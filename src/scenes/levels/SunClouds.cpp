#include "scenes/levels/SunClouds.h"

#include "engine/physics/CircleCollider2D.h"
#include "scenes/GameArt.h"

namespace scenes {

SunClouds BuildSunClouds(eng::Engine& engine, const SunCloudsStyle& style) {
  SunClouds out;
  auto& sun = art::EmojiSprite(engine, "Sun", "☀️", style.sun, style.sunSize, style.order);
  out.sun = &sun.object();
  out.sunSprite = &sun;
  auto& grow = sun.object().AddComponent<TweenScale>();
  grow.scaleTo = {1.25f, 1.25f, 1};
  grow.scaleTime = 0.6f;
  grow.easeType = eng::Ease::OutBack;
  grow.SetEnabled(false);
  out.sunGrow = &grow;
  // The zone is a little smaller than the sun, so a cloud must really cover it to count, and
  // an object of its own, so that the sun growing at the win does not reach the clouds again.
  auto& zoneObject = engine.CreateObject("SunZone");
  zoneObject.transform().SetPosition(style.sun);
  auto& zoneCollider = zoneObject.AddComponent<eng::CircleCollider2D>(style.sunSize * 0.3f);
  zoneCollider.isTrigger = true;
  auto& zone = zoneObject.AddComponent<CommonA::TriggerEvents>();
  zone.SetCol(zoneCollider);
  out.zone = &zone;
  int i = 0;
  for (auto offset : style.cloudOffsets) {
    // One read of the counter per cloud: the name and the order are two arguments, whose
    // order of evaluation is the compiler's.
    const int n = i++;
    auto& cloud = art::DraggableEmoji(engine, "Cloud" + std::to_string(n),
                                      {.glyph = style.cloudGlyph,
                                       .pos = style.sun + offset,
                                       .size = style.cloudSize,
                                       .radius = style.cloudSize * 0.32f,
                                       .order = style.order + 1 + n,
                                       .pickSound = "whoosh",
                                       .returns = false});
    if (auto* body = cloud.object().GetComponent<eng::Collider2D>()) zone.AddTarget(*body);
    out.clouds.push_back(&cloud);
  }
  return out;
}

}  // namespace scenes
