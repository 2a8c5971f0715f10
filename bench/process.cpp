// Whole-process timings, each against its baseline, measured side by side (alternating, in
// one run) so that a busy machine slows both alike:
//   cold start: a fresh process that starts the player (offscreen video, fonts, engine, the
//     game's first scene, first draw and present) and exits, against a fresh process of a
//     program that links SDL alone (bench/bare/FirstFrame.cpp), starts it with the same hints
//     and presents once; wall time, CPU time (user and system) and page faults;
//   autoplay: `outwit --headless --autoplay` over the level list, against `outwit --headless
//     --run-for 0.001` (the same process that plays nothing), as game seconds per wall second,
//     with the saves on the disk (the goal is for a player's disk, syncs and all); given a
//     baseline binary, its autoplay is alternated with the game's and reported beside it.
// Usage: bench_process [runs] [outwit binary] [data folder root] [baseline outwit binary]
//   (default 15 runs, the built game, a folder beside this program ("" keeps that default);
//   medians are printed, with the machine's cores and load and the file system the saves
//   went to: a root in memory (tmpfs) says so)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "player/Player.h"
#include "player/CommandLine.h"
#include "player/FontLibrary.h"
#include "player/LargeBlocks.h"
#include "player/Painter.h"
#include "player/SceneDrawer.h"
#include "player/Video.h"
#include "scenes/Autopilot.h"
#include "scenes/SceneCatalog.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

int PlayerChild() {
  player::UseLargeBlocksForSdl();  // as the game's main does
  std::string error;
  auto video = player::Video::OpenOffscreen(error);
  player::PlayerOptions o;
  auto fonts = video ? player::FontLibrary::Open(o.fontPath, o.emojiFontPath, error) : nullptr;
  if (!fonts) {
    std::fprintf(stderr, "bench_process: %s\n", error.c_str());
    return 1;
  }
  player::Painter painter(video->renderer(), *fonts);
  player::SceneDrawer drawer(painter);
  eng::Engine engine;
  engine.platform().screenWidth = 1080;
  engine.platform().screenHeight = 1920;
  player::GameSetup::Outwit().registerScenes(engine);  // as the game registers them
  engine.LoadSceneImmediately(scenes::kFirstScene);
  engine.RunFrame(1.0f / 60.0f);
  drawer.Draw(engine);
  SDL_RenderPresent(video->renderer());
  std::_Exit(0);
}

// One run of a process: wall and CPU seconds, and its page faults.
struct ProcessCost {
  double wall = -1, cpu = 0, faults = 0;
};

// One run of `argv`, its output thrown away; a negative wall time when it failed.
ProcessCost MeasureProcess(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  auto t0 = Clock::now();
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return {};
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  double s = std::chrono::duration<double>(Clock::now() - t0).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return {s, seconds(usage.ru_utime) + seconds(usage.ru_stime), static_cast<double>(usage.ru_minflt + usage.ru_majflt)};
}

// Wall seconds of one run of `argv`, its output thrown away; negative when it failed.
double TimeProcess(std::vector<std::string> args) { return MeasureProcess(std::move(args)).wall; }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Game seconds the autoplay of the whole list takes: the run is deterministic, so playing it
// once in this process gives the same figure as the process under test.
double AutoplayGameSeconds() {
  eng::Engine engine;
  auto& p = engine.platform();
  p.screenWidth = static_cast<int>(player::kLogicalWidth);
  p.screenHeight = static_cast<int>(player::kLogicalHeight);
  player::GameSetup::Outwit().registerScenes(engine);  // as the game registers them
  engine.LoadSceneImmediately(scenes::kFirstScene);
  scenes::Autopilot pilot(engine, {});
  for (int frame = 0; frame < 60 * 60 * 30 && !pilot.finished(); ++frame) {
    pilot.BeforeFrame();
    engine.RunFrame(1.0f / 60.0f);
  }
  return engine.time().time;
}

// "on disk (ext4)" or "in memory (tmpfs)": where the saves of a run went.
std::string WhereSavesGo(const std::filesystem::path& root) {
  struct statfs st {};
  if (::statfs(root.c_str(), &st) != 0) return "(file system unknown)";
  switch (static_cast<unsigned long>(st.f_type)) {
    case 0x01021994UL: return "in memory (tmpfs)";
    case 0x858458f6UL: return "in memory (ramfs)";
    case 0xEF53UL: return "on disk (ext4)";
    case 0x58465342UL: return "on disk (xfs)";
    case 0x9123683eUL: return "on disk (btrfs)";
    default: return "on disk (file system 0x" + [&] {
      char hex[32];
      std::snprintf(hex, sizeof hex, "%lx", static_cast<unsigned long>(st.f_type));
      return std::string(hex);
    }() + ")";
  }
}

