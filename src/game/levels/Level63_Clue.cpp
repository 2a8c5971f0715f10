/*
 * Lets the player answer a clue with one of two options and shows the result. ClueSeen reveals
 * both options; PressValue then takes a single answer, puts the verdict image over the chosen
 * option, flashes it, and either completes the level with new character pictures or restarts it.
 * isEnded is set on the first answer and shuts out later ones.
 */
#include "game/levels/Level63_Clue.h"

#include "engine/tween/Tween.h"

Level63_ClueSounds::Level63_ClueSounds() {
  DeclareSound("girlHuh", girlHuh, "PlayGirlHuh");
  DeclareSound("girlLaugh", girlLaugh, "PlayGirlLaugh");
  DeclareSound("huh", huh, "PlayHuh");
  DeclareSound("tapR", tapR, "PlayTapR");
  DeclareSound("pop", pop, "PlayPop");
}

void Level63_ClueSounds::OnStart() { SoundManager::OnStart(); }
void Level63_ClueSounds::PlayGirlHuh() { PlaySoundData(girlHuh); }
void Level63_ClueSounds::PlayGirlLaugh() { PlaySoundData(girlLaugh); }
void Level63_ClueSounds::PlayHuh() { PlaySoundData(huh); }
void Level63_ClueSounds::PlayTapR() { PlaySoundData(tapR); }
void Level63_ClueSounds::PlayPop() { PlaySoundData(pop); }

namespace {
// The chosen option blinks grey twice.
void Flash(eng::SpriteRenderer* option) {
  if (!option) return;
  // Two yoyo loops are one fade to grey and one back, 0.15 s each, so the option has its own
  // colour again after 0.3 s.
  eng::Tweens::Color(*option, {0.5f, 0.5f, 0.5f, 1}, 0.15f).SetEase(eng::Ease::InOutSine).SetLoops(2, eng::LoopType::Yoyo);
}
void MoveTo(CorrectImage* verdict, const eng::Handle<eng::Object>& spot) {
  if (!verdict || !spot) return;
  // Only x and y follow the option; z is set to 0 whatever depth the option has.
  eng::Vec3 at = spot->transform().position();
  verdict->transform().SetPosition({at.x, at.y, 0});
}
}  // namespace

Level63_Clue::Level63_Clue() {
  Expose("ClueSeen", [this] { ClueSeen(); });
  ExposeInt("PressValue", [this](int i) { PressValue(i); });
}

void Level63_Clue::ClueSeen() {
  if (optionA) optionA->SetActive(true);
  if (optionB) optionB->SetActive(true);
}

void Level63_Clue::PressValue(int index) {
  if (isEnded) return;
  isEnded = true;
  auto* s = sound.get();
  if (index == 0) {
    MoveTo(correct.get(), optionA);
    if (s) s->PlayGirlLaugh();
    Flash(A.get());
    CallCorrect(0.75f);
    CallLevelComplete();
    if (manbeardImg) manbeardImg->sprite = manbeard;
    if (manShaveImg) manShaveImg->sprite = manShave;
    if (girlImg) girlImg->sprite = girl;
  } else {
    MoveTo(correct.get(), optionB);
    Flash(B.get());
    if (s) {
      s->PlayHuh();
      s->PlayGirlHuh();
    }
    CallWrong(0.5f);
    CallRestart(1.5f);
  }
}
