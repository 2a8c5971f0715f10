/*
 * Plays the kick, then a quarter of a second later swaps the door objects and sends the kid to
 * kidOutPos. The end of his flight schedules CompleteLevel.
 */
#include "game/levels/Level56.h"

#include "engine/tween/Tween.h"

Level56::Level56() {
  Expose("DoorOpen", [this] { DoorOpen(); });
  Expose("CompleteLevel", [this] { CompleteLevel(); });
}

void Level56::OpenDoor() {
  auto* baba = babaG.get();
  if (!baba) return;
  Lock(baba);
  if (auto* animator = baba->object().GetComponent<eng::Animator>()) animator->Play("Kick");
  PlayClip(kick);
  Invoke("DoorOpen", 0.25f);
}

void Level56::DoorOpen() {
  PlayClip(babaLaugh);
  auto* boy = kid.get();
  auto* out = kidOutPos.get();
  if (boy && out) {
    // The animator is reset and switched off before the tweens start, since a running one could
    // overwrite the position and rotation they set.
    boy->Rebind();
    boy->SetEnabled(false);
    auto& t = boy->transform();
    eng::Tweens::Rotate(t, {0, 0, out->transform().eulerAngles().z}, 0.3f).SetEase(eng::Ease::Linear);
    eng::Handle<Level56> self(this);
    eng::Tweens::Move(t, out->transform().position(), 0.3f).SetEase(eng::Ease::Linear).OnComplete([self] {
      if (auto* level = self.get()) level->Invoke("CompleteLevel", 0.5f);
    });
  }
  for (auto& o : doorOpen) Show(o, true);
  for (auto& o : doorClose) Show(o, false);
}

void Level56::CompleteLevel() { FinishAfter(0.3f); }
