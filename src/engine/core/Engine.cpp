#include "engine/core/Engine.h"

#include <unordered_map>
#include <unordered_set>

#include <algorithm>

namespace eng {

namespace {
Engine* g_current = nullptr;  // the one running engine (see Engine::Current)
// Caps the catch-up work of one frame. With a fixed step of 0.02 s, 20 steps cover 0.4 s of game
// time, and FixedPhase drops what is left beyond that.
constexpr int kMaxFixedStepsPerFrame = 20;
}  // namespace

// Null before the first engine is built and after the current one is destroyed. RunFrame sets it
// again, so among several engines the last one to run a frame is current.
Engine* Engine::Current() { return g_current; }

Engine::Engine(EngineConfig config) : config_(std::move(config)), random_(config_.seed) {
  g_current = this;
  log_.SetEcho(config_.echoLog);
  if (config_.problemStream) log_.SetProblemStream(config_.problemStream);
  platform_.systemMemoryMB = MachineMemoryMB();
  std::filesystem::path settingsFile, prefsFile;
  auto mode = SettingsStore::Mode::ReadWrite;
  if (!config_.dataDir.empty()) {
    settingsFile = config_.dataDir / "settings.json";
    prefsFile = config_.dataDir / "shared_prefs.json";
    // Two copies of the game saving into one folder would interleave their writes.
    std::error_code ec;
    std::filesystem::create_directories(config_.dataDir, ec);
    auto outcome = FolderLock::Outcome::Unavailable;
    std::string why;
    folderLock_ = FolderLock::Acquire(config_.dataDir, outcome, why);
    folderLockOutcome_ = outcome;
    // Without the lock this copy cannot know that it is alone: it writes nothing there.
    if (outcome == FolderLock::Outcome::InUse) {
      mode = SettingsStore::Mode::ReadOnly;
      log_.Problem("the data folder " + config_.dataDir.string() +
                   " is in use by another copy of the game: this one plays without saving");
    } else if (outcome == FolderLock::Outcome::Unavailable) {
      mode = SettingsStore::Mode::ReadOnly;
      log_.Problem("the data folder " + config_.dataDir.string() + " cannot be locked (" + std::string(FolderLock::kFileName) +
                   ": " + why + "): this copy plays without saving");
    }
  }
  settings_ = std::make_unique<SettingsStore>(settingsFile, &log_, mode);
  sharedPrefs_ = std::make_unique<SettingsStore>(prefsFile, &log_, mode);
  activeScene_ = std::make_unique<Scene>("");
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
}

Engine::~Engine() {
  // Everything gets its hide and destroy steps, as when a scene is replaced.
  for (auto* scene : {activeScene_.get(), persistent_.get()})
    for (size_t i = 0; i < scene->roots_.size(); ++i) HideSubtree(*scene->roots_[i]);
  for (auto* scene : {activeScene_.get(), persistent_.get()})
    for (size_t i = 0; i < scene->roots_.size(); ++i) DestroySubtree(*scene->roots_[i]);
  for (auto& table : steps_) {
    table.ForEachLive([](Component& c) { std::fill(std::begin(c.slots_), std::end(c.slots_), StepTable::kNoSlot); });
    table.Clear();
  }
  for (auto* scene : {activeScene_.get(), persistent_.get()}) {
    auto roots = std::move(scene->roots_);
    for (auto& r : roots) FreeObject(std::move(r));
  }
  settings_->Flush();
  sharedPrefs_->Flush();
  routines_.clear();
  systems_.clear();
  if (g_current == this) g_current = nullptr;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }

bool Engine::HasScene(const std::string& name) const { return builders_.count(name) > 0; }

// The names come out sorted, since the builders are kept in a std::map.
std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> out;
  for (auto& [n, b] : builders_) out.push_back(n);
  return out;
}

// Only notes the name. A later call in the same frame replaces an earlier one, while an unknown
// name leaves an earlier request standing.
void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    log_.Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
    return;
  }
  pendingScene_ = name;
}

// Creation and show steps run inside this call, but start steps wait for the StartPhase of the
// next RunFrame.
void Engine::LoadSceneImmediately(const std::string& name) {
  LoadScene(name);
  SwitchScene();
  // As at the end of a frame: whatever the new scene's creation steps destroyed (a second
  // copy of a kept service) goes before anything of it starts.
  DestroyPending();
}

