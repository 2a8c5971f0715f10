#pragma once
// Headless driver for tests: an engine on a fresh temporary data folder, fixed frames,
// pointer input at screen or world points, lookups by name or path, and the log.
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"

namespace testing_support {

// A temporary folder removed when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A file's bytes, written whole / read whole (empty when it cannot be read).
void WriteFile(const std::filesystem::path& p, const std::string& text);
std::string ReadFile(const std::filesystem::path& p);

class Harness {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // A fresh engine on `dataDir` (a new temporary folder when empty).
  explicit Harness(uint64_t seed = 1, std::filesystem::path dataDir = {});
  ~Harness();

  eng::Engine& engine() { return *engine_; }
  eng::Engine* operator->() { return engine_.get(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // Drops the engine and starts a new one on the same data folder (an app restart).
  void Restart(uint64_t seed = 1);

  void Register(const std::string& name, eng::SceneBuilder builder);
  void Load(const std::string& name) { engine_->LoadSceneImmediately(name); }

  void Frame(float seconds = kFrame) { engine_->RunFrame(seconds); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Advance(float seconds) { engine_->Advance(seconds, kFrame); }
  // Runs frames until pred() holds or `timeout` seconds have passed; true when it held.
  bool RunUntil(const std::function<bool()>& pred, float timeout = 10);

  // An object by path ("Root/Child") or by name anywhere in the running scene and the kept set.
  eng::Object* Find(const std::string& pathOrName) const;
  eng::Object& Get(const std::string& pathOrName) const;  // throws when absent

  // Pointer input through the real input path. Screen pixels, origin bottom-left.
  void PointerDown(eng::Vec2 screen);
  void PointerMove(eng::Vec2 screen);
  void PointerUp();
  eng::Vec2 ScreenOf(eng::Vec3 world) const;
  eng::Vec2 ScreenOf(const eng::Object& object) const;
  // Press on the object, one frame, release, one frame.
  void Tap(const eng::Object& object);
  void Tap(const std::string& pathOrName) { Tap(Get(pathOrName)); }
  void TapScreen(eng::Vec2 screen);
  // Press on the object, move in steps to the world point over `seconds`, release.
  void Drag(const eng::Object& object, eng::Vec3 worldTarget, float seconds = 0.3f);
  void DragTo(const eng::Object& object, const eng::Object& target, float seconds = 0.3f);
  // Press and hold on the object for `seconds`, then release.
  void Hold(const eng::Object& object, float seconds);

  const eng::Logger& log() const { return engine_->log(); }

 private:
  std::unique_ptr<TempDir> temp_;
  std::filesystem::path dataDir_;
  std::unique_ptr<eng::Engine> engine_;
  std::vector<std::pair<std::string, eng::SceneBuilder>> scenes_;
  eng::Vec2 pointer_;
};

}  // namespace testing_support
