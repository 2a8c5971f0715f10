/*
 * Builds a scene in which an asteroid falls in a straight line toward the earth while the player
 * turns the earth to swing its moon into the way. Build lays out the sky, the asteroid, then the
 * earth with its moon, and hands them to the level script. Two trigger zones, one on the moon and
 * one on the earth, watch the same asteroid and report to different script methods. The asteroid
 * has to be created before the zones, because each takes it as an argument.
 */
#include "game/levels/Level70_ProtectEarth.h"

#include <cmath>
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "game/kit/triggers/CollisionDetection.h"
#include "game/kit/tween/TweenMoveOnce.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kEarth{0, -0.9f, 0};
constexpr eng::Vec3 kAsteroidStart{2.3f, 2.6f, 0};
constexpr float kOrbit = 1.65f;
constexpr float kMoonStartDeg = -34;  // a quarter turn short of the asteroid's path
constexpr float kFallDelay = 1.0f;
constexpr float kFallTime = 7.0f;

eng::Vec3 OnOrbit(float degrees) {
  const float a = degrees * eng::kDegToRad;
  return {kOrbit * std::cos(a), kOrbit * std::sin(a), 0};
}

// Direction of the asteroid's start as seen from the earth. The offset is (2.3, 3.5), which gives
// about 56.7 degrees, so a moon at -34 has about 91 degrees to go. The aim ring follows if either
// position changes, but kMoonStartDeg is a fixed number and must be adjusted by hand.
float PathDegrees() {
  const eng::Vec3 d = kAsteroidStart - kEarth;
  return std::atan2(d.y, d.x) * eng::kRadToDeg;
}

void Sky(eng::Engine& engine) {
  art::ShapeSprite(engine, "Space", eng::Sprite::MakeRoundedRect({art::Pixels(5.4f), art::Pixels(6.4f)}, 60, {0.08f, 0.1f, 0.22f, 1}),
                   {0, -0.05f, 0}, 0);
  const eng::Vec3 stars[] = {{-2.1f, 2.4f, 0}, {-1.2f, 1.1f, 0}, {-1.6f, 0.2f, 0}, {-2.2f, -2.5f, 0}, {2.1f, -2.6f, 0}, {-0.5f, 2.7f, 0}};
  for (auto p : stars) art::EmojiSprite(engine, "Star", "✨", p, 0.35f, 1);
  // The asteroid's way to the earth, dotted, and the orbit the moon can turn along.
  const eng::Vec3 way = kEarth - kAsteroidStart;
  // The dots sit at 1/11 to 8/11 of the way. The last is about 1.14 units from the earth's centre,
  // so the row ends before the earth's picture.
  for (int i = 1; i < 9; ++i)
    art::ShapeSprite(engine, "PathDot", eng::Sprite::MakeCircle(art::Pixels(0.09f), {1, 0.75f, 0.4f, 0.7f}),
                     kAsteroidStart + way * (static_cast<float>(i) / 11.0f), 2);
  art::ShapeSprite(engine, "Orbit", eng::Sprite::MakeCircle(art::Pixels(2 * kOrbit), eng::Color::Clear(), {1, 1, 1, 0.25f}, 3),
                   kEarth, 2);
  auto& aim = art::ShapeSprite(engine, "MoonAim", eng::Sprite::MakeCircle(art::Pixels(0.95f), {1, 1, 1, 0.08f}),
                               kEarth + OnOrbit(PathDegrees()), 3);
  art::DashedRing(engine, "Dashes", {}, 0.95f, {1, 0.8f, 0.45f, 0.85f}, 6, 3, 16, &aim.object());
}

