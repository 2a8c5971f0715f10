#pragma once
// The coin flight: coin sprites scatter, fly to the counter icon in batches of five and
// credit their coins to the stored balance when they land. One flight at a time.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

class CoinAnimator : public eng::Component {
 public:
  eng::Handle<eng::Object> target;  // the coin counter icon
  std::vector<eng::Handle<eng::Object>> coins;
  eng::Handle<eng::Object> flashObject;
  bool popTarget = false;
  eng::AudioClipRef coinCollectClip;
  eng::AudioClipRef coinClip;
  int coinsGive = 5;
  bool isMoving = false;

  void MoveToTarget(int noOfCoins);
  void MoveTargetCoinsOnEndScreen();

 private:
  eng::Routine Flight(int noOfCoins, float startDelay);
};
