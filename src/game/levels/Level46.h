#pragma once
// Start the car across the gap: the bridge's right-hand piece is pulled back; slid into
// the gap it locks in place and the car drives over.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/particles/ParticleSystem.h"
#include "game/kit/drag/DragComponent.h"
#include "game/kit/tween/SceneTween.h"
#include "game/levels/StagedLevel.h"

class Level46 : public StagedLevel {
 public:
  Level46();

  eng::Handle<DragComponent> rightObj;  // the bridge piece; its parent's local units are reference pixels
  std::vector<eng::Handle<SceneTween>> carParts;
  eng::Handle<SceneTween> car;
  eng::Handle<eng::ParticleSystem> carSmoke;
  eng::AudioClipRef carStart;  // the engine idling, a loop
  eng::AudioClipRef carMove;   // the engine driving, a loop

  // The piece reached the gap.
  void MoveinCar();
  void CompleteLevel();

  // Where the piece locks, on its parent's x axis.
  static constexpr float kPieceLockedX = 219;
  static constexpr float kDriveSeconds = 2.7f;

 protected:
  void OnStart() override;
};
