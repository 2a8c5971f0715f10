/*
 * Builds a kitchen where the light of a dragged torch warms a bowl of soup. The torch carries a
 * spot collider at the end of its beam, and two components on the soup watch for it: one adds up
 * the time the light rests there, the other starts and stops the bubbling sound. WarmthBar reads
 * the first one's time on every update and draws it as a thermometer. Pressing and releasing the
 * torch go to the script, which also receives the warming zone and both states of the girl.
 */
#include "game/levels/Level74_WarmUp.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/kit/drag/BasicDrag.h"
#include "game/kit/triggers/TriggerEvents.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr float kWarmSeconds = 2.0f;  // light on the soup needed in all
constexpr float kTableY = -1.25f;
constexpr eng::Vec3 kSoup{0.75f, kTableY + 0.45f, 0};
constexpr eng::Vec3 kTorchHome{-1.6f, -2.5f, 0};
// Used both to build the beam and to work out where the solve must hold the torch, so the two
// cannot drift apart.
constexpr float kBeamLength = 2.1f;  // from the torch's middle to the middle of its spot
constexpr eng::Vec2 kBarSize{1.25f, 0.26f};
constexpr eng::Vec3 kBar{kSoup.x - 0.3f, kSoup.y + 1.05f, 0};
constexpr eng::Vec3 kGirl{2.1f, kTableY + 0.95f, 0};
constexpr eng::Color kWarm{0.95f, 0.35f, 0.2f, 1};

// Fills the bar as the stay zone's time adds up (it keeps what it has when the light goes).
class WarmthBar : public eng::Component {
 public:
  // A handle, like the one below, so the bar can notice when its object is gone.
  eng::Handle<CommonA::TriggerStayEvent> zone;
  eng::Handle<eng::Object> fill;

 protected:
  void OnUpdate() override {
    // The check on triggerTime also guards the division below against zero.
    if (!zone || !fill || zone->triggerTime <= 0) return;
    // With the 2 seconds set in Build, 0.5 seconds of light gives 0.25, a quarter of the bar. The
    // clamp keeps the red inside the tube if the time runs past the goal.
    float f = std::clamp(zone->time / zone->triggerTime, 0.0f, 1.0f);
    fill->transform().SetLocalScale({f, 1, 1});
  }
};

// The thermometer over the soup: an empty tube, the red that grows from its left end, and
// the flame at the end it must reach.
WarmthBar& Thermometer(eng::Engine& engine, CommonA::TriggerStayEvent& zone) {
  auto& tube = art::ShapeSprite(engine, "WarmthTube",
                                eng::Sprite::MakeRoundedRect({art::Pixels(kBarSize.x), art::Pixels(kBarSize.y)}, 24,
                                                             {1, 1, 1, 0.95f}, {0.4f, 0.4f, 0.45f, 1}, 5),
                                kBar, 30)
                   .object();
  auto& fill = engine.CreateObject("WarmthFill", &tube);
  // The pivot sits at the tube's left end and the red half a tube to its right, so scaling the
  // pivot stretches the red rightwards. At 0.5 the red runs from -0.6 to -0.025 in the tube;
  // scaled about its own middle it would grow both ways.
  fill.transform().SetLocalPosition({-kBarSize.x / 2, 0, 0});
  art::ShapeSprite(engine, "WarmthRed",
                   eng::Sprite::MakeRoundedRect({art::Pixels(kBarSize.x - 0.1f), art::Pixels(kBarSize.y - 0.1f)}, 18, kWarm),
                   {kBarSize.x / 2, 0, 0}, 31, &fill);
  // Starts empty, so no full bar shows before the first update.
  fill.transform().SetLocalScale({0, 1, 1});
  art::EmojiSprite(engine, "WarmthIcon", "🌡️", {-kBarSize.x / 2 - 0.3f, 0, 0}, 0.55f, 32, &tube);
  art::EmojiSprite(engine, "WarmthGoal", "🔥", {kBarSize.x / 2 + 0.3f, 0, 0}, 0.5f, 32, &tube);
  auto& bar = tube.AddComponent<WarmthBar>();
  bar.zone = &zone;
  bar.fill = &fill;
  return bar;
}

