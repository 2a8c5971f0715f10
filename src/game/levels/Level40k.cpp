/*
 * Sends each tapped plate to one side of the table and into that side's next hand. A tap runs
 * through MovePlate, which picks the side, then Roll, which takes the hand index, then Landed when
 * the roll ends. rightInd and leftInd go up as a roll starts, so plates tapped while others still
 * roll get different hands. The right side's third landing starts the closing scene in Finish.
 */
#include "game/levels/Level40k.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/InputSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace {

eng::Object* At(const std::vector<eng::Handle<eng::Object>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

void SetShown(eng::Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

// The plate's own drawing order on the "UI" layer, above the hands it lies in.
void DrawOwnOrder(eng::Object& plate, int order) {
  auto* canvas = plate.GetComponent<eng::Canvas>();
  if (!canvas) canvas = &plate.AddComponent<eng::Canvas>();
  canvas->overlay = false;
  canvas->overrideSorting = true;
  canvas->sortingLayer = Level40k::kUiLayer;
  canvas->sortingOrder = order;
}

}  // namespace

Level40k::Level40k() {
  ExposeInt("MovePlate", [this](int isRight) { MovePlate(isRight != 0); });
}

void Level40k::MovePlate(bool isRight) {
  // The exposed call carries only the side, so the plate itself is the input system's current
  // selection.
  auto* clicked = engine().system<eng::InputSystem>().currentSelectedObject();
  if (!clicked) return;
  if (auto* button = clicked->GetComponent<eng::Button>()) button->interactable = false;
  // Rolling over the others, it must not take the taps aimed at the plate under it.
  if (auto* dish = clicked->GetComponent<eng::Image>()) dish->raycastTarget = false;
  // Left is possible only while leftInd is below 2. With rightInd 2 and leftInd 1 even a right
  // plate goes left, so the right side cannot get its third plate before the left has two.
  const bool right = (isRight && (rightInd != 2 || leftInd >= 2)) || leftInd >= 2;
  Roll(*clicked, right);
}

void Level40k::Roll(eng::Object& plate, bool right) {
  auto* towards = (right ? rightPos : leftPos).get();
  if (!towards) return;
  const int index = right ? rightInd : leftInd;
  StartLoop(plateRolling, 0.7f);
  auto& t = plate.transform();
  eng::Tweens::Rotate(t, t.eulerAngles() + eng::Vec3{0, 0, right ? -100.0f : 100.0f}, 0.35f,
                      eng::RotateMode::FastBeyond360)
      .SetEase(eng::Ease::Linear)
      .SetLoops(-1, eng::LoopType::Incremental);
  eng::Handle<Level40k> self = this;
  eng::Handle<eng::Object> rolled = &plate;
  eng::Tweens::MoveX(t, towards->transform().position().x, 0.5f)
      .SetEase(eng::Ease::Linear)
      .OnComplete([self, rolled, right, index] {
        if (self && rolled) self->Landed(*rolled, right, index);
      });
  (right ? rightInd : leftInd) += 1;
}

void Level40k::Landed(eng::Object& plate, bool right, int index) {
  StopLoop(plateRolling);
  PlayClip(plateDrop);
  // Ends the endless spin. It must come before the slide is created, which runs on the same
  // transform.
  eng::Tweens::Kill(plate.transform());
  if (!right && index == 0) plate.transform().SetSiblingIndex(11);
  eng::Object* hand = At(right ? rightHandPos : leftHandPos, index);
  if (hand) {
    eng::Handle<eng::Object> held = &plate;
    eng::Handle<eng::Object> place = hand;
    // Every left plate and right plates 1 and 2 get order 2; right plate 0 gets 3 and is drawn
    // above them.
    const int order = !right || index == 1 || index == 2 ? 2 : 3;
    eng::Tweens::Move(plate.transform(), hand->transform().position(), 0.5f)
        .SetEase(eng::Ease::Linear)
        .OnComplete([held, place, order] {
          if (!held || !place) return;
          held->transform().SetParent(&place->transform());
          DrawOwnOrder(*held, order);
        });
  }
  SetShown(At(right ? girlHand : boyHand, index), false);
  SetShown(At(right ? girlOpenHand : boyOpenHand, index), true);
  // The girl's third plate has rolled over: once, even when the plates before it are still
  // rolling.
  if (right && index == 2) StartRoutine(Finish());
}

eng::Routine Level40k::Finish() {
  // Counted from the landing, the head shows at 0.5 s, when the plate's slide ends, the jump
  // starts at 1.2 s and the level completes at 1.7 s.
  co_await eng::WaitSeconds{0.5f};
  SetShown(alienHead.get(), true);
  co_await eng::WaitSeconds{0.7f};
  PlayClip(boyHuh);
  if (auto* b = boy.get())
    if (auto* to = boyJumpPos.get())
      eng::Tweens::Jump(b->transform(), to->transform().position(), 0.5f, 1, 0.3f).SetEase(eng::Ease::Linear);
  if (auto* mouth = boyMouth.get()) mouth->sprite = boySadMouth;
  co_await eng::WaitSeconds{0.5f};
  Show(ansChecker, true);
  LevelComplete();
}
