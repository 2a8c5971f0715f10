/*
 * Holds one sceneLoaded subscription from creation until destruction, on an object kept across
 * scene loads.
 */
#include "game/housekeeping/CheckSceneChange.h"

#include "engine/core/Engine.h"

void CheckSceneChange::OnCreate() {
  engine().KeepAcrossLoads(object());
  subscription_ = engine().sceneLoaded().Connect(
      [](const std::string& name) { eng::Debug::Log("Scene changed to: " + name); });
}

void CheckSceneChange::OnDestroyed() { subscription_.Disconnect(); }
