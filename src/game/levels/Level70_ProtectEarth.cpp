/*
 * Ends the asteroid's fall on whichever body it is first reported to hit. Both collision handlers
 * check and set hit_, swap the falling sound for their own impact sound and hand the struck body
 * to Impact. A moon hit then completes the level, while an earth hit calls the wrong verdict and a
 * restart.
 */
#include "game/levels/Level70_ProtectEarth.h"

Level70_ProtectEarthSounds::Level70_ProtectEarthSounds() {
  DeclareSound("asteroidFalling", asteroidFalling, "PlayAsteroidFalling", "StopAsteroidFalling");
  DeclareSound("moonImpact", moonImpact, "PlayMoonImpact");
  DeclareSound("earthImpact", earthImpact, "PlayEarthImpact");
  DeclareSound("tapR", tapR, "PlayTap");
}

void Level70_ProtectEarthSounds::OnStart() { SoundManager::OnStart(); }
void Level70_ProtectEarthSounds::PlayAsteroidFalling() { PlaySoundData(asteroidFalling); }
void Level70_ProtectEarthSounds::StopAsteroidFalling() { StopSoundData(asteroidFalling); }
void Level70_ProtectEarthSounds::PlayMoonImpact() { PlaySoundData(moonImpact); }
void Level70_ProtectEarthSounds::PlayEarthImpact() { PlaySoundData(earthImpact); }
void Level70_ProtectEarthSounds::PlayTap() { PlaySoundData(tapR); }

Level70_ProtectEarth::Level70_ProtectEarth() {
  Expose("AsteroidCollideEarth", [this] { AsteroidCollideEarth(); });
  Expose("AsteroidCollideMoon", [this] { AsteroidCollideMoon(); });
}

void Level70_ProtectEarth::OnStart() {
  if (auto* s = sound.get()) s->PlayAsteroidFalling();
}

// The rock is hidden and the turning stopped even when the other body is missing; only the placing
// below needs both.
void Level70_ProtectEarth::Impact(eng::Object* other) {
  auto* rock = asteroid.get();
  if (rock) rock->SetActive(false);
  if (auto* e = rotationEffector.get()) e->SetEnabled(false);
  if (!rock || !other) return;
  const eng::Vec3 a = rock->transform().position();
  const eng::Vec3 b = other->transform().position();
  // A rock at (2, 4) and a body at (0, 0) put the blast at (1, 2), with z held at 0.
  const eng::Vec3 mid{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
  if (auto* verdict = correct.get()) verdict->transform().SetPosition(mid);
  if (auto* blast = explosion.get()) {
    blast->transform().SetPosition(mid);
    blast->SetActive(true);
  }
}

void Level70_ProtectEarth::AsteroidCollideMoon() {
  if (hit_) return;
  // Set before anything else, so a later report from either body changes neither the sounds nor
  // the result.
  hit_ = true;
  if (auto* s = sound.get()) {
    s->StopAsteroidFalling();
    s->PlayMoonImpact();
  }
  if (auto* m = moon.get()) m->SetActive(false);
  // Runs ahead of CallCorrect so that the verdict object already stands at the point of impact.
  Impact(moon.get());
  CallCorrect(0.75f);
  CallLevelComplete();
}

void Level70_ProtectEarth::AsteroidCollideEarth() {
  if (hit_) return;
  hit_ = true;
  if (auto* s = sound.get()) {
    s->StopAsteroidFalling();
    s->PlayEarthImpact();
  }
  if (auto* image = earthImage.get()) image->SetEnabled(false);
  Impact(earth.get());
  CallWrong(0.5f);
  CallRestart(1.5f);
}
