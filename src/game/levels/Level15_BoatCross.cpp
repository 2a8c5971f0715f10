/*
 * Takes the level from placed clouds to rain to a moving boat. HoldDrag locks one cloud per call
 * and, after the last, darkens the scene and schedules Rain. Boat and CallEnd are not called from
 * here: they are exposed by name and have to be triggered from outside, Boat to silence the rain
 * and CallEnd to finish the level.
 */
#include "game/levels/Level15_BoatCross.h"

#include "engine/tween/Tween.h"

Level15_BoatCrossSounds::Level15_BoatCrossSounds() {
  DeclareSound("rain", rain, "PlayRain", "StopRain");
  DeclareSound("drag", drag, "PlayDrag");
  DeclareSound("thunder", thunder, "PlayThunder");
}

void Level15_BoatCrossSounds::OnStart() { SoundManager::OnStart(); }
void Level15_BoatCrossSounds::PlayRain() { PlaySoundData(rain); }
void Level15_BoatCrossSounds::PlayDrag() { PlaySoundData(drag); }
void Level15_BoatCrossSounds::PlayThunder() { PlaySoundData(thunder); }
void Level15_BoatCrossSounds::StopRain() { StopSoundData(rain); }

namespace {
constexpr float kDarkFade = 0.5f;
constexpr float kRainAfter = 0.5f;
}  // namespace

Level15_BoatCross::Level15_BoatCross() {
  ExposeInt("HoldDrag", [this](int i) { HoldDrag(i); });
  Expose("Rain", [this] { Rain(); });
  Expose("Boat", [this] { Boat(); });
  Expose("CallEnd", [this] { CallEnd(); });
}

// is_dragable doubles as the "not yet placed" flag. With three clouds, the first two calls return
// at the loop below and the third goes on to the dark sky. Empty handles in the list do not hold
// it back.
void Level15_BoatCross::HoldDrag(int index) {
  if (index < 0 || static_cast<size_t>(index) >= clouds.size()) return;
  auto* cloud = clouds[static_cast<size_t>(index)].get();
  if (!cloud || !cloud->is_dragable) return;  // a cloud is placed once
  cloud->is_dragable = false;
  for (auto& c : clouds)
    if (c && c->is_dragable) return;
  if (darkness) darkness->SetActive(true);
  if (sunBg) sunBg->SetActive(false);
  for (auto& d : darkClouds)
    if (d) eng::Tweens::Fade(*d, 1.0f, kDarkFade);
  // The wait matches kDarkFade, so the rain starts as the dark clouds reach full opacity.
  Invoke("Rain", kRainAfter);
}

void Level15_BoatCross::Rain() {
  if (rain) rain->SetActive(true);
  if (waterAnimator) waterAnimator->SetEnabled(true);
  if (sound) sound->PlayRain();
}

void Level15_BoatCross::Boat() {
  if (boatAnimator) boatAnimator->CrossFade("BoatMove", 0.01f);
  if (sound) {
    sound->StopRain();
    sound->PlayDrag();
  }
}

void Level15_BoatCross::CallEnd() {
  CallCorrect(0.75f);
  CallLevelComplete();
}
