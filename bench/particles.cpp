// Particle simulation cost: a scene of many emitters stepped frame after frame, in the
// steady state where as many particles die as are born.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/particles/ParticleSimulator.h"
#include "engine/particles/ParticleSystem.h"

namespace {

void BuildEmitters(eng::Engine& engine, int count, float rate) {
  engine.RegisterScene("Emitters", [count, rate](eng::Engine& e) {
    for (int i = 0; i < count; ++i) {
      auto& o = e.CreateObject("Fx" + std::to_string(i));
      o.transform().SetPosition({static_cast<float>(i % 40) * 0.25f, static_cast<float>(i / 40) * 0.25f, 0});
      auto& ps = o.AddComponent<eng::ParticleSystem>();
      ps.rateOverTime = rate;
      ps.bursts = {{0, 5}};
      ps.duration = 2;
      ps.startLifetime = {0.8f, 1.2f};
      ps.startSpeed = {1, 3};
      ps.startSize = {0.05f, 0.15f};
      ps.angularVelocity = {-90, 90};
      ps.gravity = 2;
      ps.startColor = eng::Color(1, 0.8f, 0, 1);
      ps.startColorAlt = eng::Color(1, 0.2f, 0.6f, 1);
    }
  });
  engine.LoadSceneImmediately("Emitters");
  engine.Advance(2);  // reach the steady state
}

// One whole engine frame of `range(0)` emitters at `range(1)` particles per second each.
void BM_ParticleFrame(benchmark::State& state) {
  eng::Engine engine;
  engine.log().SetEnabled(false);
  BuildEmitters(engine, static_cast<int>(state.range(0)), static_cast<float>(state.range(1)));
  size_t live = 0;
  for (auto* ps : engine.FindAll<eng::ParticleSystem>()) live += ps->particleCount();
  for (auto _ : state) engine.RunFrame(1.0f / 60);
  state.counters["particles"] = static_cast<double>(live);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParticleFrame)->Args({1000, 0})->Args({1000, 20})->Args({1000, 60})->Unit(benchmark::kMicrosecond);

// The particle step alone, without the rest of the frame.
void BM_ParticleLate(benchmark::State& state) {
  eng::Engine engine;
  engine.log().SetEnabled(false);
  BuildEmitters(engine, static_cast<int>(state.range(0)), 20);
  auto& sim = engine.system<eng::ParticleSimulator>();
  for (auto _ : state) sim.Late();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParticleLate)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
