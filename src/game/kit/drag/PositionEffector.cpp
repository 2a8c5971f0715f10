/*
 * Turns a vertical drag into a rotation of the effect targets. A press records the start point,
 * each frame maps the travel to 0..1 and blends the targets from their starting angles to
 * maxAngles, and the first arrival tells the level and disables the component. OnStart must run
 * first, since it stores the starting angles.
 */
#include "game/kit/drag/PositionEffector.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/framework/Preferences.h"
#include "game/kit/drag/PointerWorld.h"

void PositionEffector::OnStart() {
  defaultAngles.clear();
  // An empty target still gets an entry, which keeps both lists matched by index.
  for (auto& t : effectTargets) defaultAngles.push_back(t ? t->transform().localEulerAngles() : eng::Vec3{});
}

void PositionEffector::OnPointerPress() {
  if (Preferences::isPause) return;
  startPos = pointer_world::PointerPoint(engine()).xy();
  isEffecting = true;
}

void PositionEffector::OnPointerRelease() {
  if (Preferences::isPause) return;
  isEffecting = false;
}

void PositionEffector::OnUpdate() {
  if (!isEffecting || Preferences::isPause) return;
  currentPos = pointer_world::PointerPoint(engine()).xy();
  diffVector.x = currentPos.x - startPos.x;
  float dy = currentPos.y - startPos.y;
  float e = 0;
  // Right of world x = 0 upward travel counts, elsewhere downward: with yMax 4, moving 3 that way
  // gives 0.75.
  if (currentPos.x > 0) {
    dy = std::clamp(dy, 0.0f, std::max(yMax, 0.0f));
    e = yMax != 0 ? dy / yMax : 0;
  } else {
    dy = std::clamp(dy, std::min(-yMax, 0.0f), 0.0f);
    e = yMax != 0 ? dy / -yMax : 0;
  }
  diffVector.y = dy;
  effectValue = eng::Clamp01(e);

  bool caught = false;
  for (size_t i = 0; i < effectTargets.size() && i < defaultAngles.size(); ++i) {
    eng::Object* target = effectTargets[i].get();
    if (!target) continue;
    eng::Vec3 d = defaultAngles[i];
    target->transform().SetLocalEulerAngles(d + (maxAngles - d) * effectValue);
    eng::Vec3 diff = target->transform().localEulerAngles() - maxAngles;
    if (!caught && diff.x * diff.x + diff.y * diff.y + diff.z * diff.z < 1e-10f) {
      // Told once, even when several targets arrive in the same frame.
      caught = true;
      if (level)
        level->CallOperation("AfterCatch");
      else
        eng::Debug::LogWarning("PositionEffector " + object().Path() + " has no level to tell of the catch");
      SetEnabled(false);
    }
  }
}
