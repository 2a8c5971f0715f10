#include "game/framework/Splash.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/framework/Preferences.h"

void Splash::OnStart() {
  if (!fillbar) {
    LoadStoredLevel();
    return;
  }
  eng::Tweens::MoveX(fillbar->transform(), 0.0f, splashTime).SetEase(eng::Ease::Linear).OnComplete([self = eng::Handle<Splash>(this)] {
    if (auto* splash = self.get()) splash->LoadStoredLevel();
  });
}

void Splash::LoadStoredLevel() {
  const int count = levelDatabase ? static_cast<int>(levelDatabase->levelSceneNames.size()) : 0;
  Preferences::ResolveStoredLevel(levelDatabase);
  const int n = Preferences::CurrentLevelNumber();
  if (count == 0) {
    eng::Debug::LogError("Invalid level index: " + std::to_string(n));
    return;
  }
  if (n > count || n < 1) {
    // A number past the list (the list got shorter) counts as a finished list; one below 1
    // is never stored by the game and is treated the same way rather than indexed.
    if (n > count) eng::Debug::Log("All levels completed!");
    Preferences::SetCurrentLevelNumber(1);
    engine().LoadScene(levelDatabase->levelSceneNames[0]);
    return;
  }
  Preferences::SetCurrentLevelNumber(n);
  engine().LoadScene(levelDatabase->levelSceneNames[static_cast<size_t>(n - 1)]);
}
