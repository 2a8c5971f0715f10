/*
 * Answers a press on the hexagon by locking the drags, moving the verdict onto the shape, pulsing
 * it and completing the level.
 */
#include "game/levels/Level77_Hexagon.h"

#include "engine/tween/Tween.h"

Level77_Hexagon::Level77_Hexagon() { Expose("HexagonPress", [this] { HexagonPress(); }); }

void Level77_Hexagon::HexagonPress() {
  for (auto& d : drags)
    if (d) d->is_dragable = false;
  eng::Vec3 at = hexagon->transform().position();
  correct->transform().SetPosition({at.x, at.y, 0});
  eng::Tweens::Scale(hexagon->transform(), 1.1f, 0.2f).SetLoops(2);
  CallCorrect(0.75f);
  CallLevelComplete();
}