// A hand torch pointing right, its light a widening beam that ends in a bright spot.
BasicDrag& Torch(eng::Engine& engine, eng::Object*& light, eng::Collider2D*& spot) {
  auto& torch = art::ShapeSprite(engine, "Torch",
                                 eng::Sprite::MakeRoundedRect({art::Pixels(0.95f), art::Pixels(0.34f)}, 14,
                                                              {0.25f, 0.27f, 0.33f, 1}),
                                 kTorchHome, 40)
                    .object();
  art::ShapeSprite(engine, "TorchHead",
                   eng::Sprite::MakePolygon({art::Pixels(0.4f), art::Pixels(0.6f)}, {{0, 0.22f}, {1, 0}, {1, 1}, {0, 0.78f}},
                                            {0.85f, 0.2f, 0.2f, 1}),
                   {0.62f, 0, 0}, 41, &torch);
  art::ShapeSprite(engine, "TorchButton", eng::Sprite::MakeCircle(art::Pixels(0.14f), {0.9f, 0.9f, 0.3f, 1}),
                   {-0.1f, 0.17f, 0}, 42, &torch);
  // Beam, spot and spot collider hang under this one object, so the light and what it warms with
  // are switched together.
  auto& beam = engine.CreateObject("Torchlight", &torch);
  // Runs from 0.77 to 2.47 along the torch. The start lies 0.05 inside the head, which is drawn
  // above it, so no gap shows; the far end matches the outer edge of the light spot.
  art::ShapeSprite(engine, "Beam",
                   eng::Sprite::MakePolygon({art::Pixels(kBeamLength - 0.4f), art::Pixels(0.9f)},
                                            {{0, 0.36f}, {1, 0}, {1, 1}, {0, 0.64f}}, {1, 0.95f, 0.55f, 0.45f}),
                   {0.82f + (kBeamLength - 0.4f) / 2 - 0.05f, 0, 0}, 39, &beam);
  auto& glow = art::ShapeSprite(engine, "LightSpot", eng::Sprite::MakeCircle(art::Pixels(0.75f), {1, 0.97f, 0.6f, 0.6f}),
                                {kBeamLength, 0, 0}, 39, &beam);
  // Smaller than the drawn glow (0.3 against a radius of about 0.375), so the light visibly
  // touches the soup before it counts.
  auto& spotCollider = glow.object().AddComponent<eng::CircleCollider2D>(0.3f);
  spotCollider.isTrigger = true;
  beam.SetActive(false);
  // Starts in the script's own off pose, so the torch rests at the same angle before its first
  // use.
  torch.transform().SetLocalEulerAngles({0, 0, Level74_WarmUp::kOffAngle});
  // Larger than the torch's body, which is just 0.34 high, to make it easier to take hold of.
  torch.AddComponent<eng::BoxCollider2D>(eng::Vec2{1.5f, 0.8f});
  auto& drag = torch.AddComponent<BasicDrag>();
  // The drag does not bring the torch back by itself; the script is given TorchPoint, at the
  // torch's home, instead.
  drag.is_allowed_to_return = false;
  light = &beam;
  spot = &spotCollider;
  return drag;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level74_WarmUpSounds>(
      engine, {.background = eng::Color::Hex(0xdfe9f5), .verdictSize = 220, .verdictOffset = {-330, 380}});
  auto& sounds = hud.Sounds();
  sounds.boiling = hud.Loop("boiling", 0.4f);
  sounds.girlWoho = hud.Once("woohoo_girl");
  sounds.switchEffect = hud.Once("switch_toggle");

  // A winter kitchen: snow at the window, the table, the girl and her bowl.
  art::EmojiSprite(engine, "Window", "🪟", {-1.5f, 1.4f, 0}, 1.5f, 1);
  art::EmojiSprite(engine, "Snow", "❄️", {-1.5f, 1.4f, 0}, 0.6f, 2);
  art::ShapeSprite(engine, "Table", eng::Sprite::MakeRoundedRect({art::Pixels(3.6f), art::Pixels(0.25f)}, 10, {0.6f, 0.4f, 0.25f, 1}),
                   {1.0f, kTableY, 0}, 5);
  art::ShapeSprite(engine, "TableLeg", eng::Sprite::MakeRect({art::Pixels(0.2f), art::Pixels(1.6f)}, {0.5f, 0.33f, 0.2f, 1}),
                   {1.0f, kTableY - 0.9f, 0}, 4);
  auto& before = art::EmojiSprite(engine, "GirlBefore", "🥶", kGirl, 1.3f, 10).object();
  auto& after = engine.CreateObject("GirlAfter");
  after.transform().SetPosition(kGirl);
  art::EmojiSprite(engine, "GirlWarm", "😋", {0, 0, 0}, 1.3f, 10, &after);
  // Placed relative to the girl's parent object, hence the subtraction: the offset (-1.35, 0.05)
  // puts the steam over the bowl. It belongs to the warm state and appears with it.
  art::EmojiSprite(engine, "Steam", "♨️", kSoup - kGirl + eng::Vec3{0, 0.55f, 0}, 0.5f, 12, &after);
  after.SetActive(false);

  auto& soup = art::EmojiSprite(engine, "Soup", "🥣", kSoup, 1.0f, 11).object();
  auto& soupZone = soup.AddComponent<eng::BoxCollider2D>(eng::Vec2{0.9f, 0.7f});
  soupZone.isTrigger = true;
  auto& stay = soup.AddComponent<CommonA::TriggerStayEvent>();
  stay.triggerTime = kWarmSeconds;
  auto& lit = soup.AddComponent<CommonA::TriggerEvents>();
  // Uses the same zone as the timer above, so bubbling and warming cover the same area.
  lit.SetCol(soupZone);

  eng::Object* light = nullptr;
  eng::Collider2D* spot = nullptr;
  // Fills in both pointers, so it has to come before the spot is added as a target.
  auto& torch = Torch(engine, light, spot);
  // The spot is the one target given to either component, so the torch's own body does not warm
  // the soup.
  stay.AddTarget(*spot);
  lit.AddTarget(*spot);
  Thermometer(engine, stay);
  auto& park = engine.CreateObject("TorchPoint");
  park.transform().SetPosition(kTorchHome);

  auto& script = hud.Script<Level74_WarmUp>();
  script.torch = &torch;
  script.torchlight = light;
  script.soupTriggerStay = &stay;
  script.torchPoint = &park;
  script.girlBefore = &before;
  script.girlAfter = &after;

  torch.mouseDownEvent.AddListener(script, &Level74_WarmUp::TorchOn);
  torch.mouseUpEvent.AddListener(script, &Level74_WarmUp::TorchOff);
  // The soup bubbles while the light is on it.
  lit.enterWiring().AddListener(sounds, &Level74_WarmUpSounds::PlayBoil);
  lit.exitWiring().AddListener(sounds, &Level74_WarmUpSounds::StopBoil);
}

}  // namespace

SceneEntry Level74_WarmUpEntry() {
  // The torch held where its light falls on the soup, a little longer than the warming takes.
  SolveStep hold{SolveStep::Kind::HoldDrag, "Torch", {}, kSoup - eng::Vec3{kBeamLength, 0, 0}, kWarmSeconds + 0.5f};
  return {.build = Build, .solve = {hold, SolveStep::WaitSeconds(1)}};
}

}  // namespace scenes
