// A consent once given can be withdrawn as easily as it was given: the real game through the
// player's input path (mouse presses on what the player sees, the consent form's overlay
// included). Accept the gate, consent, then "Privacy choices" in the settings panel and "Do
// not consent": the refusal is stored, forwarded at once and applies from the next request
// on, and a later start applies it before anything goes out.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "player/AdOverlay.h"
#include "player/ConsentOverlay.h"
#include "player/InputTranslator.h"
#include "player/Letterbox.h"
#include "player/Player.h"
#include "scenes/Autopilot.h"
#include "services/ServiceHub.h"
#include "services/consent/ConsentClient.h"
#include "support/Harness.h"

namespace {

using nlohmann::json;
using testing_support::Harness;

class EngineFeed : public player::InputFeed {
 public:
  explicit EngineFeed(eng::Engine& e) : in_(e.system<eng::InputSystem>()) {}
  void Mouse(eng::Vec2 p, bool down) override { in_.SetMouse(p, down); }
  void Wheel(float) override {}
  void FingerDown(int, eng::Vec2) override {}
  void FingerMove(int, eng::Vec2) override {}
  void FingerUp(int) override {}

 private:
  eng::InputSystem& in_;
};

// The player's mouse over the game and its overlays (the ad screen and the consent form).
class Mouse {
 public:
  explicit Mouse(Harness& h)
      : h_(h), hub_(svc::ServiceHub::Of(h.engine())), feed_(h.engine()), input_(feed_),
        form_(std::make_shared<player::ConsentOverlay>(hub_.consentScreen())) {
    overlays_.Add(std::make_shared<player::AdOverlay>(hub_.screen()));
    overlays_.Add(form_);
    input_.SetOverlayPress([this](eng::Vec2 logical) { return overlays_.Press(logical); });
    input_.SetOverlayCovers([this] { return overlays_.CoversGame(); });
  }
  void ClickAt(eng::Vec2 logical) {
    SDL_Event e{};
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(logical.x);
    e.button.y = static_cast<int>(logical.y);
    e.type = SDL_MOUSEBUTTONDOWN;
    input_.Handle(e);
    h_.Frame();
    e.type = SDL_MOUSEBUTTONUP;
    input_.Handle(e);
    h_.Frames(2);
  }
  // The object's middle in logical canvas pixels (origin top-left).
  void Click(const std::string& name) {
    auto* o = scenes::FindObjectForInput(h_.engine(), name);
    ASSERT_TRUE(o && o->activeInHierarchy()) << name << " is not on screen";
    eng::Vec2 c = eng::Camera::main()->WorldToScreenPoint(o->transform().position()).xy();
    ClickAt({c.x, player::kLogicalHeight - c.y});
  }
  player::ConsentOverlay& form() { return *form_; }

 private:
  Harness& h_;
  svc::ServiceHub& hub_;
  EngineFeed feed_;
  player::InputTranslator input_;
  player::OverlayList overlays_;
  std::shared_ptr<player::ConsentOverlay> form_;
};

svc::ServiceHub& Hub(Harness& h) { return svc::ServiceHub::Of(h.engine()); }

std::vector<json> Lines(Harness& h, const std::string& service, const std::string& event) {
  std::vector<json> out;
  for (auto& l : Hub(h).events().recorded())
    if (l["service"] == service && l["event"] == event) out.push_back(l);
  return out;
}

// The flags the last line of an ad or analytics service went out under.
json LastFlags(Harness& h) {
  json flags;
  for (auto& l : Hub(h).events().recorded())
    if (svc::CarriesConsent(l["service"].get<std::string>())) flags = l.value("consent", json());
  return flags;
}

const json kGranted = svc::DataConsent::Granted().ToJson(), kRefused = svc::DataConsent::Refused().ToJson();

TEST(PrivacyChoices, AConsentIsWithdrawnFromTheSettingsPanelAndStaysWithdrawn) {
  Harness h;
  auto game = player::GameSetup::Outwit();
  game.registerScenes(h.engine());
  h.Load(game.firstScene);
  h.Advance(1);
  Mouse mouse(h);
  auto& form = Hub(h).consentScreen();
  mouse.Click("AgeAcceptBtn");
  ASSERT_TRUE(h.RunUntil([&] { return form.showing(); }, 3)) << "the form after the gate";
  mouse.ClickAt(mouse.form().ConsentButton().Center());
  ASSERT_FALSE(form.showing());
  const std::string first = game.levels.at(0).name;
  ASSERT_TRUE(h.RunUntil([&] { return h->activeSceneName() == first; }, 20));
  h.Advance(8);  // the services are up; ads are requested with personalisation
  EXPECT_EQ(LastFlags(h), kGranted);
  ASSERT_EQ(Lines(h, "config-analytics", "set_consent").size(), 1u);

  mouse.Click("SettingsBtn");
  h.Advance(1.5f);  // the panel's entrance
  mouse.Click("PrivacyChoicesBtn");
  ASSERT_TRUE(h.RunUntil([&] { return form.showing(); }, 3)) << "Privacy choices opens the form again";
  EXPECT_TRUE(Hub(h).screen().VisibleBanners().empty()) << "no banner under the form";
  mouse.ClickAt(mouse.form().RefuseButton().Center());
  ASSERT_FALSE(form.showing());
  h.Advance(0.5f);
  EXPECT_EQ(h->sharedPreferences().GetString(svc::kPurposeConsentsKey), "00000000000") << "stored by the client";
  auto consent = Lines(h, "config-analytics", "set_consent");
  ASSERT_EQ(consent.size(), 2u) << "the refusal is forwarded at once";
  EXPECT_EQ(consent[1]["args"]["consent"]["ad_personalization"], "denied");
  EXPECT_EQ(consent[1]["args"]["consent"]["analytics_storage"], "denied");
  const size_t before = Hub(h).events().recorded().size();
  mouse.Click("SettingCloseBtn");
  h.Advance(40);  // banners refresh, ads reload
  auto lines = Hub(h).events().recorded();
  size_t after = 0;
  for (size_t i = before; i < lines.size(); ++i)
    if (svc::CarriesConsent(lines[i]["service"].get<std::string>())) {
      ++after;
      EXPECT_EQ(lines[i].value("consent", json()), kRefused) << lines[i].dump();
    }
  EXPECT_GT(after, 0u) << "requests went on, under the new answer";

  // A later start applies the refusal before anything goes out.
  h.Restart();
  game.registerScenes(h.engine());
  h.Load(game.firstScene);
  h.Advance(8);
  EXPECT_FALSE(Hub(h).consentScreen().showing()) << "answered: not asked again";
  bool any = false;
  for (auto& l : Hub(h).events().recorded())
    if (svc::CarriesConsent(l["service"].get<std::string>())) {
      any = true;
      EXPECT_EQ(l.value("consent", json()), kRefused) << l.dump();
    }
  EXPECT_TRUE(any);
  consent = Lines(h, "config-analytics", "set_consent");
  ASSERT_EQ(consent.size(), 1u) << "the stored refusal is forwarded on this start too";
  EXPECT_EQ(consent[0]["args"]["consent"]["ad_personalization"], "denied");
}

}  // namespace
