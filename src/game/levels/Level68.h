#pragma once
// The bird and the fish: stop the flying bird, let it catch the fish, and while holding it
// bring the fish to the boat.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/kit/drag/BasicDrag.h"
#include "game/kit/tween/InfinitePathMover.h"
#include "game/kit/tween/TweenPathMoveDefault.h"
#include "game/levels/StagedLevel.h"

class Level68 : public StagedLevel {
 public:
  Level68();

  eng::Handle<InfinitePathMover> birdPath;
  eng::Handle<BasicDrag> bird;
  // The fish swims on a path tween; its second child is where the bird takes it.
  eng::Handle<eng::Object> fish;
  eng::Handle<TweenPathMoveDefault> fishPath;
  // The bird's first child once it holds the fish: the fish it carries.
  eng::Handle<eng::Object> refHolder;
  eng::Handle<eng::Object> fishBoatPos;
  eng::AudioClipRef catchFish;
  eng::AudioClipRef dropFish;
  bool isCatchFish = false;
  bool isTapBird = false;

  void StopBirdMoving();
  // The bird touched the fish.
  void CatchFish();
  // Press and release of the bird.
  void HoldBird();
  void DropBird();
  // The bird reached the boat.
  void DropFish();
  void CompleteLevel();
};