// Works on the root, so keeping a child keeps the whole tree it belongs to. Nothing happens if
// that root is kept already.
void Engine::KeepAcrossLoads(Object& object) {
  Object* root = &object;
  while (root->parent_) root = root->parent_;
  Scene* from = root->rootScene_;
  if (!from || from == persistent_.get()) return;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& p) { return p.get() == root; });
  if (it == from->roots_.end()) return;
  // The check above ensures that these are two different vectors, so the push can't invalidate
  // `it`.
  persistent_->roots_.push_back(std::move(*it));
  from->roots_.erase(it);
  root->rootScene_ = persistent_.get();
  NoteHierarchyChange();
}

// Takes the old scene down completely before the new one is built, then wakes the new objects in
// one go. Does nothing when no load is pending.
void Engine::SwitchScene() {
  if (pendingScene_.empty()) return;
  // Taken and cleared first, so a LoadScene called by a hook, a step or the builder counts as a
  // new request and isn't wiped at the end of this one.
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  // A copy, so a builder that registers its own name again doesn't destroy the function that is
  // running.
  auto builder = builders_.at(name);

  // Systems hear of the unload while the old objects are still whole.
  EachSystem([&](EngineSystem& s) { s.BeforeSceneUnload(); });
  if (activeScene_) {
    for (size_t i = 0; i < activeScene_->roots_.size(); ++i) HideSubtree(*activeScene_->roots_[i]);
    for (size_t i = 0; i < activeScene_->roots_.size(); ++i) DestroySubtree(*activeScene_->roots_[i]);
    // Must come before the objects are freed, or the step lists would keep dangling pointers.
    DropDying();
    auto roots = std::move(activeScene_->roots_);
    for (auto& r : roots) FreeObject(std::move(r));
  }

  activeScene_ = std::make_unique<Scene>(name);
  buildTarget_ = activeScene_.get();
  // While this is above zero OnComponentAttached does nothing, so creation steps run only once the
  // whole scene has been built.
  ++building_;
  try {
    builder(*this);
  } catch (...) {
    // What the builder made before it threw stays in the scene and is activated below.
    ReportException("builder of scene '" + name + "'", std::current_exception());
  }
  --building_;
  buildTarget_ = nullptr;

  // Pointers are copied because creation steps may add roots or move one to the persistent set,
  // which changes roots_ during the walk.
  std::vector<Object*> roots;
  for (auto& r : activeScene_->roots_) roots.push_back(r.get());
  for (Object* r : roots)
    if (r->activeSelf_) ActivateSubtree(*r);
  // The builder may have touched kept objects (new children, flags, components) while steps
  // were held back; bring them in line now.
  std::vector<Object*> kept;
  for (auto& r : persistent_->roots_) kept.push_back(r.get());
  for (Object* r : kept) Reconcile(*r);
  EachSystem([&](EngineSystem& s) { s.AfterSceneLoad(); });
  sceneLoaded_.Emit(name);
}

// ---------------------------------------------------------------- objects

Object& Engine::CreateObject(const std::string& name, Object* parent) {
  auto obj = std::make_unique<Object>(*this, name);
  Object& ref = *obj;
  NoteHierarchyChange();
  if (parent) {
    obj->parent_ = parent;
    // A child made under an inactive object starts inactive, so its components get no creation
    // step until it is activated.
    obj->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(obj));
  } else {
    Scene* target = buildTarget_ ? buildTarget_ : activeScene_.get();
    // Only a root records its scene. KeepAcrossLoads and DestroyPending use this to find the list
    // that owns it.
    obj->rootScene_ = target;
    target->roots_.push_back(std::move(obj));
  }
  return ref;
}

// The flag goes up at once, which stops a second request and any later activation. The object
// itself lives on until DestroyPending.
void Engine::Destroy(Object& object) {
  if (object.destroying_) return;
  object.destroying_ = true;
  NoteHierarchyChange();
  destroyObjects_.emplace_back(&object);
}

// No flag is set here, so a component may be queued twice; DestroyPending skips it once it is
// dying.
void Engine::Destroy(Component& component) {
  destroyComponents_.emplace_back(&component);
}

