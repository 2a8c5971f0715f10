/*
 * Routes a Hint press: an owned or affordable hint opens through HintManager, otherwise the offer
 * goes up and Preferences::isPause is set until WatchAd or NotNow ends it through CloseOffer.
 */
#include "scenes/HudHintOffer.h"

#include "engine/core/Engine.h"
#include "game/framework/Preferences.h"
#include "scenes/HudAdAsk.h"

namespace scenes {

std::string HintOffer::OfferLine(int price, int coins) {
  return "A hint costs " + std::to_string(price) + " coins.\nYou have " + std::to_string(coins) +
         ".\nWatch a short ad to see it for free?";
}

void HintOffer::OnUpdate() {
  // A scene may set its own price after the HUD is built: the tag follows it.
  if (auto* m = hintManager.get(); m && priceText) {
    const std::string price = std::to_string(m->hintAmount);
    if (priceText->text != price) priceText->text = price;
  }
}

void HintOffer::Press() {
  auto* m = hintManager.get();
  if (!m) return;
  // At a price of 50, a balance of 50 opens the hint and 49 brings the offer.
  if (m->hasHintTaken || Preferences::CoinsAvailable() >= m->hintAmount) {
    m->OpenHintPanel();
    return;
  }
  if (offerLine) offerLine->text = OfferLine(m->hintAmount, Preferences::CoinsAvailable());
  if (offerPanel) offerPanel->SetActive(true);
  Preferences::isPause = true;
}

void HintOffer::WatchAd() {
  // Closed first, so the pause is lifted even when the manager is gone.
  CloseOffer();
  auto* m = hintManager.get();
  if (!m) return;
  // The callback holds a handle, as the manager may be destroyed before it runs.
  eng::Handle<HintManager> manager(m);
  const AdAsk asked = AskForAd(engine(), true, [manager] {
    if (auto* hints = manager.get()) hints->OpenHintPanel();
  });
  if (asked == AdAsk::NoneAvailable)
    if (auto* n = notice.get()) n->Say(kNoAdLine);
}

void HintOffer::NotNow() { CloseOffer(); }

void HintOffer::CloseOffer() {
  if (offerPanel) offerPanel->SetActive(false);
  Preferences::isPause = false;
}

}  // namespace scenes