// A trigger that reports the asteroid, on a child that draws nothing (so presses go to the
// earth, which turns).
CollisionDetection& HitZone(eng::Engine& engine, eng::Object& parent, const std::string& name, eng::Vec3 at,
                            float radius, eng::Object& asteroid) {
  auto& zone = engine.CreateObject(name);
  zone.transform().SetParent(&parent.transform(), false);
  zone.transform().SetLocalPosition(at);
  zone.AddComponent<eng::CircleCollider2D>(radius).isTrigger = true;
  auto& hit = zone.AddComponent<CollisionDetection>();
  hit.SetColliderPos(asteroid);
  return hit;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level70_ProtectEarthSounds>(engine, {.verdictSize = 230});
  auto& sounds = hud.Sounds();
  sounds.asteroidFalling = hud.Loop("asteroid", 0.2f);
  sounds.moonImpact = hud.Once("impact_thud");
  sounds.earthImpact = hud.Once("explosion");
  sounds.tapR = hud.Once("tap");

  Sky(engine);
  auto& rock = art::EmojiSprite(engine, "Asteroid", "☄️", kAsteroidStart, 0.85f, 20);
  rock.object().AddComponent<eng::CircleCollider2D>(0.28f);
  auto& impactPoint = engine.CreateObject("ImpactPoint");
  impactPoint.transform().SetPosition(kEarth);
  auto& fall = rock.object().AddComponent<TweenMoveOnce>();
  // The target is the earth's centre, 4.19 units away, so the asteroid moves at about 0.6 units a
  // second. A moon on the path meets it when the centres are 0.4 + 0.28 = 0.68 apart, about 4.1
  // seconds in with the delay counted. The earth's zone is reached only at about 6.2 seconds,
  // which lets the moon take the hit first.
  fall.target = &impactPoint;
  fall.duration = kFallTime;
  fall.initialDelay = kFallDelay;
  fall.easeType = eng::Ease::Linear;

  // The earth turns under the finger (anywhere on it or its moon), carrying the moon.
  auto& earthImage = art::EmojiSprite(engine, "Earth", "🌍", kEarth, 1.7f, 10);
  auto& earth = earthImage.object();
  // This circle is for grabbing: its radius of 2.15 takes in the moon, whose edge lies at about
  // 2.05. It is too wide to count as a hit, so EarthHit has its own circle of 0.78.
  earth.AddComponent<eng::CircleCollider2D>(kOrbit + 0.5f);
  auto& turn = earth.AddComponent<RotationEffector>();
  turn.SetLimits(0, 330);
  turn.SetTurnSpeed(0.35f);
  turn.OnDown.AddListener(sounds, &Level70_ProtectEarthSounds::PlayTap);
  auto& moon = engine.CreateObject("Moon");
  moon.transform().SetParent(&earth.transform(), false);
  moon.transform().SetLocalPosition(OnOrbit(kMoonStartDeg));
  art::EmojiSprite(engine, "MoonFace", "🌕", {}, 0.8f, 11, &moon);
  auto& moonHit = HitZone(engine, moon, "MoonHit", {}, 0.4f, rock.object());
  auto& earthHit = HitZone(engine, earth, "EarthHit", {}, 0.78f, rock.object());

  auto& blast = art::EmojiSprite(engine, "Explosion", "💥", kEarth, 1.3f, 30);
  blast.object().SetActive(false);

  auto& script = hud.Script<Level70_ProtectEarth>();
  script.asteroid = &rock.object();
  script.moon = &moon;
  script.earth = &earth;
  script.earthImage = &earthImage;
  script.rotationEffector = &turn;
  script.explosion = &blast.object();
  moonHit.onCompleteEvent.AddListener(script, &Level70_ProtectEarth::AsteroidCollideMoon);
  earthHit.onCompleteEvent.AddListener(script, &Level70_ProtectEarth::AsteroidCollideEarth);
}

}  // namespace

SceneEntry Level70_ProtectEarthEntry() {
  // After the hold the wait is 1 + 7 - 1 = 7 seconds, which outlasts both possible hits.
  return {.build = Build,
          .solve = {SolveStep::HoldAt("Moon", "MoonAim", 0.8f), SolveStep::WaitSeconds(kFallDelay + kFallTime - 1.0f)}};
}

}  // namespace scenes
