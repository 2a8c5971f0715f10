/*
 * Plays out a catch and a delivery. CatchFish freezes the fish, sends the bird to it and, when the
 * turn ends, swaps the swimming fish for the one under the bird; DropFish then detaches that one
 * and finishes the level. isCatchFish and isTapBird gate the drop: the fish must be caught and the
 * bird held. Tween callbacks capture handles and check them again, since the objects may be gone
 * by then.
 */
#include "game/levels/Level68.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace {
constexpr float kCatch = 0.2f;
constexpr float kLevelOut = 0.5f;
constexpr float kDrop = 0.2f;
constexpr float kDropToTick = 0.3f;
constexpr eng::Vec3 kFlyOff{2.5f, 3.5f, 0};  // up and away past the top right
constexpr float kFlyOffSeconds = 1.2f;
}  // namespace

Level68::Level68() { Expose("CompleteLevel", [this] { CompleteLevel(); }); }

void Level68::StopBirdMoving() {
  if (auto* path = birdPath.get()) path->StopMove();
}

void Level68::CatchFish() {
  // One fish to catch: a second touch while the bird dives is the same catch.
  if (isCatchFish) return;
  auto* prey = fish.get();
  auto* hunter = bird.get();
  if (!prey || !hunter) return;
  // Paused before its position is read, so the fish is still there when the bird arrives.
  if (auto* swim = fishPath.get()) swim->PauseTween();
  auto& b = hunter->transform();
  const auto& f = prey->transform();
  if (f.childCount() > 1) eng::Tweens::Move(b, f.GetChild(1).position(), kCatch).SetEase(eng::Ease::Linear);
  isCatchFish = true;
  PlayClip(catchFish);
  eng::Handle<Level68> self(this);
  // Move and turn both last kCatch, so the swap below happens as the bird arrives. A fish turned
  // to 30 degrees sends the bird to -30.
  eng::Tweens::Rotate(b, {0, 0, -f.eulerAngles().z}, kCatch).OnComplete([self] {
    auto* level = self.get();
    if (!level) return;
    Show(level->fish, false);
    auto* carrier = level->bird.get();
    if (!carrier) return;
    auto& c = carrier->transform();
    if (c.childCount() > 0) {
      auto& carried = c.GetChild(0).object();
      level->refHolder = &carried;
      carried.SetActive(true);
      if (carried.transform().childCount() > 0)
        if (auto* body = carried.transform().GetChild(0).object().GetComponent<eng::Animator>()) body->Play("Dead");
    }
    eng::Tweens::Rotate(c, {0, 0, 0}, kLevelOut);
    if (auto* path = level->birdPath.get()) path->StartMove();
  });
}

void Level68::HoldBird() {
  isTapBird = true;
  eng::Debug::Log("True");
}

void Level68::DropBird() {
  isTapBird = false;
  eng::Debug::Log("False");
}

void Level68::DropFish() {
  if (!isCatchFish || !isTapBird) return;
  // The fish leaves the bird once: later visits of the boat find nothing to drop.
  isCatchFish = false;
  Lock(bird.get());
  // Its job done, the bird flies off up the sky rather than sitting on the fisherman.
  if (auto* b = bird.get()) {
    const eng::Vec3 at = b->transform().position();
    // The delay equals the fish's fall: the bird waits 0.2 s, then leaves. From (1, 2) it ends at
    // (3.5, 5.5).
    eng::Tweens::Move(b->transform(), at + kFlyOff, kFlyOffSeconds).SetEase(eng::Ease::InOutSine).SetDelay(kDrop);
  }
  auto* carried = refHolder.get();
  if (carried) {
    // Detached first, otherwise the bird's flight would carry the fish along.
    carried->transform().SetParent(nullptr, true);
    eng::Handle<eng::Object> fallen(*carried);
    eng::Handle<eng::Object> inBoat = fishBoatPos;
    if (auto* at = fishBoatPos.get())
      eng::Tweens::Move(carried->transform(), at->transform().position(), kDrop).OnComplete([fallen, inBoat] {
        Show(fallen, false);
        Show(inBoat, true);
      });
    eng::Handle<Level68> self(this);
    // The finish hangs on this turn and not on the move, so it comes even without a boat position.
    eng::Tweens::Rotate(carried->transform(), {0, 0, 0}, kDrop).OnComplete([self] {
      if (auto* level = self.get()) level->FinishAfter(kDropToTick);
    });
  }
  PlayClip(dropFish);
}

void Level68::CompleteLevel() { FinishAfter(kDropToTick); }
