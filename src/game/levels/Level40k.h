#pragma once
// Plates go to a boy and a girl across the table. Each tapped plate rolls to one side and
// into a hand by the routing rule: the boy gets two, the girl three, and the girl's third
// plate gives her away.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/StagedLevel.h"

class Level40k : public StagedLevel {
 public:
  // The drawing layer "UI": the sorting layer of the level's picture canvas, and of the
  // plates' own drawing order once they are held.
  static constexpr int kUiLayer = 50;

  Level40k();

  eng::Handle<eng::Object> rightPos;  // only x is used
  eng::Handle<eng::Object> leftPos;   // only x is used
  std::vector<eng::Handle<eng::Object>> rightHandPos;
  std::vector<eng::Handle<eng::Object>> leftHandPos;
  eng::Handle<eng::SpriteRenderer> boyMouth;
  eng::SpriteRef boySadMouth;
  std::vector<eng::Handle<eng::Object>> boyHand;
  std::vector<eng::Handle<eng::Object>> boyOpenHand;
  eng::Handle<eng::Object> boy;
  eng::Handle<eng::Object> boyJumpPos;
  eng::Handle<eng::Object> alienHead;
  std::vector<eng::Handle<eng::Object>> girlHand;
  std::vector<eng::Handle<eng::Object>> girlOpenHand;
  bool isComplete = false;  // not read or written by the logic
  int rightInd = 0;
  int leftInd = 0;
  eng::AudioClipRef plateRolling;
  eng::AudioClipRef plateDrop;
  eng::AudioClipRef boyHuh;

  // Click of a plate's button; isRight: the plate is meant for the girl.
  void MovePlate(bool isRight);

 private:
  void Roll(eng::Object& plate, bool right);
  // The roll is over: the plate goes from the table into hand `index` of its side.
  void Landed(eng::Object& plate, bool right, int index);
  eng::Routine Finish();
};
