/*
 * Puts the dropped object into the box: it is locked, then turned and hopped to its resting place,
 * and the landing shows the tick and completes the level.
 */
#include "game/levels/Level37.h"

#include "engine/tween/Tween.h"

Level37::Level37() { Expose("MoveinBox", [this] { MoveinBox(); }); }

void Level37::MoveinBox() {
  auto* drag = everythinObj.get();
  auto* rest = everythinObj_Pos.get();
  Lock(drag);
  Show(boxFront, true);
  if (drag && rest) {
    auto& t = drag->transform();
    eng::Tweens::Rotate(t, rest->transform().eulerAngles(), 0.3f, eng::RotateMode::Fast);
    // Captured as a handle so a landing after the level is gone does nothing.
    eng::Handle<Level37> self = this;
    eng::Tweens::Jump(t, rest->transform().position(), 0.2f, 1, 0.3f)
        .SetEase(eng::Ease::Linear)
        .OnComplete([self] {
          if (!self) return;
          Show(self->ansChecker, true);
          self->LevelComplete();
        });
  }
  for (auto& d : drags)
    if (d) d->is_dragable = false;
}
