/*
 * Answers the drop of the chocolate: the dog's animation is reset and stopped, the chocolate is
 * locked and hops to its landing place, and the level completes when the hop ends.
 */
#include "game/levels/Level41.h"

#include "engine/tween/Tween.h"

Level41::Level41() { Expose("MoveinBox", [this] { MoveinBox(); }); }

void Level41::MoveinBox() {
  if (auto* animator = dog.get()) {
    animator->Rebind();
    animator->SetEnabled(false);
  }
  auto* chocolate = chocolateObj.get();
  Lock(chocolate);
  auto* landing = chocolateObj_Pos.get();
  if (!chocolate || !landing) return;
  eng::Handle<Level41> self = this;
  // The positions are local, so both objects need the same parent for the hop to land on the mark.
  eng::Tweens::LocalJump(chocolate->transform(), landing->transform().localPosition(), 3, 1, 0.6f).OnComplete([self] {
    if (!self) return;
    Show(self->ansChecker, true);
    self->LevelComplete();
  });
}
