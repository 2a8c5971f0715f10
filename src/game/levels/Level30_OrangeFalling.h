#pragma once
// Catch the falling oranges.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/pool/ItemFallManager.h"
#include "game/kit/pool/ObjectPooler.h"

class Level30_OrangeFallSounds : public SoundManager {
 public:
  Level30_OrangeFallSounds();

  SoundData answerPop;

  void PlayAnswerPop();

 protected:
  void OnStart() override;
};

class Level30_OrangeFalling : public CommonLevel {
 public:
  Level30_OrangeFalling();

  eng::Handle<Level30_OrangeFallSounds> sound;
  eng::Handle<CommonA::ItemFallManager> fallManager;
  eng::Handle<Patterns::ObjectPooler> explosionPool;
  eng::Handle<eng::Text> question;
  int collect = 0;     // oranges still to catch
  int maxCollect = 0;  // set by the scene

  void Collect(CommonA::ItemFalling& item);
  void ExplodeRemaining();
  void ApplyText(int count);

 protected:
  void OnStart() override;

 private:
  eng::Connection subscription;
};
