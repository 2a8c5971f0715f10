/*
 * Judges a single delivery of the soup by the state of the girl. SoupToGirl locks the bowl, then
 * looks at whether girlAfter is showing. If she is, the bowl glides to her, tilts and Win
 * completes the level; if not, the wrong verdict and a restart follow.
 */
#include "game/levels/Level73_DrinkSoup.h"

#include "engine/tween/Tween.h"

Level73_DrinkSoupSounds::Level73_DrinkSoupSounds() {
  DeclareSound("drag", drag, "PlayDrag");
  DeclareSound("screwOpen", screwOpen, "PlayScrewOpen");
  DeclareSound("vaseHit", vaseHit, "PlayVaseHit");
  DeclareSound("drink", drink, "PlayDrinking", "StopDrink");
}

void Level73_DrinkSoupSounds::OnStart() { SoundManager::OnStart(); }
void Level73_DrinkSoupSounds::PlayDrag() { PlaySoundData(drag); }
void Level73_DrinkSoupSounds::PlayScrewOpen() { PlaySoundData(screwOpen); }
void Level73_DrinkSoupSounds::PlayVaseHit() { PlaySoundData(vaseHit); }
void Level73_DrinkSoupSounds::PlayDrinking() { PlaySoundData(drink); }
void Level73_DrinkSoupSounds::StopDrink() { StopSoundData(drink); }

namespace {
constexpr float kToGirl = 0.5f;
constexpr float kTiltDelay = 0.5f;
constexpr float kTilt = 1.0f;
constexpr float kTiltAngle = -25.0f;
constexpr float kWinAfter = 1.5f;
}  // namespace

Level73_DrinkSoup::Level73_DrinkSoup() {
  Expose("SoupToGirl", [this] { SoupToGirl(); });
  Expose("Win", [this] { Win(); });
}

void Level73_DrinkSoup::SoupToGirl() {
  auto* bowl = soup.get();
  // is_dragable doubles as the once-only mark: it is cleared just below, so a repeated call stops
  // here.
  if (!bowl || !bowl->is_dragable) return;  // the soup is given once
  bowl->is_dragable = false;
  if (girlAfter && girlAfter->activeInHierarchy()) {
    bowl->is_allowed_to_return = false;
    eng::Tweens::Kill(bowl->transform());  // it goes to her, not home
    if (target) eng::Tweens::Move(bowl->transform(), target->transform().position(), kToGirl);
    // The tilt waits 0.5 seconds, just as long as the move takes, then turns for 1 second. It ends
    // at 1.5, which is also when Win is due.
    eng::Tweens::Rotate(bowl->transform(), {0, 0, kTiltAngle}, kTilt, eng::RotateMode::Fast)
        .SetDelay(kTiltDelay)
        .OnComplete([this] {
          if (soupAnimator) soupAnimator->SetEnabled(true);
        });
    // Win has its own timer and does not hang on the tilt, so changing kTiltDelay or kTilt means
    // changing kWinAfter with them.
    Invoke("Win", kWinAfter);
    return;
  }
  CallWrong(0.5f);
  CallRestart(1.5f);
}

void Level73_DrinkSoup::Win() {
  CallCorrect(0.75f);
  CallLevelComplete();
}
