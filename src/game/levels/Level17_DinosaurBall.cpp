/*
 * Judges the level by one piece of scene state: whether exclamDinosaur is active when CheckHand
 * runs. ExclamDinosaurSet turns it on, so it has to come first for a win. Either outcome passes
 * through CallEnd, which locks the drags, but only a win completes the level; a loss goes on to a
 * restart.
 */
#include "game/levels/Level17_DinosaurBall.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

Level17_DinosaurBallSounds::Level17_DinosaurBallSounds() {
  DeclareSound("tapR", tapR, "PlayTapR");
  DeclareSound("drag", drag, "PlayDrag");
}

void Level17_DinosaurBallSounds::OnStart() { SoundManager::OnStart(); }
void Level17_DinosaurBallSounds::PlayTapR() { PlaySoundData(tapR); }
void Level17_DinosaurBallSounds::PlayDrag() { PlaySoundData(drag); }

namespace {
constexpr float kHandMove = 0.5f;
}  // namespace

Level17_DinosaurBall::Level17_DinosaurBall() {
  Expose("ExclamDinosaurSet", [this] { ExclamDinosaurSet(); });
  Expose("CheckHand", [this] { CheckHand(); });
}

void Level17_DinosaurBall::ExclamDinosaurSet() {
  if (startDinosaur) startDinosaur->CrossFade("DinosaurStart2", 0.05f);
  if (exclamDinosaur) exclamDinosaur->SetActive(true);
  if (exclamMark) exclamMark->SetActive(false);
  eng::Debug::Log("muu ma gya");
}

void Level17_DinosaurBall::CheckHand() {
  if (isEnd) return;
  // An unset handle counts as not active and leads to the losing branch.
  if (exclamDinosaur && exclamDinosaur->activeSelf()) {
    if (endDinosaur) endDinosaur->SetActive(true);
    if (startDinosaur) startDinosaur->object().SetActive(false);
    if (basketball) basketball->SetActive(true);
    // The hand's animator stays as it is until the half-second move is over, so its animation
    // starts at handPos.
    if (hand && handPos)
      eng::Tweens::Move(hand->transform(), handPos->transform().position(), kHandMove).OnComplete([this] {
        if (handAnimator) handAnimator->SetEnabled(true);
      });
    CallEnd(true);
    return;
  }
  // With false this only locks the drags, so nothing can be moved before the restart.
  CallEnd(false);
  CallWrong(0.5f);
  CallRestart(2.0f);
  if (startDinosaur) startDinosaur->CrossFade("DinosaurStart2", 0.05f);
}

void Level17_DinosaurBall::CallEnd(bool isWin) {
  for (auto& d : drags)
    if (d) d->is_dragable = false;
  if (isWin) {
    CallCorrect(0.75f);
    CallLevelComplete();
  }
}
