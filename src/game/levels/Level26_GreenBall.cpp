/*
 * Merges two balls into a third: MergeBall, reached by its exposed name, hides blue and yellow,
 * shows green halfway between them, locks the draggables and reports the win.
 */
#include "game/levels/Level26_GreenBall.h"

Level26_GreenBallSounds::Level26_GreenBallSounds() {
  DeclareSound("drag", drag, "PlayDrag");
  DeclareSound("answerPop", answerPop, "PlayAnswerPop");
}

void Level26_GreenBallSounds::OnStart() { SoundManager::OnStart(); }
void Level26_GreenBallSounds::PlayDrag() { PlaySoundData(drag); }
void Level26_GreenBallSounds::PlayAnswerPop() { PlaySoundData(answerPop); }

Level26_GreenBall::Level26_GreenBall() { Expose("MergeBall", [this] { MergeBall(); }); }

void Level26_GreenBall::MergeBall() {
  blue->SetActive(false);
  yellow->SetActive(false);
  // The midpoint: x of -2 and 4 gives (-2 + 4) * 0.5 = 1. The z is then forced to 0, whatever
  // depth the two balls had.
  eng::Vec3 mid = (blue->transform().position() + yellow->transform().position()) * 0.5f;
  mid.z = 0;
  green->transform().SetPosition(mid);
  green->SetActive(true);
  sound->PlaySoundData(sound->answerPop);
  for (auto& d : drags) {
    if (!d) continue;
    d->is_dragable = false;
    d->is_allowed_to_return = false;
  }
  CallCorrect(0.75f);
  CallLevelComplete();
}
