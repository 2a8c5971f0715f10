/*
 * Runs an engine for tests over a data folder, feeds it mouse input and finds objects by path or
 * name. Scene builders are remembered here as well as in the engine, so Restart can build a new
 * engine over the same folder and register them again. Input calls only set the mouse state; the
 * gestures built on them run frames in between so the engine gets to see each state. References to
 * engine objects do not survive a Restart.
 */
#include "support/Harness.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace testing_support {

namespace fs = std::filesystem;

void WriteFile(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// Binary mode keeps line endings as stored; a file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// create_directory returns true only if it made the folder itself, so a name already taken leads
// to another random one and two tests never share a folder. After 100 failed attempts it throws.
TempDir::TempDir() {
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto p = fs::temp_directory_path() / ("outwit-test-" + std::to_string(rd()));
    std::error_code ec;
    if (fs::create_directory(p, ec)) {
      path_ = p;
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

// The error_code overload reports failure without throwing, which a destructor must not do.
TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

// Without a folder the harness makes a temporary one and removes it at the end; a folder passed in
// is left in place, so its data can outlast this harness.
Harness::Harness(uint64_t seed, fs::path dataDir) {
  if (dataDir.empty()) {
    temp_ = std::make_unique<TempDir>();
    dataDir_ = temp_->path();
  } else {
    dataDir_ = std::move(dataDir);
  }
  Restart(seed);
}

// The engine goes first, while the temporary folder still exists, whatever order the members are
// declared in.
Harness::~Harness() { engine_.reset(); }

void Harness::Restart(uint64_t seed) {
  // The old engine must be gone before the new one opens the same folder, because an engine that
  // does not get the folder's lock writes nothing there.
  engine_.reset();
  eng::EngineConfig cfg;
  cfg.dataDir = dataDir_;
  cfg.seed = seed;
  engine_ = std::make_unique<eng::Engine>(cfg);
  for (auto& [n, b] : scenes_) engine_->RegisterScene(n, b);
}

void Harness::Register(const std::string& name, eng::SceneBuilder builder) {
  scenes_.emplace_back(name, builder);
  engine_->RegisterScene(name, std::move(builder));
}

// The condition is checked before each frame and once more after the last. The timeout is cut to
// whole frames: 2.5 frames' worth runs at most 2 frames and makes up to 3 checks.
bool Harness::RunUntil(const std::function<bool()>& pred, float timeout) {
  int frames = static_cast<int>(timeout / kFrame);
  for (int i = 0; i < frames; ++i) {
    if (pred()) return true;
    Frame();
  }
  return pred();
}

namespace {
eng::Object* FindByName(const eng::Scene& scene, const std::string& name) {
  eng::Object* found = nullptr;
  scene.ForEachObject([&](eng::Object& o) {
    // The visit goes on after a hit, so the test on found keeps the first match.
    if (!found && o.name() == name) found = &o;
  });
  return found;
}
}  // namespace

// The engine's own lookup comes first; the fallbacks compare the whole text with object names, and
// the active scene wins over the persistent one.
eng::Object* Harness::Find(const std::string& pathOrName) const {
  if (auto* o = engine_->Find(pathOrName)) return o;
  if (auto* s = engine_->activeScene())
    if (auto* o = FindByName(*s, pathOrName)) return o;
  return FindByName(engine_->persistentScene(), pathOrName);
}

eng::Object& Harness::Get(const std::string& pathOrName) const {
  auto* o = Find(pathOrName);
  if (!o) throw std::runtime_error("no object named '" + pathOrName + "'");
  return *o;
}

void Harness::PointerDown(eng::Vec2 screen) {
  pointer_ = screen;
  engine_->system<eng::InputSystem>().SetMouse(screen, true);
}

void Harness::PointerMove(eng::Vec2 screen) {
  pointer_ = screen;
  auto& in = engine_->system<eng::InputSystem>();
  in.SetMouse(screen, true);
}

// Releases at the last position given, so the release itself does not move the pointer.
void Harness::PointerUp() { engine_->system<eng::InputSystem>().SetMouse(pointer_, false); }

eng::Vec2 Harness::ScreenOf(eng::Vec3 world) const {
  auto* cam = eng::Camera::main();
  if (!cam) throw std::runtime_error("the scene has no camera");
  return cam->WorldToScreenPoint(world).xy();
}

eng::Vec2 Harness::ScreenOf(const eng::Object& object) const {
  return ScreenOf(const_cast<eng::Object&>(object).transform().position());
}

void Harness::TapScreen(eng::Vec2 screen) {
  PointerDown(screen);
  // Without a frame here, the release would overwrite the press before the engine had run with it.
  Frame();
  PointerUp();
  Frame();
}

void Harness::Tap(const eng::Object& object) { TapScreen(ScreenOf(object)); }

void Harness::Drag(const eng::Object& object, eng::Vec3 worldTarget, float seconds) {
  // Both ends are fixed before the press, so the path does not follow an object or camera that
  // moves during the drag.
  eng::Vec2 from = ScreenOf(object);
  eng::Vec2 to = ScreenOf(worldTarget);
  PointerDown(from);
  Frame();
  int steps = std::max(2, static_cast<int>(seconds / kFrame));
  for (int i = 1; i <= steps; ++i) {
    // Counting from 1 makes the last step land on the target: with 4 steps t is 0.25, 0.5, 0.75
    // and 1. At least two steps are made, even for zero seconds.
    float t = static_cast<float>(i) / static_cast<float>(steps);
    PointerMove(from + (to - from) * t);
    Frame();
  }
  PointerUp();
  Frame();
}

void Harness::DragTo(const eng::Object& object, const eng::Object& target, float seconds) {
  Drag(object, const_cast<eng::Object&>(target).transform().position(), seconds);
}

void Harness::Hold(const eng::Object& object, float seconds) {
  PointerDown(ScreenOf(object));
  Advance(seconds);
  PointerUp();
  Frame();
}

}  // namespace testing_support
