/*
 * Runs one dive whose outcome depends on how high the pool stands. JumpFunction freezes the pool,
 * shows the jumping girl and schedules the splash; Jumped, reached by its exposed name, later
 * reads the pool height and picks the ending. A success reports completion through the delayed
 * ShowCorrectImage, while a miss reports failure at once and girlCrying follows.
 */
#include "game/levels/Level36_DiveJump.h"

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/SoundManager.h"

namespace {
constexpr float kSplashAfter = 0.5f;
constexpr float kCryAfter = 0.55f;
constexpr float kCryVolume = 0.5f;

// World y of the pool. With no pool it gives 0, which is above kPoolSafeY (-0.07), so Jumped then
// takes the success branch.
float PoolY(const FixedDrag* pool) { return pool ? pool->transform().position().y : 0; }

void PlaceAt(eng::Object* what, const eng::Object* where) {
  if (what && where) what->transform().SetPosition(where->transform().position());
}
}  // namespace

Level36_DiveJump::Level36_DiveJump() {
  // The Invoke calls below find their targets by these strings, so a renamed entry must change in
  // both places.
  Expose("JumpFunction", [this] { JumpFunction(); });
  Expose("Jumped", [this] { Jumped(); });
  Expose("playWaterSplashAnim", [this] { playWaterSplashAnim(); });
  Expose("girlCrying", [this] { girlCrying(); });
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
}

void Level36_DiveJump::OnUpdate() {
  // Formatted only for a log that keeps it: with the log off (the game turns it off at the
  // age gate) a frame of this level allocates nothing.
  if (!engine().log().enabled()) return;
  std::ostringstream line;
  line << "pool position : " << PoolY(drag.get());
  eng::Debug::Log(line.str());
}

void Level36_DiveJump::JumpFunction() {
  if (girlStanding) girlStanding->SetActive(false);
  if (girl) girl->SetActive(true);
  if (girlAnimator) girlAnimator->SetEnabled(true);
  // The height is judged only later, in Jumped, so the pool must stay where it was when the button
  // was pressed.
  if (auto* pool = drag.get()) {
    pool->is_dragable = false;
    pool->is_allowed_to_return = false;
    pool->isDragging = false;
  }
  if (jumpButton) jumpButton->interactable = false;
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(jumpClip, 1);
  Invoke("playWaterSplashAnim", kSplashAfter);
}

void Level36_DiveJump::playWaterSplashAnim() {
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(waterSplashClip, 1);
  if (waterSplashFront) waterSplashFront->SetActive(true);
}

void Level36_DiveJump::Jumped() {
  auto* sounds = SoundManager::Instance.get();
  // The comparison is strict: a pool at -0.05 succeeds, one at exactly -0.07 fails.
  if (PoolY(drag.get()) > kPoolSafeY) {
    eng::Debug::Log("success");
    if (girl) girl->SetActive(false);
    if (girlSuccess) girlSuccess->SetActive(true);
    if (sounds) sounds->PlaySoundEffect(girlHappyClip, 1);
    Invoke("ShowCorrectImage", correctImageDelay);
    return;
  }
  PlaceAt(waterTopFailGirl.get(), waterTopPosFailGirl.get());
  PlaceAt(waterLayerFailGirl.get(), waterLayerPosFailGirl.get());
  if (girl) girl->SetActive(false);
  if (girlFail) girlFail->SetActive(true);
  LevelFailed();
  Invoke("girlCrying", kCryAfter);
}

void Level36_DiveJump::girlCrying() {
  if (auto* verdict = correctImage.get()) verdict->CorrectState(false);
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlayLoopingSoundEffect(girlSadClip, kCryVolume);
}

void Level36_DiveJump::ShowCorrectImage() {
  if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
  LevelComplete();
}
