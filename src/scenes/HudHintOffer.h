#pragma once
// What the Hint button does before any ad starts. An owned or affordable hint opens as
// always; with too few coins the player is first told the price and the balance and offered
// the ad ("Watch an ad" or "Not now"), rather than an ad starting at the press. When no ad
// comes, the notice says so. The price tag on the button shows the hint's real price.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "game/framework/HintManager.h"
#include "scenes/HudNotice.h"

namespace scenes {

class HintOffer : public eng::Component {
 public:
  eng::Handle<HintManager> hintManager;
  eng::Handle<eng::Object> offerPanel;  // the offer, over a shade
  eng::Handle<eng::Text> offerLine;     // "A hint costs 50 coins. You have 20. ..."
  eng::Handle<eng::Text> priceText;     // the price tag on the Hint button
  eng::Handle<HudNotice> notice;

  // The Hint button.
  void Press();
  // The offer's buttons.
  void WatchAd();
  void NotNow();

  static std::string OfferLine(int price, int coins);

 protected:
  void OnUpdate() override;

 private:
  void CloseOffer();
};

}  // namespace scenes
