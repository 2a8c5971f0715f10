#pragma once
// The HUD's hint and shop panels and the coin flight they share the look of, built by
// BuildHud. Both panels cover the screen with a shade that takes every press, so nothing of
// the level under them reacts while they are open.
#include <string>

#include "scenes/GameArt.h"
#include "scenes/Hud.h"

namespace scenes {

// A coin flight under `parent`: ten coins that fly to `target`, and a sparkle over it at
// `flashPos` (from `flashAnchor` of the parent). Starts hidden.
CoinAnimator& BuildCoinFlightOn(eng::Engine& engine, eng::Object& parent, const std::string& name, eng::Object* target,
                                eng::Vec2 flashPos, art::Anchor flashAnchor);

// The hint panel ("HintPanel", closed by "HintCloseBtn" or "HintOkBtn") with the level's
// hint text or picture, wired to the hint button's HintManager.
void BuildHintPanel(eng::Object& canvas, HudRefs& refs, const HudOptions& options);

// The shop panel ("ShopPanel", closed by "ShopCloseBtn"): its own coin counter, the free
// coins button ("FreeCoinsBtn") or the ad button ("RewardedCoinsBtn"), and the flight that
// brings the granted coins to its counter. The ad button's line says when the free coins
// come back; a press for an ad that does not come is answered by the HUD's notice.
void BuildShopPanel(eng::Engine& engine, eng::Object& canvas, HudRefs& refs);

// The offer shown when the player presses Hint with too few coins ("HintOfferPanel": the
// price and the balance, "HintOfferWatchBtn" and "HintOfferCloseBtn"), on the HintOffer
// that the Hint button calls.
void BuildHintOfferPanel(eng::Object& canvas, HudRefs& refs);

}  // namespace scenes
