// 1000 moving trigger boxes: the engine's physics step (sync, broad phase, trigger contacts
// and their notifications) against Box2D's own b2World::Step on the same boxes driven along
// the same paths (dynamic bodies with sensor fixtures, the only kind Box2D pairs up). Both
// run in this program; the ratio is printed at the end.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kArena = 20.0f;  // boxes wander in [-10, 10] on both axes
// Half the side of a box, so both engines get boxes 0.3 wide.
constexpr float kHalf = 0.15f;

// Deterministic paths: each box moves at its own velocity and bounces off the arena walls.
struct Paths {
  std::vector<b2Vec2> pos, vel;
  // The fixed seed gives both benchmarks the same start positions and velocities, which the
  // comparison depends on.
  explicit Paths(int n) {
    uint32_t seed = 12345;
    auto next = [&] {
      // Relies on unsigned arithmetic wrapping modulo 2^32.
      seed = seed * 1664525u + 1013904223u;
      // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
      // below 1.
      return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < n; ++i) {
      // Braced initializers evaluate left to right, so x takes the earlier draw and y the later
      // one. A draw of 0.75 gives (0.75 - 0.5) * 20 = 5.
      pos.push_back({(next() - 0.5f) * kArena, (next() - 0.5f) * kArena});
      vel.push_back({(next() - 0.5f) * 4, (next() - 0.5f) * 4});
    }
  }
  void Advance() {
    for (size_t i = 0; i < pos.size(); ++i) {
      pos[i] += kStep * vel[i];
      // Only the velocity flips; the position is not clamped. A box at 9.99 with velocity 2 moves
      // 0.04 to 10.03, turns round and is back at about 9.99 on the next step.
      if (pos[i].x < -kArena / 2 || pos[i].x > kArena / 2) vel[i].x = -vel[i].x;
      if (pos[i].y < -kArena / 2 || pos[i].y > kArena / 2) vel[i].y = -vel[i].y;
    }
  }
};

// One sits on each box and the totals are summed after the timed loop, whereas the Box2D run
// shares a single listener for its whole world.
class Listener : public eng::Component {
 public:
  void OnTriggerEnter2D(eng::Collider2D&) override { ++events; }
  void OnTriggerExit2D(eng::Collider2D&) override { ++events; }
  int64_t events = 0;
};

void BM_EnginePhysicsStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  eng::Engine engine;
  Paths paths(n);
  std::vector<eng::Transform*> moved;
  int64_t events = 0;
  {
    std::vector<Listener*> listeners;
    for (int i = 0; i < n; ++i) {
      eng::Object& o = engine.CreateObject("Box");
      o.transform().SetPosition({paths.pos[static_cast<size_t>(i)].x, paths.pos[static_cast<size_t>(i)].y, 0});
      o.AddComponent<eng::BoxCollider2D>(eng::Vec2{2 * kHalf, 2 * kHalf}).isTrigger = true;
      listeners.push_back(&o.AddComponent<Listener>());
      moved.push_back(&o.transform());
    }
    auto& physics = engine.system<eng::PhysicsSystem>();
    // Takes the newly made colliders through a first step outside the timing. The Box2D run does
    // the same.
    physics.FixedStep(kStep);
    for (auto _ : state) {
      paths.Advance();
      // Moving the boxes is timed on both sides, since SetTransform already does broad-phase work
      // in Box2D.
      for (size_t i = 0; i < moved.size(); ++i) moved[i]->SetPosition({paths.pos[i].x, paths.pos[i].y, 0});
      physics.FixedStep(kStep);
    }
    // Contacts and pairs are a snapshot after the last step, while events/step is averaged over
    // the iterations.
    state.counters["contacts"] = static_cast<double>(physics.reportedContactCount());
    state.counters["pairs"] = static_cast<double>(physics.candidatePairCount());
    for (auto* l : listeners) events += l->events;
  }
  state.counters["events/step"] = static_cast<double>(events) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_EnginePhysicsStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

class CountingListener : public b2ContactListener {
 public:
  void BeginContact(b2Contact*) override { ++events; }
  void EndContact(b2Contact*) override { ++events; }
  int64_t events = 0;
};

void BM_Box2DWorldStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Paths paths(n);
  // No gravity, so the shared paths alone decide where the bodies are.
  b2World world(b2Vec2(0, 0));
  CountingListener listener;
  // The world stores just the pointer, so the listener has to live through every Step.
  world.SetContactListener(&listener);
  std::vector<b2Body*> bodies;
  b2PolygonShape box;
  // CreateFixture clones the shape, so one box serves all the bodies.
  box.SetAsBox(kHalf, kHalf);
  for (int i = 0; i < n; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = paths.pos[static_cast<size_t>(i)];
    def.allowSleep = false;  // moved by SetTransform only, so they would fall asleep and stop pairing
    b2Body* body = world.CreateBody(&def);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.isSensor = true;
    fd.density = 1;
    body->CreateFixture(&fd);
    bodies.push_back(body);
  }
  world.Step(kStep, 8, 3);
  for (auto _ : state) {
    paths.Advance();
    for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->SetTransform(paths.pos[i], 0);
    // 8 velocity and 3 position iterations; sensor contacts get no collision response, so the
    // solver has no contacts to work on here.
    world.Step(kStep, 8, 3);
  }
  int touching = 0;
  // Box2D's list also holds pairs whose enlarged bounds overlap without the shapes touching, hence
  // the IsTouching test.
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
  state.counters["contacts"] = touching;
  state.counters["events/step"] = static_cast<double>(listener.events) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Box2DWorldStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Console output as usual, plus the engine / Box2D ratio of the mean step times.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // Keyed by the bare function name, without the "/1000" argument, so that main can look it up.
    // With repetitions the last one overwrites the earlier times, and aggregate rows are skipped.
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) times[r.run_name.function_name] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

}  // namespace

// Written out instead of BENCHMARK_MAIN so that the custom reporter can be passed in and read
// afterwards.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  auto ours = reporter.times.find("BM_EnginePhysicsStep");
  auto theirs = reporter.times.find("BM_Box2DWorldStep");
  // A filter or an error can leave either time out, and then no ratio is printed. Both benchmarks
  // use microseconds, so the units cancel: 300 against 200 prints 1.50, meaning the engine is
  // slower.
  if (ours != reporter.times.end() && theirs != reporter.times.end() && theirs->second > 0)
    std::printf("engine step / b2World::Step = %.2f\n", ours->second / theirs->second);
  return 0;
}
