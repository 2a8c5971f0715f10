#pragma once
// The engine: the running scene and the kept objects, time, the frame driver, delayed
// calls, routines, the settings stores, the platform, the log and the random generator.
// One engine runs in a process at a time; Engine::Current() reaches it from static code.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <algorithm>
#include <queue>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/PauseHolds.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/settings/FolderLock.h"
#include "engine/settings/SettingsStore.h"

namespace eng {

struct EngineConfig {
  std::filesystem::path dataDir;  // empty: stores live in memory only
  uint64_t seed = 1;
  bool echoLog = false;
  std::ostream* problemStream = nullptr;  // where data problems are printed; null: stderr
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  // --- Scenes ---
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const;
  std::vector<std::string> SceneNames() const;
  // Replaces the running scene at the end of this frame. Unknown names are logged and ignored.
  void LoadScene(const std::string& name);
  // Replaces the running scene now (start-up and tests, outside a frame).
  void LoadSceneImmediately(const std::string& name);
  bool sceneLoadPending() const { return !pendingScene_.empty(); }
  const std::string& pendingSceneName() const { return pendingScene_; }
  Scene* activeScene() const { return activeScene_.get(); }
  std::string activeSceneName() const { return activeScene_ ? activeScene_->name() : std::string(); }
  Scene& persistentScene() { return *persistent_; }
  Signal<const std::string&>& sceneLoaded() { return sceneLoaded_; }
  // Moves the object's root into the persistent set: it survives scene loads.
  void KeepAcrossLoads(Object& object);

