/*
 * Turns a level's verdict into a delayed follow-up, the HUD's end screen or a scene reload,
 * through named calls.
 */
#include "game/framework/BaseLevel.h"

#include "engine/core/Engine.h"
#include "game/framework/UIManager.h"

// Invoke finds these methods by text, so each name must match the string used in LevelComplete or
// LevelFailed.
BaseLevel::BaseLevel() {
  Expose("showEndScreen", [this] { showEndScreen(); });
  Expose("ReloadLevelOnFail", [this] { ReloadLevelOnFail(); });
}

void BaseLevel::LevelComplete() {
  eng::Debug::Log("Level Complete From Base Class");
  Invoke("showEndScreen", endScreenDelay);
}

void BaseLevel::LevelFailed() {
  eng::Debug::Log("Level Failed From Base Class");
  Invoke("ReloadLevelOnFail", failReloadDelay);
}

void BaseLevel::showEndScreen() {
  if (auto* hud = UIManager::Instance.get())
    hud->LevelComplete();
  else
    eng::Debug::LogWarning("No HUD in the scene to show the end screen");
}

void BaseLevel::ReloadLevelOnFail() { engine().LoadScene(engine().activeSceneName()); }
