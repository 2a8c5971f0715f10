/*
 * Locks the dragged piece, slides it to its final x, then sets the car, its parts and the smoke
 * going, swaps one engine loop for the other and completes after kDriveSeconds.
 */
#include "game/levels/Level46.h"

#include "engine/tween/Tween.h"

Level46::Level46() {
  Expose("MoveinCar", [this] { MoveinCar(); });
  Expose("CompleteLevel", [this] { CompleteLevel(); });
}

void Level46::OnStart() { StartLoop(carStart, 1); }

void Level46::MoveinCar() {
  auto* piece = rightObj.get();
  if (!piece) return;
  Lock(piece);
  // The callback runs after the slide, when the level may be gone, so it checks a handle.
  eng::Handle<Level46> self(this);
  eng::Tweens::LocalMoveX(piece->transform(), kPieceLockedX, 0.1f).OnComplete([self] {
    auto* level = self.get();
    if (!level) return;
    for (auto& part : level->carParts)
      if (auto* p = part.get()) p->PlayTween();
    if (auto* c = level->car.get()) c->PlayTween();
    if (auto* smoke = level->carSmoke.get()) smoke->Play();
    StopLoop(level->carStart);
    StartLoop(level->carMove, 1);
    level->Invoke("CompleteLevel", kDriveSeconds);
  });
}

void Level46::CompleteLevel() {
  if (auto* smoke = carSmoke.get()) smoke->Stop();
  StopLoop(carMove);
  Show(ansChecker, true);
  LevelComplete();
}
