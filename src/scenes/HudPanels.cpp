/*
 * Builds the hint panel, the shop, the hint offer and the coin flight as trees of art nodes, wires
 * them to their managers and leaves them inactive until something opens them. The panel builders
 * take what they need from HudRefs and write the finished panels back into it, so the caller has
 * to fill hintManager, ui and hintButton first. Button listeners reach their targets through
 * handles looked up at each press, so a press after the target is gone does nothing.
 */
#include "scenes/HudPanels.h"

#include "game/framework/HintManager.h"
#include "game/framework/ShopManager.h"
#include "scenes/GameArt.h"
#include "scenes/HudAdAsk.h"
#include "scenes/HudFreeCoinsWait.h"
#include "scenes/HudHintOffer.h"
#include "scenes/HudNotice.h"

namespace scenes {

namespace {

constexpr int kFlightCoins = 10;
// The shop's counter and its coin icon, from the middle of the screen (the card is centred).
constexpr eng::Vec2 kShopCounter{0, 200};
// Both points are measured from the same centre, so their difference places the icon inside the
// counter pill: (-110, 200) minus (0, 200) gives (-110, 0).
constexpr eng::Vec2 kShopCoinIcon{-110, 200};

// The card every panel sits on, over a shade that blocks the level.
eng::Object& PanelCard(eng::Object& panel, eng::Vec2 size) {
  // The shade is made before the card, so the card stands in front of it.
  art::Shade(panel, "Shade");
  return art::Panel(panel, "Dialogue",
                    {.size = size, .fill = art::kCard, .radius = 60, .outline = art::kCardEdge, .outlineWidth = 6});
}

// "+15 coins" (built by hand: gcc 12 warns falsely about "+" + string).
std::string GrantLine() {
  std::string line = std::to_string(ShopManager::GRANT_COINS);
  line.insert(line.begin(), '+');
  return line + " coins";
}

}  // namespace

CoinAnimator& BuildCoinFlightOn(eng::Engine& engine, eng::Object& parent, const std::string& name, eng::Object* target,
                                eng::Vec2 flashPos, art::Anchor flashAnchor) {
  auto& holder = art::FullNode(parent, name);
  auto& flight = holder.AddComponent<CoinAnimator>();
  // The coins all start at this one point in the middle of the holder; CoinAnimator gets them as a
  // list, each inactive.
  auto& origin = art::UiNode(holder, "Origin", {10, 10}, {0, 0});
  for (int i = 0; i < kFlightCoins; ++i) {
    auto& coin = art::EmojiImage(origin, "Coin" + std::to_string(i), "🪙", 110, {0, 0});
    coin.object().SetActive(false);
    flight.coins.emplace_back(&coin.object());
  }
  auto& flash = art::EmojiImage(holder, "CoinFlash", "✨", 190, flashPos, flashAnchor);
  flash.object().SetActive(false);
  flight.flashObject = &flash.object();
  flight.target = target;
  flight.coinCollectClip = sounds::Clip(engine, "coin_collect");
  flight.coinClip = sounds::Clip(engine, "coin");
  // Hidden only after the coins, flash, target and clips are set, so the flight is complete before
  // anything can switch it on.
  holder.SetActive(false);
  return flight;
}

// Needs refs.hintManager to be set: the text, the picture and the panel are all handed to that
// manager, which closes the panel again.
void BuildHintPanel(eng::Object& canvas, HudRefs& refs, const HudOptions& options) {
  auto& hints = *refs.hintManager;
  auto& panel = art::FullNode(canvas, "HintPanel");
  auto& card = PanelCard(panel, {920, 1060});
  art::EmojiImage(card, "Icon", "💡", 170, {0, 390});
  art::Label(card, "Title", {.text = "Hint", .fontSize = 90, .size = {700, 110}, .pos = {0, 250}, .bold = true});
  auto& text = art::Label(card, "HintText",
                          {.text = options.hint, .fontSize = 58, .size = {800, 460}, .pos = {0, -20}, .color = art::kInk});
  // Text and picture share the same place and size on the card, so only one of them should be up
  // at a time.
  auto& picture = art::UiNode(card, "HintPicture", {800, 460}, {0, -20});
  // hintImg is set only when the level brings a picture builder; otherwise the node stays empty
  // and inactive, and the manager has just the text.
  if (options.hintPicture) {
    options.hintPicture(picture);
    hints.hintImg = &picture;
  }
  picture.SetActive(false);

  eng::Handle<HintManager> manager(&hints);
  // One close action serves both the cross and the OK button.
  auto close = [manager] {
    if (auto* m = manager.get()) m->CloseHintPanel();
  };
  art::IconButton(card, "HintCloseBtn", "✖️", 120, {30, 30}, art::kCard, art::kTopRight).onClick.AddListener(close);
  art::MakeButton(card, "HintOkBtn", {420, 150}, {0, -400}, art::kGreen, "Got it", "👍").onClick.AddListener(close);

  hints.hint = options.hint;
  hints.hintText = &text;
  hints.hintPanel = &panel;
  refs.hintPanel = &panel;
  panel.SetActive(false);
}

void BuildShopPanel(eng::Engine& engine, eng::Object& canvas, HudRefs& refs) {
  auto& panel = art::FullNode(canvas, "ShopPanel");
  auto& shop = panel.AddComponent<ShopManager>();
  shop.uiManager = refs.ui;
  auto& card = PanelCard(panel, {920, 1240});
  art::EmojiImage(card, "Icon", "🛍️", 170, {0, 480});
  art::Label(card, "Title", {.text = "Shop", .fontSize = 90, .size = {700, 110}, .pos = {0, 340}, .bold = true});

  // The shop's own counter; granted coins fly to its icon.
  auto& pill = art::Panel(card, "CoinBar", {.size = {330, 120}, .pos = kShopCounter, .fill = art::kPill, .radius = 60});
  pill.GetComponent<eng::Image>()->raycastTarget = false;
  // Kept as a reference because this icon is also the target of the coin flight built at the end.
  auto& icon = art::EmojiImage(pill, "CoinIcon", "🪙", 110, kShopCoinIcon - kShopCounter);
  shop.coinBarText = &art::Label(
      pill, "Text", {.text = "0", .fontSize = 60, .size = {190, 100}, .pos = {45, 0}, .color = eng::Color::White(), .bold = true});

  auto& offer = art::Panel(card, "Offer", {.size = {760, 300}, .pos = {0, -20}, .fill = {1.0f, 0.96f, 0.84f, 1}, .radius = 40});
  offer.GetComponent<eng::Image>()->raycastTarget = false;
  art::EmojiImage(offer, "Coins", "💰", 200, {-220, 0});
  art::Label(offer, "Amount",
             {.text = GrantLine(),
              .fontSize = 80,
              .size = {420, 110},
              .pos = {120, 40},
              .color = art::kInk,
              .bold = true});
  art::Label(offer, "When",
             {.text = "free once a day", .fontSize = 48, .size = {420, 80}, .pos = {120, -60}, .color = art::kInkSoft});

  eng::Handle<ShopManager> manager(&shop);
  eng::Handle<eng::Object> hudCanvas(&canvas);
  // One listener serves both coin buttons. hasFreeCoinsAvailable is read at the press, so the
  // shop's state at that moment, not the button pressed, decides what AskForAd is told; either way
  // the coins come through FreeCoinsFunc.
  auto claim = [manager, hudCanvas, &engine] {
    auto* m = manager.get();
    if (!m) return;
    const bool asks = !m->hasFreeCoinsAvailable;
    const AdAsk asked = AskForAd(engine, asks, [m] { m->FreeCoinsFunc(); });
    // The notice is looked up at the press, so it may be built after the shop; on a canvas without
    // one nothing is said.
    if (asked == AdAsk::NoneAvailable && hudCanvas)
      if (auto* n = NoticeOf(*hudCanvas)) n->Say(kNoAdLine);
  };
  auto& free = art::MakeButton(card, "FreeCoinsBtn", {640, 170}, {0, -300}, art::kGreen, "Claim free coins", "🎁");
  free.onClick.AddListener(claim);
  // Takes the same place as the free button, so it starts hidden and ShopManager is given both
  // objects.
  auto& rewarded = art::MakeButton(card, "RewardedCoinsBtn", {640, 170}, {0, -300}, art::kPurple, "Watch an ad", "🎬");
  rewarded.onClick.AddListener(claim);
  rewarded.object().SetActive(false);
  shop.freeCoinsBtn = &free.object();
  shop.rewardedBtn = &rewarded.object();
  // Each button carries its own line, so the shop says what the shown one offers.
  auto note = [](eng::Button& button, const std::string& text) {
    art::Label(button.object(), "Note",
               {.text = text, .fontSize = 40, .size = {780, 110}, .pos = {0, -170}, .color = art::kInkSoft});
  };
  note(free, "Your free coins for today are ready.");
  // Starts with the "soon" wording; the FreeCoinsWait added below replaces it once it updates with
  // a known claim time.
  note(rewarded, FreeCoinsWait::Line(std::nullopt));
  if (auto* line = rewarded.object().FindChild("Note"))
    line->AddComponent<FreeCoinsWait>().line = line->GetComponent<eng::Text>();

  eng::Handle<UIManager> hud(refs.ui);
  art::IconButton(card, "ShopCloseBtn", "✖️", 120, {30, 30}, art::kCard, art::kTopRight).onClick.AddListener([hud] {
    if (auto* h = hud.get()) h->CloseShop();
  });

  // In front of the card, so the coins are seen flying to its counter.
  shop.coinAnimator = &BuildCoinFlightOn(engine, panel, "ShopCoinAnimator", &icon.object(), kShopCoinIcon, art::kCenter);
  refs.shopPanel = &panel;
  refs.shop = &shop;
  panel.SetActive(false);
}

// Needs refs.hintButton to be set, and refs.hintManager filled before the call, since its value is
// taken over here.
void BuildHintOfferPanel(eng::Object& canvas, HudRefs& refs) {
  auto& panel = art::FullNode(canvas, "HintOfferPanel");
  auto& card = PanelCard(panel, {920, 900});
  // Sits on the Hint button instead of the panel, so keeping the price tag current does not depend
  // on the offer being open.
  auto& offer = refs.hintButton->object().AddComponent<HintOffer>();
  art::EmojiImage(card, "Icon", "💡", 170, {0, 300});
  art::Label(card, "Title", {.text = "Hint", .fontSize = 90, .size = {700, 110}, .pos = {0, 170}, .bold = true});
  offer.offerLine = &art::Label(
      card, "OfferLine", {.text = "", .fontSize = 52, .size = {800, 220}, .pos = {0, -20}, .color = art::kInk});
  eng::Handle<HintOffer> handle(&offer);
  art::MakeButton(card, "HintOfferWatchBtn", {560, 150}, {0, -250}, art::kPurple, "Watch an ad", "🎬")
      .onClick.AddListener([handle] {
        if (auto* o = handle.get()) o->WatchAd();
      });
  // The cross is the "not now" answer: it goes through NotNow, which also lifts the pause that
  // Press set. Hiding the panel alone would leave the game paused.
  auto notNow = [handle] {
    if (auto* o = handle.get()) o->NotNow();
  };
  art::IconButton(card, "HintOfferCloseBtn", "✖️", 120, {30, 30}, art::kCard, art::kTopRight).onClick.AddListener(notNow);
  offer.hintManager = refs.hintManager;
  offer.offerPanel = &panel;
  // The price tag is optional: without a "HintCoins" child holding a "Price", priceText stays
  // unset and HintOffer skips the tag.
  if (auto* tag = refs.hintButton->object().FindChild("HintCoins"))
    if (auto* price = tag->FindChild("Price")) offer.priceText = price->GetComponent<eng::Text>();
  refs.hintOffer = &offer;
  panel.SetActive(false);
}

}  // namespace scenes