Object* Engine::Find(const std::string& path) const {
  if (activeScene_)
    if (auto* o = activeScene_->Find(path)) return o;
  return persistent_->Find(path);
}

// Components added during a build or to an inactive object are left for ActivateSubtree or
// Reconcile to bring in later.
void Engine::OnComponentAttached(Component& c) {
  if (building()) return;
  if (c.object().activeInHierarchy()) CreateAndShow(c);
}

void Engine::CreateAndShow(Component& c) {
  if (c.dying_) return;
  if (!c.created_) {
    c.created_ = true;
    if (auto known = typeNoSteps_.find(std::type_index(typeid(c))); known != typeNoSteps_.end())
      c.noSteps_ |= known->second;
    ++createdComponents_;
    uint8_t flags = 0;
    if (!c.started_) flags |= StepTable::kNotStarted;
    if (!c.enabled_) flags |= StepTable::kDisabled;
    if (!c.object().activeInHierarchy()) flags |= StepTable::kInactive;
    for (int k = 0; k < 3; ++k)
      if (!(c.noSteps_ & (1 << k))) c.slots_[k] = steps_[k].Add(&c, flags);
    Safely(c, &Component::OnCreate, "creation step");
    if (!c.inStartQueue_) {
      c.inStartQueue_ = true;
      startQueue_.emplace_back(&c);
    }
  }
  if (c.enabled_ && !c.shown_ && !c.dying_ && c.object().activeInHierarchy()) {
    c.shown_ = true;
    Safely(c, &Component::OnShow, "show step");
  }
}

// The shown_ flag pairs the steps: a hide step runs only after a show step, and only once for it.
void Engine::Hide(Component& c) {
  if (!c.shown_) return;
  c.shown_ = false;
  Safely(c, &Component::OnHide, "hide step");
}

// Expects the active flags of the subtree to be set already. Loops use indexes because steps may
// add components or children and reallocate the vectors.
void Engine::ActivateSubtree(Object& o) {
  if (!o.activeInHierarchy() || o.destroying_) return;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    CreateAndShow(*o.components_[i]);
    if (!o.activeInHierarchy()) return;  // a step deactivated the object again
  }
  for (size_t i = 0; i < o.children_.size(); ++i)
    if (o.children_[i]->activeSelf_) ActivateSubtree(*o.children_[i]);
}

// Unlike ActivateSubtree this also visits inactive children, since the builder may have switched
// an object off without its components being hidden.
void Engine::Reconcile(Object& o) {
  if (o.destroying_) return;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (o.activeInHierarchy()) {
      if (c.shown_ && !c.enabled_) Hide(c);
      CreateAndShow(c);
    } else {
      Hide(c);
      c.StopAllRoutines();
    }
  }
  for (size_t i = 0; i < o.children_.size(); ++i) Reconcile(*o.children_[i]);
}

// Children that are switched off themselves are skipped, as they were inactive before. Delayed
// calls aren't cancelled here, and RunCalls doesn't ask whether the object is active, so they
// still run.
void Engine::DeactivateSubtree(Object& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    Hide(c);
    c.StopAllRoutines();
  }
  for (size_t i = 0; i < o.children_.size(); ++i)
    if (o.children_[i]->activeSelf_) DeactivateSubtree(*o.children_[i]);
}

void Engine::HideSubtree(Object& o) {
  // Marks every object of the subtree, so Destroy calls made by the steps that follow are ignored
  // for them.
  o.destroying_ = true;
  for (size_t i = 0; i < o.components_.size(); ++i) Hide(*o.components_[i]);
  for (size_t i = 0; i < o.children_.size(); ++i) HideSubtree(*o.children_[i]);
}

void Engine::DestroySubtree(Object& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.dying_) continue;
    MarkDying(c);
    c.StopAllRoutines();
    c.CancelInvoke();
    if (c.created_) Safely(c, &Component::OnDestroyed, "destroy step");
  }
  for (size_t i = 0; i < o.children_.size(); ++i) DestroySubtree(*o.children_[i]);
}

// The whole subtree hides before any of it gets its destroy step, so a destroy step never
// sees a shown neighbour that is going away with it.
void Engine::HideAndDestroySubtree(Object& o) {
  HideSubtree(o);
  DestroySubtree(o);
}

