#pragma once
// Plays levels as a player would, through the engine's raw pointer feed, one frame at a
// time: the caller calls BeforeFrame() and then runs the engine frame. Used by the
// desktop player's autoplay and by tests, so both press exactly the same points.
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "scenes/SceneCatalog.h"
#include "scenes/SolveScript.h"

namespace scenes {

// An object by path, else by name: active objects of the running scene first, then the
// kept set, then inactive ones.
eng::Object* FindObjectForInput(eng::Engine& engine, const std::string& pathOrName);
// FindObjectForInput with a memory: a name is searched for again only once the hierarchy
// has changed (an object created, freed, renamed, moved, switched on or off), so asking
// every frame about an object that is there, or not there, costs a look-up in a map.
class ObjectLookup {
 public:
  explicit ObjectLookup(eng::Engine& engine) : engine_(engine) {}
  eng::Object* Find(const std::string& pathOrName);
  bool ActiveNamed(const std::string& pathOrName);

 private:
  struct Entry {
    uint64_t version = 0;
    eng::Object* object = nullptr;  // valid while the version holds: freeing changes it
  };
  eng::Engine& engine_;
  std::unordered_map<std::string, Entry> entries_;
};

// Where a player would press the object, in screen pixels (origin bottom-left): the centre
// of a UI rectangle, or the world position of anything else. Empty without a camera.
std::optional<eng::Vec2> PressPointOf(const eng::Object& object);

// How a script's presses reach the game: the mouse (a wheel step turns the wheel), or a
// finger, as a phone feeds them (a wheel step pinches the object open with two fingers).
enum class PointerKind { Mouse, Touch };

// Runs one solve script, step by step, one frame per BeforeFrame().
class ScriptRunner {
 public:
  ScriptRunner(eng::Engine& engine, SolveScript script, PointerKind pointer = PointerKind::Mouse);
  // Feeds the input of the coming frame.
  void BeforeFrame();
  bool done() const { return step_ >= script_.size() || !error_.empty(); }
  // Between steps with the pointer up (a good moment to do something else).
  bool idle() const { return tick_ == 0; }
  const std::string& error() const { return error_; }
  // Hears each press as it begins (a tap, hold, drag or pinch), with the object pressed and
  // the screen point the press lands on.
  std::function<void(const eng::Object&, eng::Vec2)> onPress;

 private:
  void Fail(std::string why);
  void NextStep();
  // A press now would fall in the new scene's settling moment: a player waits it out.
  bool SceneSettling() const;
  bool Resolve(const std::string& name, eng::Vec2& out);
  double now() const { return engine_.time().time; }
  void Pointer(eng::Vec2 p, bool down);
  bool Press(const std::string& name, eng::Vec2& out);
  void Wheel(const SolveStep& s);
  void Pinch(const SolveStep& s);

  eng::Engine& engine_;
  ObjectLookup lookup_;
  SolveScript script_;
  PointerKind pointer_;
  bool fingerDown_ = false;
  bool secondFingerDown_ = false;  // a pinch's other finger
  size_t step_ = 0;
  int tick_ = 0;       // frames fed for the current step
  double started_ = 0;  // game time the current step began
  eng::Vec2 from_, to_;
  bool released_ = false;
  std::string error_;
};

struct LevelOutcome {
  int number = 0;  // 1-based position in the level list
  std::string name;
  bool solved = false;
  float seconds = 0;  // game time from the level's start to its end screen
  std::string why;    // why it failed
};

// "level 7 Level7_NumberPlus: solved in 4.8 s" or "...: failed: <why>".
std::string DescribeOutcome(const LevelOutcome& outcome);

struct AutopilotConfig {
  std::vector<SceneEntry> levels;  // empty: LevelScenes()
  int firstLevel = 0;              // 1-based; 0: the stored current level
  int count = 0;                   // 0: to the end of the list
  float levelTimeout = 30;         // game seconds a level may take
  float afterEndScreen = 2;        // game seconds to let the completion sequence finish
};

// Plays each level with its solve script, waits for the end screen and its sequence, taps
// Next, and goes on. The age gate is accepted and the consent form consented to when they show up.
class Autopilot {
 public:
  static constexpr const char* kEndScreen = "EndScreen";
  static constexpr const char* kNextButton = "NextBtn";
  // A level that ends with a complete panel of its own instead of the HUD's end screen.
  static constexpr const char* kOwnCompletePanel = "CompletePanel";
  static constexpr const char* kOwnNextButton = "CompleteNextBtn";
  static constexpr const char* kGateButtons[] = {"AgeAcceptBtn"};

  Autopilot(eng::Engine& engine, AutopilotConfig config);
  void BeforeFrame();
  bool finished() const { return finished_; }
  const std::vector<LevelOutcome>& outcomes() const { return outcomes_; }
  int solvedCount() const;
  int failedCount() const;
  // Full-screen ads that came up during the run (each one closed once its close button was there).
  int adsShown() const { return adsShown_; }
  // Called once per level as it ends.
  std::function<void(const LevelOutcome&)> onLevelDone;

 private:
  enum class Phase { WaitLevel, Solve, Settle, Leave };
  void BeginLevel();
  void Finish(bool solved, std::string why);
  bool AcceptGates();
  bool CloseAds();
  bool CloseReviewDialog();
  bool EndScreenShown();
  const SceneEntry& level() const { return config_.levels[index_]; }
  double now() const { return engine_.time().time; }

  eng::Engine& engine_;
  ObjectLookup lookup_;
  AutopilotConfig config_;
  size_t index_ = 0;
  size_t last_ = 0;  // one past the last index to play
  Phase phase_ = Phase::WaitLevel;
  double phaseStart_ = 0;
  double levelStart_ = 0;
  float solvedAfter_ = 0;
  std::optional<ScriptRunner> runner_;
  std::optional<ScriptRunner> gateTap_;
  std::vector<LevelOutcome> outcomes_;
  bool finished_ = false;
  int adsShown_ = 0;
  int adsSeenOnScreen_ = 0;
  static constexpr double kReviewReadSeconds = 1.5;  // real seconds the review dialog stays up
  std::optional<double> reviewSeenAt_;
};

}  // namespace scenes
