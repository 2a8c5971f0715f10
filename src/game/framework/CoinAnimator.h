#pragma once
// The coin flight: coin sprites scatter, fly to the counter icon in batches of five and
// credit their coins to the stored balance when they land. One flight at a time.
#include <optional>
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

  // A flight that grants `noOfCoins` (the shop).
  void MoveToTarget(int noOfCoins);
  // The completion flight of play `play` (the shown level number): its coins are credited
  // only if that play has not been paid yet.
  void MoveToTargetForLevel(int noOfCoins, int play);
  void MoveTargetCoinsOnEndScreen();

 private:
  void StartFlight(int noOfCoins, std::optional<int> play);
  eng::Routine Flight(int noOfCoins, float startDelay, std::optional<int> play);
};