// Takes ownership and frees the tree. Callers run the destroy steps and clear the step lists of
// its components beforehand.
void Engine::FreeObject(std::unique_ptr<Object> object) {
  // Systems hear about every object of the subtree, children first, before it is freed.
  std::function<void(Object&)> notify = [&](Object& o) {
    for (auto& ch : o.children_) notify(*ch);
    for (auto& [t, s] : systems_) s->ObjectDestroyed(o);
  };
  notify(*object);
  object.reset();
  NoteHierarchyChange();
}

void Engine::DestroyPending() {
  // Destroy steps may destroy more; go on until nothing is left.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto comps = std::move(destroyComponents_);
    destroyComponents_.clear();
    auto objs = std::move(destroyObjects_);
    destroyObjects_.clear();

    std::vector<Component*> freedComps;
    for (auto& h : comps) {
      Component* c = h.get();
      if (!c || c->dying_) continue;
      Hide(*c);
      MarkDying(*c);
      c->StopAllRoutines();
      c->CancelInvoke();
      if (c->created_) Safely(*c, &Component::OnDestroyed, "destroy step");
      freedComps.push_back(c);
    }
    std::vector<Object*> freedObjs;
    for (auto& h : objs) {
      Object* o = h.get();
      if (!o) continue;
      // An object under another one of this batch is freed with it.
      bool ancestorGoing = false;
      for (Object* a = o->parent_; a; a = a->parent_) ancestorGoing |= a->destroying_;
      if (ancestorGoing) continue;
      HideAndDestroySubtree(*o);
      freedObjs.push_back(o);
    }

    DropDying();
    for (Component* c : freedComps) {
      auto& list = c->object_->components_;
      std::erase_if(list, [&](auto& p) { return p.get() == c; });
    }
    for (Object* o : freedObjs) {
      auto& list = o->parent_ ? o->parent_->children_ : o->rootScene_->roots_;
      auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == o; });
      if (it == list.end()) continue;
      std::unique_ptr<Object> owned = std::move(*it);
      list.erase(it);
      FreeObject(std::move(owned));
    }
  }
}

// ---------------------------------------------------------------- frames

void Engine::Safely(Component& c, void (Component::*step)(), const char* what) {
  // Callers set created_, shown_, started_ or dying_ before calling, so a one-time step that
  // throws isn't tried again. A per-frame step that throws runs again next frame.
  try {
    (c.*step)();
  } catch (...) {
    ReportException(c.Describe() + " " + what, std::current_exception());
  }
}

void Engine::ReportException(const std::string& where, std::exception_ptr error) {
  std::string what = "unknown exception";
  // Rethrowing is the way to get at the type and message behind an exception_ptr.
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  // Errors are kept even while the log switch is off: a swallowed failure helps nobody.
  bool was = log_.enabled();
  log_.SetEnabled(true);
  log_.Error("exception in " + where + ": " + what);
  log_.SetEnabled(was);
}

void Engine::MarkDying(Component& c) {
  if (c.created_ && !c.dying_) --createdComponents_;
  c.dying_ = true;
  for (int k = 0; k < 3; ++k) {
    steps_[k].Remove(c.slots_[k]);
    c.slots_[k] = StepTable::kNoSlot;
  }
}

void Engine::StartPhase() {
  // Swapped with a kept list, so components still waiting cost no allocation each frame.
  std::vector<Handle<Component>>& queue = startScratch_;
  queue.clear();
  std::swap(queue, startQueue_);
  for (auto& h : queue) {
    Component* c = h.get();
    if (!c || c->dying_ || c->started_) continue;
    if (c->isActiveAndEnabled()) {
      c->started_ = true;
      SetStepFlag(*c, StepTable::kNotStarted, false);
      c->inStartQueue_ = false;
      Safely(*c, &Component::OnStart, "start step");
    } else {
      startQueue_.push_back(h);  // starts the first frame it is shown
    }
  }
}