  // --- Objects ---
  // A new active object in the scene being built or the running scene (or under `parent`).
  Object& CreateObject(const std::string& name, Object* parent = nullptr);
  // Destroys at the end of this frame.
  void Destroy(Object& object);
  void Destroy(Component& component);
  // An object by root name or path, in the running scene and then in the persistent set.
  Object* Find(const std::string& path) const;
  // Every component of type T in the running scene and the persistent set (active ones only
  // unless includeInactive).
  template <class T>
  std::vector<T*> FindAll(bool includeInactive = false) const {
    std::vector<T*> out;
    auto walk = [&](Scene* s) {
      if (!s) return;
      for (auto& r : s->roots())
        for (auto* c : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    };
    walk(activeScene_.get());
    walk(persistent_.get());
    return out;
  }
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    auto all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  // --- Frames ---
  // Runs one frame of `realSeconds` of real time (see docs/engine.md for the order).
  void RunFrame(float realSeconds);
  // Runs frames of `step` seconds until `seconds` have passed.
  void Advance(float seconds, float step = 1.0f / 60.0f);
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  // Who holds game time still; it runs at time().timeScale only while nobody does.
  PauseHolds& pauses() { return pauses_; }
  const PauseHolds& pauses() const { return pauses_; }

  // --- Systems ---
  template <class T>
  T& system() {
    auto it = systems_.find(std::type_index(typeid(T)));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto s = std::make_unique<T>(*this);
    T& ref = *s;
    AddSystem(std::type_index(typeid(T)), std::move(s));
    return ref;
  }
  template <class T>
  T* findSystem() const {
    auto it = systems_.find(std::type_index(typeid(T)));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // --- Services of the platform ---
  SettingsStore& settings() { return *settings_; }
  SettingsStore& sharedPreferences() { return *sharedPrefs_; }
  Platform& platform() { return platform_; }
  Logger& log() { return log_; }
  Random& random() { return random_; }
  const std::filesystem::path& dataDir() const { return config_.dataDir; }
  // True when this engine holds the data folder's lock: it alone may write there.
  bool ownsDataFolder() const { return folderLock_ != nullptr; }
  FolderLock::Outcome dataFolderLock() const { return folderLockOutcome_; }

  // Logs an exception that escaped a step, with who raised it; the game goes on.
  void ReportException(const std::string& where, std::exception_ptr error);

  // Changes whenever an object is created, freed, renamed, moved in a tree, switched on or
  // off, or marked for destruction: what a look-up by name found stays valid until then.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }

  // --- Diagnostics (tests and benchmarks) ---
  size_t pendingCallCount() const { return gameCalls_.size() + realCalls_.size(); }
  size_t routineCount() const { return routines_.size(); }
  size_t componentCount() const { return createdComponents_; }

 private:
  // The engine's own bookkeeping, reached only by objects, components and routines.
  friend class Object;
  friend class Transform;
  friend class Component;
  friend bool detail::StartChild(RoutineState&, Routine&&);

  void ScheduleCall(Component& c, uint64_t id, double due, bool realtime, float interval);
  uint64_t NextCallId() { return ++callSeq_; }
  // Calls cancelled (or dropped with their component) that are still queued.
  void NoteCancelledCalls(size_t n) { cancelledCalls_ += n; }
  uint64_t NextTransformStamp() { return ++transformStamp_; }
  void NoteHierarchyChange() { ++hierarchyVersion_; }
  void AddRoutine(std::shared_ptr<RoutineState> state);
  void OnComponentAttached(Component& c);
  void ActivateSubtree(Object& o);    // o became active in the scene
  void DeactivateSubtree(Object& o);  // o is no longer active in the scene
  void CreateAndShow(Component& c);
  void Hide(Component& c);
  // Keep the step tables in line with a component's flags.
  void SetStepFlag(Component& c, uint8_t flag, bool on) {
    for (int k = 0; k < 3; ++k) steps_[k].Set(c.slots_[k], flag, on);
  }
  void NoteEnabled(Component& c) { SetStepFlag(c, StepTable::kDisabled, !c.enabled_); }
  void NoteObjectActive(Component& c, bool active) { SetStepFlag(c, StepTable::kInactive, !active); }
  void MarkDying(Component& c);
  // The component's type leaves the step of `phase` empty: it and its type leave that phase.
  void LeavePhase(Component& c, int phase);
  bool building() const { return building_ > 0; }

  struct CallEntry {
    double due;
    uint64_t id;
    uint64_t frame;
    bool realtime;
    float interval;
    Handle<Component> owner;
    bool operator>(const CallEntry& o) const { return due != o.due ? due > o.due : id > o.id; }
  };
  // Due order, soonest first. A cancelled call stays queued until it would have been due,
  // so the queues are swept of dead calls once one has doubled since its last sweep and at
  // least half of what is queued is dead: calls asked for and cancelled over and over
  // cannot pile up, and many live calls cost no sweeps.
  struct CallQueue : std::priority_queue<CallEntry, std::vector<CallEntry>, std::greater<CallEntry>> {
    static constexpr size_t kFirstSweep = 1024;
    size_t sweepAt = kFirstSweep;
    template <typename Dead>
    void Sweep(Dead dead) {
      std::erase_if(c, dead);
      std::make_heap(c.begin(), c.end(), comp);
      sweepAt = std::max(kFirstSweep, 2 * c.size());
    }
  };

  void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> s);
  void RunCalls(CallQueue& queue, double now);
  void SweepDeadCalls();
  void RunRoutines();
  void StartPhase();
  // Runs `step` of every started, enabled, active component of phase `phase`'s table
  // (creation order); one whose type turns out to leave the step empty leaves the table.
  void StepPhase(int phase, void (Component::*step)());
  void DropDying();
  void FixedPhase();
  void DestroyPending();
  void SwitchScene();
  void FreeObject(std::unique_ptr<Object> object);
  void HideAndDestroySubtree(Object& o);
  void HideSubtree(Object& o);
  // Gives every component of the subtree the steps its flags call for (after a build).
  void Reconcile(Object& o);
  void DestroySubtree(Object& o);
  void Safely(Component& c, void (Component::*step)(), const char* what);
  // Runs `fn` for each system in order, over a snapshot that adding a system replaces: a
  // hook that adds one never disturbs the walk in progress, and walking copies nothing.
  template <class Fn>
  void EachSystem(Fn fn) {
    auto systems = systemOrder_;
    for (EngineSystem* s : *systems) fn(*s);
  }

  EngineConfig config_;
  Time time_;
  PauseHolds pauses_;
  Platform platform_;
  Logger log_;
  Random random_;
  std::unique_ptr<FolderLock> folderLock_;  // held while this engine may save into dataDir
  FolderLock::Outcome folderLockOutcome_ = FolderLock::Outcome::Unavailable;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<SettingsStore> sharedPrefs_;

  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistent_;
  Scene* buildTarget_ = nullptr;
  int building_ = 0;
  std::string pendingScene_;
  Signal<const std::string&> sceneLoaded_;

  // The created components that have each per-frame step (fixed, update, late), or are not
  // known not to, in creation order.
  StepTable steps_[3];
  size_t createdComponents_ = 0;
  // Per-frame steps each component type is known to leave empty.
  std::unordered_map<std::type_index, uint8_t> typeNoSteps_;
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<Component>> startScratch_;
  std::vector<Handle<Object>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  bool anyDying_ = false;

  std::vector<CallEntry> laterScratch_;
  CallQueue gameCalls_;
  CallQueue realCalls_;
  uint64_t callSeq_ = 0;
  size_t cancelledCalls_ = 0;
  uint64_t transformStamp_ = 1;
  uint64_t hierarchyVersion_ = 1;
  std::vector<std::shared_ptr<RoutineState>> routines_;

  std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
  std::shared_ptr<const std::vector<EngineSystem*>> systemOrder_ = std::make_shared<std::vector<EngineSystem*>>();
  float fixedAccumulator_ = 0;
};

}  // namespace eng
