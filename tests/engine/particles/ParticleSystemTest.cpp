// Particle systems: bursts and rate, lifetime, stop against clear, world space, and the
// same particles for the same seed, and their place in the draw list.
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

using eng::ParticleSystem;
using eng::Vec3;

namespace {

// An emitter "Fx" at (1, 2) set up by `setup`, in a scene of its own.
struct ParticleRig {
  // Passes the seed to the harness and loads the scene, but runs no frame itself, so a test
  // decides whether the first update is a harness frame or a direct Step().
  explicit ParticleRig(std::function<void(ParticleSystem&)> setup, uint64_t seed = 1) : h(seed) {
    h.Register("Fx", [setup](eng::Engine& e) {
      auto& o = e.CreateObject("Fx");
      o.transform().SetPosition({1, 2, 0});
      auto& ps = o.AddComponent<ParticleSystem>();
      // With no rate and a lifetime longer than these tests run, the live count equals the number
      // emitted. The setup runs after these two lines, so a test can override either.
      ps.rateOverTime = 0;
      ps.startLifetime = 100;
      setup(ps);
    });
    h.Load("Fx");
  }
  // Looks the component up by object name on each call, which also works while the object is
  // inactive, as the hidden-system test needs.
  ParticleSystem& ps() { return *h.Get("Fx").GetComponent<ParticleSystem>(); }
  testing_support::Harness h;
};

// One emission setup, the time to run it and the number of particles expected alive. Nothing
// expires within the time, so that is also the number emitted.
struct CountCase {
  const char* name;
  bool looping;
  float duration;
  float rate;
  std::vector<eng::ParticleBurst> bursts;
  float seconds;
  size_t expected;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class ParticleCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(ParticleCounts, EmittedAfter) {
  const CountCase& c = GetParam();
  // Captures the case by reference, which is fine because the test parameter outlives the rig.
  ParticleRig r([&](ParticleSystem& ps) {
    ps.looping = c.looping;
    ps.duration = c.duration;
    ps.rateOverTime = c.rate;
    ps.bursts = c.bursts;
  });
  r.h.Advance(c.seconds);
  EXPECT_EQ(r.ps().particleCount(), c.expected);
}

// LoopRepeatsBursts: cycles start at 0, 1 and 2 within 2.5 seconds, so 3 x 4 = 12.
// RateStopsAtDuration: 30 per second for 0.5 seconds gives 15, however long it runs on.
// LoopingRateGoesOn: the same rate over the full 2 seconds gives 60. A burst timed after the
// duration, 1.5 against 1, is never reached.
INSTANTIATE_TEST_SUITE_P(
    Emission, ParticleCounts,
    ::testing::Values(CountCase{"BurstAtStartOnFirstFrame", false, 1, 0, {{0, 5}}, 1.0f / 60, 5},
                      CountCase{"TwoBurstsBeforeTheSecond", false, 1, 0, {{0, 5}, {0.5f, 3}}, 0.45f, 5},
                      CountCase{"TwoBursts", false, 1, 0, {{0, 5}, {0.5f, 3}}, 2, 8},
                      CountCase{"BurstAfterDurationNever", false, 1, 0, {{1.5f, 3}}, 3, 0},
                      CountCase{"LoopRepeatsBursts", true, 1, 0, {{0, 4}}, 2.5f, 12},
                      CountCase{"RateOverOneSecond", false, 1, 30, {}, 1, 30},
                      CountCase{"RateStopsAtDuration", false, 0.5f, 30, {}, 2, 15},
                      CountCase{"LoopingRateGoesOn", true, 0.5f, 30, {}, 2, 60}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace

// One step of 1.0 holds ten cycles of 0.1, each with 2 + 1 particles, so 30. The burst due exactly
// at 1.0, the start of an eleventh cycle, must not be counted. Looping is not set here, so the
// test relies on it being the default.
TEST(ParticleSystem, BigFrameCatchesUpEveryCycle) {
  ParticleRig r([](ParticleSystem& ps) {
    ps.duration = 0.1f;
    ps.bursts = {{0, 2}, {0.05f, 1}};
  });
  r.ps().Step(1.0f);  // ten cycles in one step
  EXPECT_EQ(r.ps().particleCount(), 30u);
}

// Emission ends at 0.5 but the particles live to 1. At 0.9 the system is therefore still playing
// without emitting, and at 1.1 the last particle has gone and both have ended.
TEST(ParticleSystem, ParticlesExpireAtTheirLifetime) {
  ParticleRig r([](ParticleSystem& ps) {
    ps.looping = false;
    ps.duration = 0.5f;
    ps.startLifetime = 1;
    ps.bursts = {{0, 3}};
  });
  auto& ps = r.ps();
  r.h.Advance(0.9f);
  EXPECT_EQ(ps.particleCount(), 3u);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  r.h.Advance(0.2f);
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_FALSE(ps.isPlaying()) << "a finished system with no particle left is not playing";
}

TEST(ParticleSystem, FadeAndSizeFollowTheAge) {
  ParticleRig r([](ParticleSystem& ps) {
    ps.startLifetime = 2;
    ps.startSize = 0.4f;
    ps.endSizeScale = 0;
    // Both ends of the start colour range are the same, so the random mix between them cannot
    // change the expected values.
    ps.startColor = ps.startColorAlt = eng::Color(1, 0.5f, 0, 1);
    ps.bursts = {{0, 1}};
  });
  // A step of zero length fires the burst at time 0 with the particle at age 0. The next step then
  // makes it exactly 1 second old, half of its lifetime of 2: alpha falls from 1 to 0.5 and size
  // from 0.4 to 0.2, while green keeps its 0.5.
  r.ps().Step(0);
  r.ps().Step(1);
  ASSERT_EQ(r.ps().particleCount(), 1u);
  const eng::Particle& p = r.ps().particles()[0];
  EXPECT_NEAR(p.color.a, 0.5f, 1e-5);
  EXPECT_NEAR(p.color.g, 0.5f, 1e-5);
  EXPECT_NEAR(p.size, 0.2f, 1e-5);
}

TEST(ParticleSystem, StopLetsParticlesLiveOutClearRemovesThem) {
  ParticleRig r([](ParticleSystem& ps) {
    ps.rateOverTime = 20;
    ps.startLifetime = 1;
  });
  auto& ps = r.ps();
  r.h.Advance(0.5f);
  size_t live = ps.particleCount();
  // 20 per second for half a second is about 10 particles; the loose bound keeps the test off
  // exact frame timing.
  ASSERT_GT(live, 5u);

  ps.Stop();
  // After Stop() the system is not playing even though particles are alive, unlike one that ran
  // out its duration, which counts as playing until its last particle dies.
  EXPECT_FALSE(ps.isPlaying());
  r.h.Frame();
  EXPECT_LE(ps.particleCount(), live) << "no new particles after Stop";
  EXPECT_GT(ps.particleCount(), 0u);
  // Slightly more than the lifetime of 1, so even a particle emitted just before Stop() has
  // expired.
  r.h.Advance(1.05f);
  EXPECT_EQ(ps.particleCount(), 0u);

  ps.Play();
  r.h.Advance(0.5f);
  ASSERT_GT(ps.particleCount(), 5u);
  ps.Clear();
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_TRUE(ps.isPlaying());
  r.h.Advance(0.25f);
  EXPECT_GT(ps.particleCount(), 0u) << "a cleared system goes on emitting";
}

// The burst at time 0 shows whether a cycle has started. The second Play() comes in mid-cycle and
// adds nothing, so the count stays at 2. The third comes after the duration of 1 has passed and
// starts a new cycle, so the count becomes 2 + 2 = 4, as the first two particles live for 100
// seconds.
TEST(ParticleSystem, PlayWhilePlayingDoesNotRestartTheCycle) {
  ParticleRig r([](ParticleSystem& ps) {
    ps.playOnAwake = false;
    ps.looping = false;
    ps.duration = 1;
    ps.bursts = {{0, 2}};
  });
  auto& ps = r.ps();
  r.h.Frames(3);
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_FALSE(ps.isPlaying());
  ps.Play();
  r.h.Frame();
  ps.Play();
  r.h.Frame();
  EXPECT_EQ(ps.particleCount(), 2u);
  r.h.Advance(1.1f);  // the cycle is over; particles live on
  ps.Play();          // so this starts a new one
  r.h.Frame();
  EXPECT_EQ(ps.particleCount(), 4u);
}

// Hiding removes the particles at once, with no frame needed. Showing starts the cycle again from
// its burst at 0, so the count is 3 again and not 6.
TEST(ParticleSystem, HiddenSystemShowsNothingAndRestartsWhenShown) {
  ParticleRig r([](ParticleSystem& ps) { ps.bursts = {{0, 3}}; });
  r.h.Frame();
  ASSERT_EQ(r.ps().particleCount(), 3u);
  r.h.Get("Fx").SetActive(false);
  EXPECT_EQ(r.ps().particleCount(), 0u);
  EXPECT_FALSE(r.ps().isPlaying());
  r.h.Get("Fx").SetActive(true);
  r.h.Frame();
  EXPECT_EQ(r.ps().particleCount(), 3u);
}

// World space: particles leave the emitter's world position along its turned direction,
// fall with gravity, and stay where they are when the emitter moves.
TEST(ParticleSystem, WorldSpaceMotion) {
  ParticleRig r([](ParticleSystem& ps) {
    ps.direction = {1, 0};
    ps.spreadAngle = 0;
    ps.startSpeed = 2;
    ps.gravity = 0;
    ps.bursts = {{0, 1}};
  });
  // Turned before the first step, because the particle takes its direction when it is emitted. The
  // 90 degrees turn (1, 0) into (0, 1).
  r.h.Get("Fx").transform().SetEulerAngles({0, 0, 90});  // emits up now
  r.ps().Step(0);
  // From the emitter at (1, 2), speed 2 for 0.5 seconds moves the particle up by 1, to (1, 3). The
  // later half second takes it to (1, 4), although the emitter has gone to (50, 50) by then.
  r.ps().Step(0.5f);
  eng::Vec2 p = r.ps().particles()[0].position;
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 3, 1e-4);
  r.h.Get("Fx").transform().SetPosition({50, 50, 0});
  r.ps().Step(0.5f);
  p = r.ps().particles()[0].position;
  EXPECT_NEAR(p.x, 1, 1e-4);
  EXPECT_NEAR(p.y, 4, 1e-4);

  ParticleRig g([](ParticleSystem& ps) {
    ps.startSpeed = 0;
    ps.gravity = 10;
    ps.bursts = {{0, 1}};
  });
  // Exact motion would fall 10 / 2 = 5 units, from 2 to -3. The bounds leave room for stepping by
  // frames: at 1/60 second, one frame changes the velocity by about 0.17, inside the 0.2 allowed.
  g.h.Advance(1);
  EXPECT_LT(g.ps().particles()[0].position.y, 2 - 4.5f);
  EXPECT_NEAR(g.ps().particles()[0].velocity.y, -10, 0.2f);
}

namespace {

// Gives nearly every start value a range, so a change in the random sequence shows up in the
// result. The particles are returned by value because the rig and its engine end with this
// function.
std::vector<eng::Particle> Fireworks(uint64_t seed) {
  ParticleRig r(
      [](ParticleSystem& ps) {
        ps.rateOverTime = 40;
        ps.startLifetime = {0.5f, 1.5f};
        ps.startSpeed = {1, 4};
        ps.startSize = {0.1f, 0.3f};
        ps.startRotation = {0, 360};
        ps.angularVelocity = {-90, 90};
        ps.spreadAngle = 120;
        ps.emitterRadius = 0.5f;
        ps.gravity = 3;
        ps.startColor = eng::Color(1, 0, 0, 1);
        ps.startColorAlt = eng::Color(0, 0, 1, 1);
        ps.bursts = {{0, 20}};
      },
      seed);
  r.h.Advance(1.3f);
  return r.ps().particles();
}

// Compares sizes and rotations exactly, without a tolerance, since equal seeds must repeat the
// same arithmetic. The particles must also come in the same order.
bool Same(const std::vector<eng::Particle>& a, const std::vector<eng::Particle>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].position != b[i].position || a[i].color != b[i].color || a[i].size != b[i].size ||
        a[i].rotation != b[i].rotation)
      return false;
  return true;
}

}  // namespace

// Seed 8 guards against a comparison that passes because the seed is ignored. The size check makes
// sure there are enough particles for the result to mean something.
TEST(ParticleSystem, SameSeedSameParticles) {
  auto a = Fireworks(7), b = Fireworks(7), c = Fireworks(8);
  ASSERT_GT(a.size(), 20u);
  EXPECT_TRUE(Same(a, b));
  EXPECT_FALSE(Same(a, c));
  for (auto& p : a) {
    // A mix of red (1, 0, 0) and blue (0, 0, 1) by t has red 1 - t and blue t, which add up to 1;
    // 0.999 allows for rounding.
    EXPECT_GE(p.startColor.r + p.startColor.b, 0.999f);  // between red and blue
    EXPECT_LE(p.age, p.lifetime);
  }
}

namespace {

// Names of the draw list's objects, back to front.
std::vector<std::string> DrawOrder(eng::Engine& e) {
  std::vector<std::string> names;
  for (auto& item : eng::BuildDrawList(e)) names.push_back(item.component->object().name());
  return names;
}

// Makes a sprite object that differs from the others only in its name and sorting key, so the key
// alone explains its place.
eng::Object& SortedSprite(eng::Engine& e, const std::string& name, int layer, int order) {
  auto& o = e.CreateObject(name);
  auto& sr = o.AddComponent<eng::SpriteRenderer>();
  sr.sprite = eng::Sprite::MakeRect({10, 10}, eng::Color::White());
  sr.sortingLayer = layer;
  sr.sortingOrder = order;
  return o;
}

}  // namespace

TEST(ParticleSystem, DrawnAtItsSortingKeyAmongSprites) {
  // Created in the reverse of the expected order, so only the keys can put them right.
  testing_support::Harness h;
  h.Register("Fx", [](eng::Engine& e) {
    SortedSprite(e, "Over", 110, 1);
    auto& ps = e.CreateObject("Confetti").AddComponent<ParticleSystem>();
    ps.sortingLayer = 110;
    ps.sortingOrder = 0;
    SortedSprite(e, "SameLayerBelow", 110, -1);
    SortedSprite(e, "Hud", 100, 50);
  });
  h.Load("Fx");
  h.Frame();
  // The layer is compared before the order: Hud has order 50 but layer 100, so it lies behind
  // everything on layer 110. Within 110 the orders -1, 0 and 1 decide, and the particle system
  // sorts by the same rule as the sprites.
  EXPECT_EQ(DrawOrder(h.engine()), (std::vector<std::string>{"Hud", "SameLayerBelow", "Confetti", "Over"}));
  auto* ps = h.Get("Confetti").GetComponent<ParticleSystem>();
  EXPECT_EQ(eng::ObjectDrawKey(ps->object()), (eng::DrawSortKey{eng::kWorldBand, 110, 0}));

  // A disabled system is not in the list.
  ps->SetEnabled(false);
  EXPECT_EQ(DrawOrder(h.engine()), (std::vector<std::string>{"Hud", "SameLayerBelow", "Over"}));
}
