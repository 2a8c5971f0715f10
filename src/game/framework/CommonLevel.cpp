/*
 * Gives level scripts delayed requests that end in the verdict image, a scene reload or the HUD's
 * end screen. Each Call method only schedules a named step; completion takes two, LevelComplete
 * and then showEndScreen after endScreenDelay.
 */
#include "game/framework/CommonLevel.h"

#include "engine/core/Engine.h"
#include "game/framework/UIManager.h"

// These names must match the Invoke strings below. The lambdas make virtual calls, so a derived
// level's override runs.
CommonLevel::CommonLevel() {
  Expose("LevelComplete", [this] { LevelComplete(); });
  Expose("Correct", [this] { Correct(); });
  Expose("Wrong", [this] { Wrong(); });
  Expose("RestartAfterWrong", [this] { RestartAfterWrong(); });
  Expose("showEndScreen", [this] { showEndScreen(); });
}

void CommonLevel::CallLevelComplete() {
  // Only completion is guarded by isEnd; correct, wrong and restart requests can be repeated.
  if (isEnd) return;
  isEnd = true;
  // Runs on a later frame, never inside the caller.
  Invoke("LevelComplete", 0);
}

void CommonLevel::CallCorrect(float delay) { Invoke("Correct", delay); }
void CommonLevel::CallWrong(float delay) { Invoke("Wrong", delay); }
void CommonLevel::CallRestart(float delay) { Invoke("RestartAfterWrong", delay); }

void CommonLevel::LevelComplete() {
  eng::Debug::Log("Level Complete!");
  Invoke("showEndScreen", endScreenDelay);
}

void CommonLevel::showEndScreen() {
  if (auto* hud = UIManager::Instance.get())
    hud->LevelComplete();
  else
    eng::Debug::LogWarning("No HUD in the scene to show the end screen");
}

void CommonLevel::Correct() {
  if (correct) correct->CorrectState(true);
}

void CommonLevel::Wrong() {
  if (correct) correct->CorrectState(false);
}

void CommonLevel::RestartAfterWrong() { engine().LoadScene(engine().activeSceneName()); }
