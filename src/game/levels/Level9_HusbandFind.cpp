/*
 * Judges a choice between two pictures. PressB is the right answer and swaps the scene to its
 * solved look, while PressA switches both pictures off, reports a wrong answer and asks for a
 * restart. Both handlers first check that the card is showing, so the card's active state decides
 * whether a press counts.
 */
#include "game/levels/Level9_HusbandFind.h"

Level9_HusbandFindSounds::Level9_HusbandFindSounds() {
  DeclareSound("boySmile", boySmile, "PlayBoySmile");
  DeclareSound("girlSmile", girlSmile, "PlayGirlSmile");
  DeclareSound("drag", drag, "PlayDrag");
}

void Level9_HusbandFindSounds::OnStart() { SoundManager::OnStart(); }
void Level9_HusbandFindSounds::PlayBoySmile() { PlaySoundData(boySmile); }
void Level9_HusbandFindSounds::PlayGirlSmile() { PlaySoundData(girlSmile); }
void Level9_HusbandFindSounds::PlayDrag() { PlaySoundData(drag); }

Level9_HusbandFind::Level9_HusbandFind() {
  Expose("PressA", [this] { PressA(); });
  Expose("PressB", [this] { PressB(); });
}

void Level9_HusbandFind::PressB() {
  if (!card || !card->activeInHierarchy()) return;
  if (auto* s = sound.get()) {
    s->PlayBoySmile();
    s->PlayGirlSmile();
  }
  if (imgB) imgB->sprite = greenB;
  // Both pictures stop taking pointer hits, not only the chosen one, so the other man cannot be
  // pressed after the win.
  for (auto* image : {imgA.get(), imgB.get()})
    if (image) image->raycastTarget = false;
  if (after) after->SetActive(true);
  if (before) before->SetActive(false);
  // Hiding the card also closes the guard at the top of both handlers, so a later PressA or PressB
  // returns before it does anything.
  card->SetActive(false);
  for (auto& o : offObjects)
    if (o) o->SetActive(false);
  CallCorrect(0.75f);
  CallLevelComplete();
}

void Level9_HusbandFind::PressA() {
  if (!card || !card->activeInHierarchy()) return;
  for (auto* image : {imgA.get(), imgB.get()})
    if (image) image->SetEnabled(false);
  CallWrong(0.5f);
  CallRestart(1.5f);
}