bool Report(const char* what, const std::vector<double>& a, const std::vector<double>& b) {
  if (a.empty() || b.empty()) {
    std::printf("%s: a run failed\n", what);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--child") {
    std::string mode = argv[2];
    return mode == "player" ? PlayerChild() : 2;
  }
  int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
  std::string self = std::filesystem::canonical("/proc/self/exe").string();
  std::string outwit = argc >= 3 ? argv[2] : OUTWIT_BINARY;
  std::filesystem::path root =
      argc >= 4 && argv[3][0] ? std::filesystem::path(argv[3]) : std::filesystem::path(self).parent_path();
  std::string baseline = argc >= 5 ? argv[4] : "";
  auto data = root / ("bench_process_" + std::to_string(getpid()));
  std::filesystem::create_directories(data);

  std::vector<double> bare, playerStart, autoplay, idle, baselineAutoplay, bareCpu, playerCpu, bareFaults,
      playerFaults;
  for (int i = 0; i < runs; ++i) {
    ProcessCost b = MeasureProcess({BARE_SDL_BINARY});
    ProcessCost p = MeasureProcess({self, "--child", "player"});
    if (b.wall > 0 && p.wall > 0) {
      bare.push_back(b.wall), playerStart.push_back(p.wall);
      bareCpu.push_back(b.cpu), playerCpu.push_back(p.cpu);
      bareFaults.push_back(b.faults), playerFaults.push_back(p.faults);
    }
    std::filesystem::remove_all(data / "a");
    std::filesystem::remove_all(data / "i");
    double a = TimeProcess({outwit, "--headless", "--autoplay", "--data-dir", (data / "a").string()});
    double n = TimeProcess({outwit, "--headless", "--run-for", "0.001", "--data-dir", (data / "i").string()});
    if (a > 0 && n > 0) autoplay.push_back(a), idle.push_back(n);
    if (!baseline.empty()) {
      std::filesystem::remove_all(data / "b");
      double b0 = TimeProcess({baseline, "--headless", "--autoplay", "--data-dir", (data / "b").string()});
      if (b0 > 0) baselineAutoplay.push_back(b0);
    }
  }
  std::filesystem::remove_all(data);
  unsigned cores = std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
  double load[3] = {0, 0, 0};
  if (::getloadavg(load, 3) < 1) load[0] = -1;
  std::printf("process timings, medians of %d alternating runs, %u cores, load %.2f, saves in %s, %s\n", runs,
              cores, load[0], root.string().c_str(), WhereSavesGo(root).c_str());
  int status = 0;
  if (Report("cold start", playerStart, bare)) {
    double p = Median(playerStart), b = Median(bare);
    std::printf("cold start to first frame of the first scene: player %.1f ms, bare SDL %.1f ms, ratio %.2fx\n",
                p * 1000, b * 1000, p / b);
    double pc = Median(playerCpu), bc = Median(bareCpu);
    std::printf("  CPU time: player %.1f ms, bare SDL %.1f ms, ratio %.2fx; page faults: player %.0f, bare SDL %.0f\n",
                pc * 1000, bc * 1000, bc > 0 ? pc / bc : 0.0, Median(playerFaults), Median(bareFaults));
  } else {
    status = 1;
  }
  if (Report("autoplay", autoplay, idle)) {
    double a = Median(autoplay), n = Median(idle), game = AutoplayGameSeconds();
    std::printf("headless autoplay: %.1f game-s in %.3f s (idle process %.3f s): %.0f game-s per wall-s, "
                "%.0f net of the idle process\n",
                game, a, n, game / a, a > n ? game / (a - n) : 0.0);
    if (!baseline.empty()) {
      if (Report("baseline autoplay", baselineAutoplay, idle)) {
        double b = Median(baselineAutoplay);
        std::printf("baseline autoplay (%s): %.3f s: %.0f game-s per wall-s; the game takes %.2fx its time\n",
                    baseline.c_str(), b, game / b, a / b);
      } else {
        status = 1;
      }
    }
  } else {
    status = 1;
  }
  return status;
}
