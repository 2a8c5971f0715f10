/*
 * Shows the completion text and moves the player on to the next scene in the level list. Two
 * stored numbers advance together: the list position, which returns to 1 after the last level, and
 * the shown number, which keeps growing. Level n is element n - 1 of the list.
 */
#include "game/framework/EndScreen.h"

#include "engine/core/Engine.h"
#include "game/framework/Preferences.h"
#include "game/framework/Saturating.h"

void EndScreen::OnShow() {
  if (levelCompletedText)
    levelCompletedText->text = "You have completed level " + std::to_string(Preferences::CurrentLevelNumberInfinite());
}

void EndScreen::ShowCoinsEarned(int coins) {
  std::string amount = std::to_string(coins);
  amount.insert(amount.begin(), '+');  // (gcc 12 warns falsely about "+" + string)
  if (coinsEarnedText) coinsEarnedText->text = amount;
  if (coinsEarnedBadge) coinsEarnedBadge->SetActive(coins > 0);
}

void EndScreen::NextBtnFunc() {
  // The flag is never cleared, so a new attempt needs the new EndScreen that comes with the next
  // scene.
  if (advanced_) {
    eng::Debug::Log("Next was taken already in this scene");
    return;
  }
  advanced_ = true;
  Preferences::SetCurrentLevelNumber(SaturatingAdd(Preferences::CurrentLevelNumber(), 1));
  // At the very top the shown number stays put rather than wrapping below zero.
  const int shown = Preferences::CurrentLevelNumberInfinite();
  // Adding 1 leaves the value unchanged only at the largest int.
  if (shown == SaturatingAdd(shown, 1)) eng::Debug::LogWarning("the shown level number is at its largest");
  Preferences::SetCurrentLevelNumberInfinite(SaturatingAdd(shown, 1));
  const int n = Preferences::CurrentLevelNumber();
  const int count = levelDatabase ? static_cast<int>(levelDatabase->levelSceneNames.size()) : 0;
  if (count == 0) {
    eng::Debug::LogError("Invalid level index: " + std::to_string(n));
    return;
  }
  // With 20 levels, finishing level 20 makes n 21: the finished flag is set and the list starts
  // again at element 0.
  if (n > count) {
    Preferences::SetHasLevelFinished(1);
    eng::Debug::Log("All levels completed!");
    Preferences::SetCurrentLevelNumber(1);
    engine().LoadScene(levelDatabase->levelSceneNames[0]);
    return;
  }
  if (n < 1) {
    // Never stored by the game; start the list again rather than index before it.
    Preferences::SetCurrentLevelNumber(1);
    engine().LoadScene(levelDatabase->levelSceneNames[0]);
    return;
  }
  Preferences::SetCurrentLevelNumber(n);
  engine().LoadScene(levelDatabase->levelSceneNames[static_cast<size_t>(n - 1)]);
}

// Loads the stored level without changing any number. An index outside the list is logged and no
// scene is loaded.
void EndScreen::LoadCurrentLevel() {
  const int n = Preferences::CurrentLevelNumber();
  const int count = levelDatabase ? static_cast<int>(levelDatabase->levelSceneNames.size()) : 0;
  if (n >= 1 && n <= count) {
    engine().LoadScene(levelDatabase->levelSceneNames[static_cast<size_t>(n - 1)]);
    return;
  }
  eng::Debug::LogError("Invalid level index: " + std::to_string(n));
}
