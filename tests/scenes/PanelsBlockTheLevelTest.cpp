// An open hint, hint offer or shop panel takes every press: the level object under it is not touched,
// and once the panel is closed the same press reaches it again.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "game/framework/Preferences.h"
#include "scenes/Hud.h"
#include "scenes/TestGame.h"

using testing_support::Harness;

namespace {

// Sits on the level object and counts the presses the engine delivers to it, so a blocked press
// shows as an unchanged count.
class PressCounter : public eng::Component {
 public:
  int presses = 0;
  void OnPointerPress() override { ++presses; }
};

struct PanelCase {
  const char* open;
  const char* panel;
  const char* close;
  // Decides which panel HintBtn opens: with 100 coins the hint itself, with 20 the offer.
  int coins = 100;
};

class PanelsBlockTheLevel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelsBlockTheLevel, NoPressReachesTheLevelUnderAnOpenPanel) {
  test_game::ResetFlags();
  Harness h;
  Preferences::SetCoinsAvailable(GetParam().coins);
  h.Register("Level", [](eng::Engine& e) {
    scenes::BuildHud(e, {.hint = "A hint."});
    auto& target = e.CreateObject("Target");
    // Gives the target an area for a press to hit, since the counter has no shape of its own.
    target.AddComponent<eng::BoxCollider2D>(eng::Vec2{4, 4});
    target.AddComponent<PressCounter>();
  });
  h.Load("Level");
  h.Frame();
  auto* counter = h->FindFirst<PressCounter>();
  // Taken once, before a panel opens, so all three taps land on the same spot.
  const eng::Vec2 middle = h.ScreenOf(h.Get("Target"));
  h.TapScreen(middle);
  // Without this baseline, a target that no tap can reach would pass the blocked check below.
  ASSERT_EQ(counter->presses, 1);

  h.Tap(GetParam().open);
  ASSERT_TRUE(h.Get(GetParam().panel).activeInHierarchy());
  ASSERT_TRUE(Preferences::isPause);
  h.TapScreen(middle);
  EXPECT_EQ(counter->presses, 1) << "the panel took it";
  h.Tap(GetParam().close);
  EXPECT_FALSE(Preferences::isPause);
  h.TapScreen(middle);
  // The count runs 1, 1, 2: the blocked press is dropped, not delivered late on closing.
  EXPECT_EQ(counter->presses, 2);
}

// Cases are named by panel because HintBtn occurs twice and test names must be unique.
INSTANTIATE_TEST_SUITE_P(Hud, PanelsBlockTheLevel,
                         ::testing::Values(PanelCase{"HintBtn", "HintPanel", "HintCloseBtn"},
                                           PanelCase{"ShopBtn", "ShopPanel", "ShopCloseBtn"},
                                           PanelCase{"HintBtn", "HintOfferPanel", "HintOfferCloseBtn", 20}),
                         [](const auto& param) { return std::string(param.param.panel); });

}  // namespace
