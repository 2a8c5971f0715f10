/*
 * Turns solve scripts into pointer input, one engine frame at a time, and moves from level to
 * level. ScriptRunner keeps a step index and a count of frames fed to that step; a step that has
 * ended passes straight on to the next within the same call. Autopilot runs a phase machine around
 * it: wait for the scene, solve, let the end sequence play, tap Next. Ads, the review dialog and
 * gates are handled first in each call, and while one of them takes the frame the level's script
 * gets no input. Both classes find objects through ObjectLookup.
 */
#include "scenes/Autopilot.h"

#include <cmath>
#include <cstdio>

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/Preferences.h"
#include "services/ServiceHub.h"
#include "services/review/SimulatedReview.h"

namespace scenes {

namespace {

// Used by a drag that gives no time of its own, and by each HoldDrag, whose seconds are the hold
// at the target and not the movement.
constexpr float kDefaultDragSeconds = 0.3f;
// The pinch that stands for the wheel: one finger rests just below the press point, the
// other starts just above it and slides up this far (reference pixels) a frame per notch.
constexpr float kPinchStartGap = 10;
constexpr float kPinchSlidePerNotch = 30;
constexpr int kFinger = 0;
constexpr int kSecondFinger = 1;
constexpr const char* kCurrentLevelKey = "currentLevelKey";

// The first match wins; the walk goes on to the end, so the check of found keeps a later object of
// the same name from replacing it. Objects on their way to destruction are passed over.
eng::Object* FindByName(const eng::Scene& scene, const std::string& name, bool activeOnly) {
  eng::Object* found = nullptr;
  scene.ForEachObject([&](eng::Object& o) {
    if (!found && o.name() == name && (!activeOnly || o.activeInHierarchy()) && !o.IsBeingDestroyed()) found = &o;
  });
  return found;
}

}  // namespace

eng::Object* ObjectLookup::Find(const std::string& pathOrName) {
  uint64_t now = engine_.hierarchyVersion();
  auto [it, fresh] = entries_.try_emplace(pathOrName);
  // A failed search is stored as null and also holds until the version changes. The version is
  // compared before the pointer is handed out, because an older entry may point to a freed object.
  if (fresh || it->second.version != now) it->second = {now, FindObjectForInput(engine_, pathOrName)};
  return it->second.object;
}

bool ObjectLookup::ActiveNamed(const std::string& pathOrName) {
  auto* o = Find(pathOrName);
  return o && o->activeInHierarchy();
}

eng::Object* FindObjectForInput(eng::Engine& engine, const std::string& pathOrName) {
  if (pathOrName.find('/') != std::string::npos)
    if (auto* o = engine.Find(pathOrName)) return o;
  eng::Scene* scenesInOrder[] = {engine.activeScene(), &engine.persistentScene()};
  // Activity outranks the scene: an active match in the persistent scene is taken before an
  // inactive one in the running scene.
  for (bool activeOnly : {true, false})
    for (auto* s : scenesInOrder)
      if (s)
        if (auto* o = FindByName(*s, pathOrName, activeOnly)) return o;
  return engine.Find(pathOrName);
}

std::optional<eng::Vec2> PressPointOf(const eng::Object& object) {
  auto* cam = eng::Camera::main();
  if (!cam) return std::nullopt;
  eng::Vec3 world = object.transform().position();
  if (auto* rt = object.GetComponent<eng::RectTransform>()) {
    eng::Vec3 c[4];
    rt->GetWorldCorners(c);
    // Two opposite corners average to the rectangle's centre, wherever its pivot lies.
    world = (c[0] + c[2]) * 0.5f;
  }
  return cam->WorldToScreenPoint(world).xy();
}

// ---------------------------------------------------------------- ScriptRunner

ScriptRunner::ScriptRunner(eng::Engine& engine, SolveScript script, PointerKind pointer)
    : engine_(engine), lookup_(engine), script_(std::move(script)), pointer_(pointer) {}

// Lifts whatever is still pressed, so that no button or finger stays down after the script stops.
// The stored error makes done() true, and later calls of BeforeFrame() then do nothing.
void ScriptRunner::Fail(std::string why) {
  if (!released_) Pointer(from_, false);
  if (secondFingerDown_) engine_.system<eng::InputSystem>().TouchUp(kSecondFinger);
  secondFingerDown_ = false;
  error_ = std::move(why);
}

void ScriptRunner::NextStep() {
  ++step_;
  tick_ = 0;
}

void ScriptRunner::Pointer(eng::Vec2 p, bool down) {
  auto& input = engine_.system<eng::InputSystem>();
  released_ = !down;
  if (pointer_ == PointerKind::Mouse) return input.SetMouse(p, down);
  // A finger has no hover: it is there only while down.
  if (down && !fingerDown_) {
    input.TouchDown(kFinger, p);
  } else if (fingerDown_) {
    // The finger is moved before it is lifted, so the release happens at p and not at the last fed
    // point. A release with no finger down feeds nothing.
    input.TouchMove(kFinger, p);
    if (!down) input.TouchUp(kFinger);
  }
  fingerDown_ = down;
}

bool ScriptRunner::Press(const std::string& name, eng::Vec2& out) {
  if (!Resolve(name, out)) return false;
  if (onPress)
    if (auto* o = lookup_.Find(name)) onPress(*o, out);
  Pointer(out, true);
  return true;
}

// Here the step's seconds are a number of notches, fed one a frame. With 3, ticks 0, 1 and 2 each
// turn the wheel, and tick 3 goes on to the next step in the same frame.
void ScriptRunner::Wheel(const SolveStep& s) {
  if (tick_ == 0 && !Resolve(s.object, from_)) return;
  if (static_cast<float>(tick_) >= s.seconds) return NextStep(), BeforeFrame();
  Pointer(from_, false);
  engine_.system<eng::InputSystem>().AddWheel(1);
  ++tick_;
}

void ScriptRunner::Pinch(const SolveStep& s) {
  auto& input = engine_.system<eng::InputSystem>();
  if (tick_ == 0) {
    if (SceneSettling()) return;
    if (!Resolve(s.object, from_)) return;
    if (onPress)
      if (auto* o = lookup_.Find(s.object)) onPress(*o, from_);
  }
  // The gap and slide are in reference pixels; dividing by the screen-to-reference factor gives
  // screen pixels, so the pinch has the same reference size at any resolution.
  const float perReference = 1 / input.screenToReference();
  const eng::Vec2 gap{0, kPinchStartGap * perReference};
  const eng::Vec2 slide{0, kPinchSlidePerNotch * perReference};
  // With 3 notches, tick 0 puts both fingers down, ticks 1 to 3 put the second one 40, 70 and 100
  // reference pixels above the press point, tick 4 lifts both and tick 5 starts the next step.
  const int notches = static_cast<int>(s.seconds);
  if (tick_ == 0) {
    Pointer(from_ - gap, true);
    input.TouchDown(kSecondFinger, from_ + gap);
    secondFingerDown_ = true;
  } else if (tick_ <= notches) {
    input.TouchMove(kSecondFinger, from_ + gap + slide * static_cast<float>(tick_));
  } else if (tick_ == notches + 1) {
    input.TouchUp(kSecondFinger);
    secondFingerDown_ = false;
    Pointer(from_ - gap, false);
  } else {
    return NextStep(), BeforeFrame();
  }
  ++tick_;
}

// On failure the script has already been ended through Fail(), so callers just return. The step
// number in the message counts from 1.
bool ScriptRunner::Resolve(const std::string& name, eng::Vec2& out) {
  auto* o = lookup_.Find(name);
  if (!o) {
    Fail("step " + std::to_string(step_ + 1) + ": no object '" + name + "'");
    return false;
  }
  auto p = PressPointOf(*o);
  if (!p) {
    Fail("step " + std::to_string(step_ + 1) + ": no camera to place '" + name + "'");
    return false;
  }
  out = *p;
  return true;
}

bool ScriptRunner::SceneSettling() const { return engine_.system<eng::InputSystem>().settling(); }

void ScriptRunner::BeforeFrame() {
  if (done()) return;
  const SolveStep& s = script_[step_];
  using K = SolveStep::Kind;
  // Until the first frame of a step is fed, each call restarts its clock, so time spent waiting
  // for a scene to settle is not counted against a hold or drag.
  if (tick_ == 0) started_ = now();
  double elapsed = now() - started_;

  switch (s.kind) {
    case K::Wait:
      if (elapsed >= s.seconds) return NextStep(), BeforeFrame();
      ++tick_;
      return;
    case K::WaitFor:
      if (lookup_.ActiveNamed(s.object)) return NextStep(), BeforeFrame();
      // The check of tick_ gives the object at least one more frame to appear, even when the step
      // allows 0 seconds.
      if (tick_ > 0 && elapsed >= s.seconds) return Fail("'" + s.object + "' did not appear");
      ++tick_;
      return;
    case K::Tap:
      // A tap is one frame down and one frame up; the third call moves on, so the game sees press
      // and release in separate frames.
      if (tick_ == 0) {
        if (SceneSettling()) return;
        if (!Press(s.object, from_)) return;
      } else if (tick_ == 1) {
        Pointer(from_, false);
      } else {
        return NextStep(), BeforeFrame();
      }
      ++tick_;
      return;
    case K::Wheel:
      return pointer_ == PointerKind::Mouse ? Wheel(s) : Pinch(s);
    case K::Hold:
      if (tick_ == 0) {
        if (SceneSettling()) return;
        if (!Press(s.object, from_)) return;
      } else if (!released_ && elapsed >= s.seconds) {
        Pointer(from_, false);
      } else if (released_) {
        return NextStep(), BeforeFrame();
      }
      ++tick_;
      return;
    case K::Drag:
    case K::HoldDrag: {
      float moveSeconds = s.kind == K::Drag && s.seconds > 0 ? s.seconds : kDefaultDragSeconds;
      if (tick_ == 0) {
        if (SceneSettling()) return;
        if (!Resolve(s.object, from_)) return;
        // Both ends are worked out before the press, so a missing target fails without touching
        // the game. The end point then stays fixed, even if the target moves during the drag.
        if (!s.target.empty()) {
          if (!Resolve(s.target, to_)) return;
        } else if (auto* cam = eng::Camera::main()) {
          to_ = cam->WorldToScreenPoint(s.point).xy();
        } else {
          return Fail("step " + std::to_string(step_ + 1) + ": no camera");
        }
        if (!Press(s.object, from_)) return;
        ++tick_;
        return;
      }
      if (released_) return NextStep(), BeforeFrame();
      // The first movement comes one frame after the press, as a finger would.
      float t = std::min(1.0f, static_cast<float>(elapsed) / moveSeconds);
      // A long frame could otherwise carry the pointer the whole way at once; the first move is
      // held to 1 % of the path.
      if (tick_ == 1) t = std::min(t, 0.01f);
      bool arrived = t >= 1.0f;
      float holdThere = s.kind == K::HoldDrag ? s.seconds : 0;
      // The tick limit keeps the pointer pressed at the target for at least one frame before
      // release. A HoldDrag of 1 second lets go once 1.3 seconds have passed: 0.3 for the way and
      // 1 for the hold.
      if (arrived && elapsed >= moveSeconds + holdThere && tick_ > 2) {
        Pointer(to_, false);
      } else {
        Pointer(from_ + (to_ - from_) * t, true);
      }
      ++tick_;
      return;
    }
  }
}

// ---------------------------------------------------------------- Autopilot

std::string DescribeOutcome(const LevelOutcome& o) {
  std::string head = "level " + std::to_string(o.number) + " " + o.name + ": ";
  if (!o.solved) return head + "failed: " + o.why;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", o.seconds);
  return head + "solved in " + buf + " s";
}

Autopilot::Autopilot(eng::Engine& engine, AutopilotConfig config)
    : engine_(engine), lookup_(engine), config_(std::move(config)) {
  if (config_.levels.empty()) config_.levels = LevelScenes();
  int first = config_.firstLevel > 0 ? config_.firstLevel : engine_.settings().GetInt(kCurrentLevelKey, 1);
  // A number outside the list, stored or configured, falls back to level 1. For example, first 3
  // with count 2 gives index_ 2 and last_ 4, so levels 3 and 4 are played; a count that runs past
  // the list is cut at its end.
  if (first < 1 || first > static_cast<int>(config_.levels.size())) first = 1;
  index_ = static_cast<size_t>(first - 1);
  last_ = config_.levels.size();
  if (config_.count > 0) last_ = std::min(last_, index_ + static_cast<size_t>(config_.count));
  finished_ = index_ >= last_;
  phaseStart_ = now();
}

int Autopilot::solvedCount() const {
  int n = 0;
  for (auto& o : outcomes_) n += o.solved ? 1 : 0;
  return n;
}

int Autopilot::failedCount() const { return static_cast<int>(outcomes_.size()) - solvedCount(); }

bool Autopilot::EndScreenShown() { return lookup_.ActiveNamed(kEndScreen) || lookup_.ActiveNamed(kOwnCompletePanel); }

// Returns true when a gate took this frame. The tap has a runner of its own, which leaves the
// level's script at the step it had reached.
bool Autopilot::AcceptGates() {
  if (gateTap_) {
    gateTap_->BeforeFrame();
    if (!gateTap_->done()) return true;
    gateTap_.reset();
  }
  // A step under way may be holding the pointer down, and a gate tap would break into it, so gates
  // wait until the runner is idle.
  if (runner_ && !runner_->idle()) return false;
  // The consent form: a player who wants to get on with the game consents.
  if (auto& consent = svc::ServiceHub::Of(engine_).consentScreen(); consent.showing()) {
    consent.Choose(true);
    return true;
  }
  for (const char* name : kGateButtons) {
    if (lookup_.ActiveNamed(name)) {
      gateTap_.emplace(engine_, SolveScript{SolveStep::TapOn(name)});
      gateTap_->BeforeFrame();
      return true;
    }
  }
  return false;
}

// A full-screen ad covers the game: wait for its close button as a player would (a rewarded
// one also until its reward is earned), close it, and play on.
bool Autopilot::CloseAds() {
  auto& screen = svc::ServiceHub::Of(engine_).screen();
  // The screen keeps a running total, so only the growth since the last call is added: a total
  // going from 2 to 3 adds 1, however many frames that ad stays up.
  adsShown_ += screen.fullScreenAdsShown() - adsSeenOnScreen_;
  adsSeenOnScreen_ = screen.fullScreenAdsShown();
  if (!screen.fullScreenShowing()) return false;
  bool waitForReward = screen.fullScreen()->kind == svc::FullScreenKind::Rewarded && !screen.rewardEarned();
  if (screen.CanClose() && !waitForReward) screen.PressClose();
  return true;
}

// The store's review dialog: read for a moment, then answered "Not now".
bool Autopilot::CloseReviewDialog() {
  auto& review = svc::ServiceHub::Of(engine_).reviewScreen();
  if (!review.dialogShown()) {
    // Forgetting the time here gives the next dialog its full reading time.
    reviewSeenAt_.reset();
    return false;
  }
  // Real time is used, so the wait does not depend on how fast game time runs.
  const double real = engine_.time().realtime;
  if (!reviewSeenAt_) reviewSeenAt_ = real;
  if (real - *reviewSeenAt_ >= kReviewReadSeconds) review.Dismiss(0);
  return true;
}

void Autopilot::BeginLevel() {
  phase_ = Phase::Solve;
  levelStart_ = now();
  phaseStart_ = levelStart_;
  runner_.emplace(engine_, level().solve);
}

// Callers set solvedAfter_ first, as it goes into the outcome. The reason is taken by value
// because callers pass the runner's own error text, and the runner is destroyed in here.
void Autopilot::Finish(bool solved, std::string why) {
  LevelOutcome o;
  o.number = static_cast<int>(index_) + 1;
  o.name = level().name;
  o.solved = solved;
  o.seconds = solvedAfter_;
  o.why = std::move(why);
  outcomes_.push_back(o);
  if (onLevelDone) onLevelDone(o);
  runner_.reset();
  auto& input = engine_.system<eng::InputSystem>();
  // The script may have been cut off during a press; releasing the mouse where it is keeps the
  // button from staying down into the next level.
  input.SetMouse(input.mousePosition(), false);
  // The outcome above needs the old index, the lines below the new one. If level 3 fails, index_
  // goes from 2 to 3 and level 4 is stored as current and loaded. After a solved level nothing is
  // loaded here, since the Next tap is expected to do that.
  ++index_;
  phase_ = Phase::WaitLevel;
  phaseStart_ = now();
  if (index_ >= last_) {
    finished_ = true;
    return;
  }
  if (!solved) {
    // Go on as a player who skips would: the next level becomes the current one.
    Preferences::SetCurrentLevelNumber(static_cast<int>(index_) + 1);
    engine_.LoadScene(level().name);
  }
}

void Autopilot::BeforeFrame() {
  if (finished_) return;
  if (CloseAds()) return;
  if (CloseReviewDialog()) return;
  if (AcceptGates()) return;
  double inPhase = now() - phaseStart_;
  switch (phase_) {
    case Phase::WaitLevel:
      // The name alone is not enough: with a load pending, the scene of that name may be about to
      // be replaced.
      if (engine_.activeSceneName() == level().name && !engine_.sceneLoadPending()) return BeginLevel(), BeforeFrame();
      if (inPhase > config_.levelTimeout) {
        solvedAfter_ = 0;
        Finish(false, "its scene was not loaded within " + std::to_string(static_cast<int>(config_.levelTimeout)) + " s");
      }
      return;
    case Phase::Solve:
      // Checked before the script is fed, so a level counts as solved as soon as its end screen
      // shows, even with steps left over.
      if (EndScreenShown()) {
        solvedAfter_ = static_cast<float>(now() - levelStart_);
        phase_ = Phase::Settle;
        phaseStart_ = now();
        return;
      }
      if (now() - levelStart_ > config_.levelTimeout) {
        solvedAfter_ = static_cast<float>(now() - levelStart_);
        std::string why = "not solved within " + std::to_string(static_cast<int>(config_.levelTimeout)) + " s";
        if (runner_ && !runner_->error().empty()) why = runner_->error();
        return Finish(false, why);
      }
      // A script that has run out does not end the level; the end screen may still come until the
      // timeout.
      if (runner_ && !runner_->done()) runner_->BeforeFrame();
      if (runner_ && !runner_->error().empty()) return Finish(false, runner_->error());
      return;
    case Phase::Settle:
      if (inPhase >= config_.afterEndScreen) {
        phase_ = Phase::Leave;
        phaseStart_ = now();
        // The button is chosen only now, by the panel that is showing, and a one-tap script
        // replaces the level's runner.
        const char* next = lookup_.ActiveNamed(kOwnCompletePanel) ? kOwnNextButton : kNextButton;
        runner_.emplace(engine_, SolveScript{SolveStep::TapOn(next)});
        BeforeFrame();
      }
      return;
    case Phase::Leave:
      runner_->BeforeFrame();
      // done() is also true after an error, so the error has to be looked at first or a failed
      // Next tap would count as success.
      if (!runner_->error().empty()) return Finish(false, "solved, but " + runner_->error());
      if (runner_->done()) Finish(true, {});
      return;
  }
}

}  // namespace scenes
