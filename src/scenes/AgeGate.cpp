/*
 * Builds the gate's panel in code and wires its buttons to methods of the AgeCheckPanel on that
 * same panel. The consent object is made first and switched off, so that it can be handed to the
 * gate through gb, along with the splash and the policy address. From then on the gate component
 * does the work; nothing here decides when it opens or closes.
 */
#include "scenes/AgeGate.h"

#include "engine/ui/Button.h"
#include "game/ads/AgeCheckPanel.h"
#include "game/ads/UmpManager.h"
#include "game/framework/Splash.h"
#include "scenes/GameArt.h"
#include "scenes/PrivacyPolicy.h"

namespace scenes {

namespace {

// Takes a pointer to a member function, so one helper serves accept, pp and ExitGame. The listener
// holds a handle instead of a reference, so a click that comes after the panel is gone does
// nothing.
template <class Op>
void OnClick(eng::Button& button, AgeCheckPanel& panel, Op op) {
  button.onClick.AddListener([gate = eng::Handle<AgeCheckPanel>(&panel), op] {
    if (auto* g = gate.get()) (g->*op)();
  });
}

}  // namespace

void BuildAgeGate(eng::Engine& engine, Splash& splash) {
  // The consent flow starts when its object is first switched on: once the gate is passed.
  auto& consent = engine.CreateObject("UmpManager");
  consent.AddComponent<UmpManager>();
  consent.SetActive(false);

  auto& canvas = art::MakeCanvas(engine, "AgeGateCanvas", kGateLayer).object();
  auto& panelObject = art::FullNode(canvas, "AgePanel");
  auto& gate = panelObject.AddComponent<AgeCheckPanel>();
  gate.splash = &splash;
  gate.gb.push_back(&consent);
  gate.privacyPolicyUrl = kPrivacyPolicyUrl;

  // Children in this order: the gate switches the third (the buttons) off on a refused device.
  art::Shade(panelObject, "Shade", {0.08f, 0.09f, 0.14f, 0.92f});
  auto& card = art::Panel(panelObject, "Card",
                          {.size = {920, 1300}, .pos = {0, 20}, .radius = 60, .outline = art::kCardEdge, .outlineWidth = 6});
  art::EmojiImage(card, "Icon", "🧠", 220, {0, 400});
  art::Label(card, "Title", {.text = "Before you play", .fontSize = 92, .size = {840, 120}, .pos = {0, 215}, .bold = true});
  art::Label(card, "Age",
             {.text = "Outwit is made for players aged 13 and over.", .fontSize = 50, .size = {820, 140}, .pos = {0, 70}});
  art::Label(card, "Terms",
             {.text = "By accepting you confirm your age and agree to our Privacy Policy.",
              .fontSize = 44,
              .size = {820, 140},
              .pos = {0, -70},
              .color = art::kInkSoft});

  // Button offsets count from this node, which sits at -340, so Accept at 140 lands at -200 on the
  // panel.
  auto& buttons = art::UiNode(panelObject, "Buttons", {920, 620}, {0, -340});
  auto& accept = art::MakeButton(buttons, "AgeAcceptBtn", {640, 160}, {0, 140}, art::kGreen, "Accept", "✅", art::kCenter, 70);
  OnClick(accept, gate, &AgeCheckPanel::accept);
  auto& policy = art::MakeButton(buttons, "PrivacyPolicyBtn", {640, 120}, {0, -30}, art::kBlue, "Privacy Policy", "",
                                 art::kCenter, 50);
  OnClick(policy, gate, &AgeCheckPanel::pp);
  auto& exit = art::MakeButton(buttons, "AgeExitBtn", {640, 110}, {0, -170}, art::kRed, "Exit", "", art::kCenter, 48);
  OnClick(exit, gate, &AgeCheckPanel::ExitGame);
}

}  // namespace scenes
