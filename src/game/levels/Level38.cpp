/*
 * Runs from a tap to the broken egg: TapScrew locks the screw, swells it, then shrinks and drops
 * it, and switches on the egg's animator during the drop. From there the egg's animation events
 * play the sounds and call EnableAnsTick, which completes the level.
 */
#include "game/levels/Level38.h"

#include "engine/tween/Tween.h"

Level38::Level38() {
  Expose("TapScrew", [this] { TapScrew(); });
  Expose("EnableAnsTick", [this] { EnableAnsTick(); });
  Expose("TapScrewSound", [this] { TapScrewSound(); });
  Expose("EggBreakSound", [this] { EggBreakSound(); });
  Expose("EggRollingSound", [this] { EggRollingSound(); });
  Expose("StopRollingSound", [this] { StopRollingSound(); });
  Expose("EnableAnimatorEggDrop", [this] { EnableAnimatorEggDrop(); });
}

void Level38::TapScrew() {
  auto* drag = screw.get();
  if (!drag) return;
  Lock(drag);
  auto& t = drag->transform();
  eng::Handle<Level38> self = this;
  eng::Tweens::Scale(t, eng::Vec3{1.5f, 1.5f, 0}, 0.15f).SetEase(eng::Ease::OutBack).OnComplete([self] {
    // Level and screw are looked up again, as either may be gone when the swelling ends.
    auto* level = self.get();
    auto* pulled = level ? level->screw.get() : nullptr;
    if (!pulled) return;
    auto& screwTransform = pulled->transform();
    eng::Tweens::Scale(screwTransform, eng::Vec3{1, 1, 0}, 0.1f).SetEase(eng::Ease::Linear);
    if (auto* drop = level->screwPos.get())
      eng::Tweens::LocalMove(screwTransform, drop->transform().localPosition(), 0.5f);
    // Counted from the end of the swelling: 0.15 + 0.2 = 0.35 s after the tap, with the 0.5 s drop
    // still under way. It does not depend on screwPos being set.
    level->Invoke("EnableAnimatorEggDrop", 0.2f);
  });
  PlayClip(tapScrew);
}

void Level38::EnableAnimatorEggDrop() {
  if (auto* animator = eggDrop.get()) animator->SetEnabled(true);
}

void Level38::EnableAnsTick() {
  Show(ansChecker, true);
  LevelComplete();
}

void Level38::TapScrewSound() {
  PlayClip(tapScrew);
}

void Level38::EggBreakSound() {
  PlayClip(eggbrake);
}

void Level38::EggRollingSound() {
  StartLoop(eggRolling, 0.7f);
}

void Level38::StopRollingSound() {
  StopLoop(eggRolling);
}