void Engine::StepPhase(int phase, void (Component::*step)()) {
  StepTable& table = steps_[phase];
  {
    StepTable::Walk walk(table);
    // Components created during the phase are appended and wait for the next one.
    const size_t n = table.size();
    // The components some entries ahead are fetched while this one runs: in a large scene
    // they lie spread over more memory than the caches hold.
    constexpr size_t kAhead = 16;
    for (size_t i = table.Next(0, n); i < n; i = table.Next(i + 1, n)) {
      if (i + kAhead < n) table.Fetch(i + kAhead);
      Safely(*table.component(i), step, "per-frame step");
    }
  }
  table.CompactIfWorthIt([phase](Component& c, uint32_t slot) { c.slots_[phase] = slot; });
}

void Engine::LeavePhase(Component& c, int phase) {
  steps_[phase].Remove(c.slots_[phase]);
  c.slots_[phase] = StepTable::kNoSlot;
  typeNoSteps_[std::type_index(typeid(c))] |= static_cast<uint8_t>(1 << phase);
}

void Engine::DropDying() {
  for (int k = 0; k < 3; ++k)
    steps_[k].CompactIfWorthIt([k](Component& c, uint32_t slot) { c.slots_[k] = slot; });
}

void Engine::FixedPhase() {
  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  float frameDelta = time_.deltaTime;
  while (fixedAccumulator_ + 1e-6f >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    StepPhase(0, &Component::OnFixedUpdate);
    EachSystem([&](EngineSystem& s) { s.FixedStep(time_.fixedDeltaTime); });
    time_.inFixedStep = false;
  }
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
  time_.deltaTime = frameDelta;
}

void Engine::ScheduleCall(Component& c, uint64_t id, double due, bool realtime, float interval) {
  CallEntry e{due, id, time_.frameCount, realtime, interval, Handle<Component>(&c)};
  CallQueue& queue = realtime ? realCalls_ : gameCalls_;
  // With 1024 calls in the first queue, none in the other and 512 noted as cancelled, 512 * 2
  // reaches 1024 and a sweep runs.
  if (queue.size() >= queue.sweepAt && cancelledCalls_ * 2 >= pendingCallCount()) SweepDeadCalls();
  queue.push(std::move(e));
}

void Engine::SweepDeadCalls() {
  // Each owner's live ids gathered once, so a sweep stays linear however many calls one
  // component has asked for.
  std::unordered_map<const Component*, std::unordered_set<uint64_t>> live;
  auto dead = [&live](const CallEntry& q) {
    const Component* owner = q.owner.get();
    if (!owner || owner->dying_) return true;
    auto [ids, fresh] = live.try_emplace(owner);
    if (fresh)
      if (owner->extras_)
        for (const auto& p : owner->extras_->pending) ids->second.insert(p.id);
    return !ids->second.contains(q.id);
  };
  gameCalls_.Sweep(dead);
  realCalls_.Sweep(dead);
  cancelledCalls_ = 0;
}

// Pops calls in due order up to `now`, each looked up again in its owner, so cancelling only has
// to remove the pending entry.
void Engine::RunCalls(CallQueue& queue, double now) {
  // Calls asked for in this frame run in a later one, even after 0 s. They are set aside
  // rather than ending the pass, so a repeating call that is still behind time cannot hold
  // back other calls that are due.
  std::vector<CallEntry>& later = laterScratch_;  // kept storage: no allocation per frame
  later.clear();
  while (!queue.empty()) {
    const CallEntry& top = queue.top();
    if (top.due > now) break;
    // Copied because pop destroys the entry that `top` refers to.
    CallEntry e = top;
    queue.pop();
    if (e.frame >= time_.frameCount) {
      later.push_back(std::move(e));
      continue;
    }
    Component* c = e.owner.get();
    if (!c || c->dying_) continue;
    Component::PendingCall* p = c->FindPending(e.id);
    if (!p) continue;  // cancelled
    // Taken out of the pending entry before the call, which may cancel or add calls; a
    // one-shot's own name and function move out, as its entry goes anyway.
    std::string name;
    std::function<void()> fn;
    if (e.interval > 0) {
      name = p->name;
      fn = p->fn;
      // Counted from the due time, not from now, so the rhythm doesn't drift: due at 1.0 with
      // interval 0.5 and run at 1.1, the next is due at 1.5.
      e.due += e.interval;
      // Limits a repeating call to one run per frame. If it is still due, this pass pops it again
      // and sets it aside.
      e.frame = time_.frameCount;
      queue.push(e);
    } else {
      name = std::move(p->name);
      fn = std::move(p->fn);
      c->RemovePending(e.id);
    }
    try {
      if (fn)
        fn();
      else if (!c->CallOperation(name))
        log_.Error("Invoke: " + c->Describe() + " has no operation \"" + name + "\"");
    } catch (...) {
      ReportException("delayed call \"" + name + "\" of " + c->Describe(), std::current_exception());
    }
  }
  // Put back only after the loop, which would otherwise keep popping the same entries.
  for (auto& e : later) queue.push(std::move(e));
}

