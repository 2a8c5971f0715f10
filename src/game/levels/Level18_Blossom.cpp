#include "game/levels/Level18_Blossom.h"

#include "engine/tween/Tween.h"

Level18_BlossomSounds::Level18_BlossomSounds() {
  DeclareSound("shine", shine, "PlayShine");
  DeclareSound("drag", drag, "PlayDrag");
}

void Level18_BlossomSounds::OnStart() { SoundManager::OnStart(); }
void Level18_BlossomSounds::PlayShine() { PlaySoundData(shine); }
void Level18_BlossomSounds::PlayDrag() { PlaySoundData(drag); }

Level18_Blossom::Level18_Blossom() {
  Expose("AddCloud", [this] { AddCloud(); });
  Expose("RemoveCloud", [this] { RemoveCloud(); });
}

void Level18_Blossom::AddCloud() { ++cloudCount; }

void Level18_Blossom::RemoveCloud() {
  --cloudCount;
  if (cloudCount != 0 || isEnd) return;
  for (auto& c : clouds)
    if (c) c->is_dragable = false;
  if (sunScale) sunScale->SetEnabled(true);
  if (flower) flower->SetEnabled(true);
  if (rays) rays->SetActive(true);
  if (sound) sound->PlayShine();
  if (fallingParti) fallingParti->SetActive(false);
  CallCorrect(kTickAfter);
  // The end screen follows the tick (its usual second after the request), rather than
  // opening over the blossom before the tick ever shows.
  StartRoutine(CompleteAfterTheTick());
}

eng::Routine Level18_Blossom::CompleteAfterTheTick() {
  co_await eng::WaitSeconds{kTickAfter};
  CallLevelComplete();
}
