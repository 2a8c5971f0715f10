#pragma once
// The coin flight: coin sprites scatter, fly to the counter icon in batches of five and
// credit their coins to the stored balance when they land.
//
// One flight is in the air at a time; a request made while one flies is queued and flown
// after it, so every coin asked for is credited: a shop grant during the completion flight,
// a request on a hidden animator (it shows itself) and a request in the frame after a landing
// all pay. Coins still in the air or queued when the animator is hidden or its scene is
// replaced are credited at that moment.
//
// A grant credited already (the shop's: the coins are stored with the grant's record in one
// write) flies as a picture only: it credits nothing, and the counters show the balance
// without it until it lands (ShownBalance).
#include <deque>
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
  // Flies on real time: a panel's own flight (the shop's) runs on while the open panel holds
  // the level's time still.
  bool unscaledTime = false;

  // A flight that grants `noOfCoins`, credited when it lands.
  void MoveToTarget(int noOfCoins);
  // The flight of `noOfCoins` that were credited already: only the picture of the grant.
  void MoveToTargetCredited(int noOfCoins);
  // The completion flight of play `play` (the shown level number): its coins are credited
  // only if that play has not been paid yet.
  void MoveToTargetForLevel(int noOfCoins, int play);
  void MoveTargetCoinsOnEndScreen();

  // Requests accepted and not landed yet (the one in the air included).
  size_t pendingFlights() const { return queued_.size() + (flying_ ? 1 : 0); }
  // Credited coins whose flight has not landed yet (in the air or queued).
  int creditedInTheAir() const;

 protected:
  void OnHide() override;

 private:
  struct Grant {
    int coins = 0;
    std::optional<int> play;  // a level's completion coins: paid once per play
    bool credited = false;    // paid when asked for: the flight is only its picture
  };
  void Request(Grant grant);
  void Launch(Grant grant);
  static void Credit(const Grant& grant);
  eng::Routine Flight(float startDelay);

  std::optional<Grant> flying_;
  std::deque<Grant> queued_;
};

// The balance the coin counters show: the stored one less the credited coins still flying
// on these animators (either may be null).
int ShownBalance(const CoinAnimator* a, const CoinAnimator* b = nullptr);