void Engine::AddRoutine(std::shared_ptr<RoutineState> state) { routines_.push_back(std::move(state)); }

void Engine::RunRoutines() {
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    auto s = routines_[i];  // copy: resuming may add routines and reallocate
    if (s->done || s->stopped || s->running) continue;
    if (s->waitFrame >= time_.frameCount && s->wait != WaitKind::Child) continue;
    bool ready = false;
    switch (s->wait) {
      case WaitKind::None:
      case WaitKind::NextFrame: ready = true; break;
      case WaitKind::GameTime: ready = time_.time + 1e-9 >= s->until; break;
      case WaitKind::RealTime: ready = time_.realtime + 1e-9 >= s->until; break;
      case WaitKind::Until:
        try {
          ready = !s->condition || s->condition();
        } catch (...) {
          ReportException("wait condition of routine of " + s->OwnerLabel(), std::current_exception());
          detail::StopRoutineState(*s);
        }
        break;
      case WaitKind::Child: ready = !s->child || s->child->done || s->child->stopped; break;
    }
    if (ready && !s->stopped) {
      s->child.reset();
      detail::ResumeRoutine(*s);
    }
  }
  std::erase_if(routines_, [](auto& s) { return s->done || s->stopped; });
}

void Engine::RunFrame(float realSeconds) {
  if (realSeconds < 0) realSeconds = 0;
  g_current = this;
  ++time_.frameCount;
  time_.unscaledDeltaTime = realSeconds;
  time_.realtime += realSeconds;
  time_.deltaTime = std::min(realSeconds, time_.maximumDeltaTime) * pauses_.Scale(time_.timeScale);
  time_.time += time_.deltaTime;

  EachSystem([&](EngineSystem& s) { s.Input(); });
  FixedPhase();
  StartPhase();
  StepPhase(1, &Component::OnUpdate);
  RunCalls(gameCalls_, time_.time);
  RunCalls(realCalls_, time_.realtime);
  RunRoutines();
  EachSystem([&](EngineSystem& s) { s.AfterRoutines(); });
  StepPhase(2, &Component::OnLateUpdate);
  EachSystem([&](EngineSystem& s) { s.Late(); });
  DestroyPending();
  // What this frame changed is on disk before a new scene starts and reports anything (its
  // level start in the event log must never run ahead of the save).
  if (!pendingScene_.empty()) {
    settings_->Flush();
    sharedPrefs_->Flush();
  }
  SwitchScene();
  DestroyPending();
  // Each file is whole and in place by the end of the frame; the folder sync that makes its
  // name durable against a power loss waits for the next scene change (above) or the game's
  // own flush, at most SettingsStore::kFolderSyncWithin.
  settings_->Flush(SettingsStore::FolderSync::Later);
  sharedPrefs_->Flush(SettingsStore::FolderSync::Later);
}

void Engine::Advance(float seconds, float step) {
  if (step <= 0) step = 1.0f / 60.0f;
  // Rounds to the nearest whole frame: 0.1 s in steps of 0.03 gives 3 frames, and less than half a
  // step gives none.
  int frames = static_cast<int>(seconds / step + 0.5f);
  for (int i = 0; i < frames; ++i) RunFrame(step);
}

// ---------------------------------------------------------------- systems

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> s) {
  // The order is copied and replaced, not changed in place, so a system added by a hook is first
  // called on the next walk.
  auto order = std::make_shared<std::vector<EngineSystem*>>(*systemOrder_);
  order->push_back(s.get());
  systems_[type] = std::move(s);
  // Stable, so systems with equal order run in the sequence they were added.
  std::stable_sort(order->begin(), order->end(), [](EngineSystem* a, EngineSystem* b) { return a->order() < b->order(); });
  systemOrder_ = std::move(order);
}

}  // namespace eng
