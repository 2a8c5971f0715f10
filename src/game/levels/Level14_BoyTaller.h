#pragma once
// Make the boy taller.
// Its sound set: one play operation per sound and a stop for each sound the level loops.
#include <array>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/framework/CommonLevel.h"
#include "game/framework/SoundManager.h"
#include "game/kit/drag/DragComponent.h"
#include "game/kit/drag/FixedDrag.h"

class Level14_BoyTallerSounds : public SoundManager {
 public:
  Level14_BoyTallerSounds();

  SoundData boyLaugh;

  void PlayBoyLaugh();

 protected:
  void OnStart() override;
};

// The height chart slid down to its lowest limit makes the boy taller; the dumbbell, the
// protein and the milk only change his body (and so which taller boy he becomes).
class Level14_BoyTaller : public CommonLevel {
 public:
  Level14_BoyTaller();

  eng::Handle<Level14_BoyTallerSounds> sound;
  eng::Handle<FixedDrag> drag;                     // the height chart
  eng::Handle<eng::Object> height;                 // whose y is measured against the limit
  std::vector<eng::Handle<DragComponent>> drags;   // the items
  eng::Handle<eng::Object> boyBefore;
  eng::Handle<eng::Object> boyAfter;
  eng::Handle<eng::Object> boyAfterMuscular;
  std::array<eng::SpriteRef, 3> boyBody;           // after the protein, the dumbbell, the milk
  eng::Handle<eng::SpriteRenderer> boyBodyImg;
  bool isMuscular = false;
  bool isEnded = false;

  void HitDumbbell();
  void HitProtein();
  void HitMilk();
  void CallWin();

 protected:
  void OnUpdate() override;

 private:
  void ShowBody(size_t index);
};
