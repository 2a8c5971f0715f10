// What one save of the settings store costs on the disk the build is on (a folder beside
// this program, never /dev/shm: the syncs are the cost): a frame's save as the engine makes
// it at the end of a frame (its folder sync left for later), and a save that waits for the
// disk (the one before a scene change, or the game's own flush). A store of the game's size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/settings/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

fs::path Folder() {
  return fs::canonical("/proc/self/exe").parent_path() / ("bench_settings_" + std::to_string(::getpid()));
}

void BM_SettingsSave(benchmark::State& state) {
  const auto folder = state.range(0) ? eng::SettingsStore::FolderSync::Now : eng::SettingsStore::FolderSync::Later;
  const fs::path dir = Folder();
  fs::remove_all(dir);
  {
    eng::SettingsStore s(dir / "settings.json");
    for (int k = 0; k < 14; ++k) s.SetInt("key" + std::to_string(k), k);  // about the game's 600 bytes
    s.SetString("currentLevelNameKey", "Level3_FaceMosquitoLevel");
    s.Flush();
    int coins = 50;
    for (auto _ : state) {
      s.SetInt("coinsAvailable", coins += 5);
      benchmark::DoNotOptimize(s.Flush(folder));
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_SettingsSave)->ArgName("waitForTheFolderSync")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
