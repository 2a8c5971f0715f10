/*
 * Builds a small game out of engine components: a splash scene, a level solved by a tap and one
 * solved by a drag. The splash loads the level whose number is in the settings. Solving a level
 * shows its end screen after a delay, and the Next button there stores the following number and
 * loads that scene. Game() bundles the scenes with the scripts that solve them, so object names in
 * the builders and scripts must agree.
 */
#include "DemoGame.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace demo {

namespace {

constexpr const char* kLevelKey = "currentLevelKey";
const char* const kLevelNames[] = {"DemoTap", "DemoDrag"};

eng::InputSystem& Input(eng::Engine& e) { return e.system<eng::InputSystem>(); }

// Needs a main camera, which is why the scene builders here add one before anything else.
eng::Vec2 ScreenOf(const eng::Object& o) {
  return eng::Camera::main()->WorldToScreenPoint(o.transform().position()).xy();
}

// Distance in screen pixels between two centres. It ignores the size of the sprite, so a press on
// the corner of a large square can miss.
bool Near(eng::Vec2 a, eng::Vec2 b) { return eng::Vec2::Distance(a, b) < 90; }

// Shows the end screen a second after the level is solved, as the game's HUD does.
struct Level : eng::Component {
  eng::Handle<eng::Object> endScreen;
  bool solved = false;
  void Solve() {
    // Later taps or drops on a solved level do nothing, so the end screen is scheduled once.
    if (solved) return;
    solved = true;
    Invoke("showEndScreen", 1.0f, [this] { endScreen->SetActive(true); });
  }
};

struct TapTarget : eng::Component {
  eng::Handle<Level> level;
  void OnUpdate() override {
    auto& in = Input(engine());
    if (in.GetMouseButtonDown() && Near(in.mousePosition(), ScreenOf(object()))) level->Solve();
  }
};

struct DragToGoal : eng::Component {
  eng::Handle<Level> level;
  eng::Handle<eng::Object> goal;
  bool held = false;
  // The order matters: press, then move, then release. On the frame of the release the box first
  // moves to the pointer, and only then is its distance to the goal measured, so the last stretch
  // of a drag counts.
  void OnUpdate() override {
    auto& in = Input(engine());
    if (in.GetMouseButtonDown() && Near(in.mousePosition(), ScreenOf(object()))) held = true;
    if (held) transform().SetPosition(eng::Camera::main()->ScreenToWorldPoint({in.mousePosition().x, in.mousePosition().y, 0}));
    if (held && in.GetMouseButtonUp()) {
      held = false;
      if (Near(ScreenOf(object()), ScreenOf(*goal))) level->Solve();
    }
  }
};

// The Next button: on release over it, the next level becomes current and loads.
struct NextButton : eng::Component {
  void OnUpdate() override {
    auto& in = Input(engine());
    if (!in.GetMouseButtonUp() || !Near(in.mousePosition(), ScreenOf(object()))) return;
    // The number counts from 1 and wraps after the second level: a stored 1 becomes 2 and loads
    // entry 1, a stored 2 becomes 3, then 1, and loads entry 0.
    int n = engine().settings().GetInt(kLevelKey, 1) + 1;
    if (n > 2) n = 1;
    engine().settings().SetInt(kLevelKey, n);
    engine().LoadScene(kLevelNames[n - 1]);
  }
};

// The first scene: goes to the stored level after half a second.
struct Splash : eng::Component {
  void OnStart() override {
    Invoke("load", 0.5f, [this] {
      int n = engine().settings().GetInt(kLevelKey, 1);
      // A stored number outside 1 to 2 falls back to the first level, which keeps the index inside
      // the array: 5 gives 1, so entry 0.
      engine().LoadScene(kLevelNames[(n >= 1 && n <= 2 ? n : 1) - 1]);
    });
  }
};

void AddCamera(eng::Engine& e) {
  auto& cam = e.CreateObject("Main Camera").AddComponent<eng::Camera>();
  cam.backgroundColor = kBackground;
}

Level& AddLevelFrame(eng::Engine& e) {
  auto& level = e.CreateObject("Level").AddComponent<Level>();
  auto& end = e.CreateObject("EndScreen");
  end.transform().SetPosition({0, -3, 0});
  auto& next = e.CreateObject("NextBtn", &end);
  next.AddComponent<NextButton>();
  next.AddComponent<eng::SpriteRenderer>().sprite = eng::Sprite::MakeRect({300, 120}, eng::Color::White());
  // The button is a child of the end screen and goes inactive with it, so releases near its place
  // do not skip an unsolved level.
  end.SetActive(false);
  level.endScreen = eng::Handle<eng::Object>(&end);
  return level;
}

eng::SpriteRef Square(eng::Color c) { return eng::Sprite::MakeRect({192, 192}, c); }

void BuildDragLevel(eng::Engine& e) {
  AddCamera(e);
  Level& level = AddLevelFrame(e);
  auto& goal = e.CreateObject("Goal");
  goal.transform().SetPosition({1.5f, 2, 0});
  goal.AddComponent<eng::SpriteRenderer>().sprite = Square(eng::Color::Hex(0x999999));
  auto& box = e.CreateObject("Box");
  box.transform().SetPosition({-1.5f, 0, 0});
  box.AddComponent<eng::SpriteRenderer>().sprite = Square(kStarColour);
  auto& drag = box.AddComponent<DragToGoal>();
  // The handles are filled in after the component is added, and must be set before its first
  // update because a drop reads both.
  drag.level = eng::Handle<Level>(&level);
  drag.goal = eng::Handle<eng::Object>(&goal);
}

}  // namespace

void BuildTapLevel(eng::Engine& e) {
  AddCamera(e);
  Level& level = AddLevelFrame(e);
  auto& star = e.CreateObject("Star");
  star.AddComponent<eng::SpriteRenderer>().sprite = Square(kStarColour);
  star.AddComponent<TapTarget>().level = eng::Handle<Level>(&level);

  auto& canvasObj = e.CreateObject("Canvas");
  canvasObj.AddComponent<eng::RectTransform>();
  canvasObj.AddComponent<eng::Canvas>();
  auto& bar = e.CreateObject("Bar", &canvasObj);
  auto& rt = bar.AddComponent<eng::RectTransform>();
  rt.sizeDelta = {400, 100};
  rt.SetAnchoredPosition({0, 600});
  auto& img = bar.AddComponent<eng::Image>();
  img.color = kBarColour;
  img.type = eng::ImageType::Filled;
  img.fillMethod = eng::FillMethod::Horizontal;
  img.SetFillAmount(0.5f);
}

player::GameSetup Game(bool brokenSecond) {
  player::GameSetup g;
  g.firstScene = "DemoSplash";
  g.registerScenes = [](eng::Engine& e) {
    e.RegisterScene("DemoSplash", [](eng::Engine& en) {
      AddCamera(en);
      en.CreateObject("Splash").AddComponent<Splash>();
    });
    // Registered under the same array entries that the splash and the Next button load by, so a
    // renamed level stays reachable.
    e.RegisterScene(kLevelNames[0], BuildTapLevel);
    e.RegisterScene(kLevelNames[1], BuildDragLevel);
  };
  g.levels.push_back({kLevelNames[0], BuildTapLevel, {scenes::SolveStep::TapOn("Star")}, "tap the star"});
  scenes::SolveScript drag = {scenes::SolveStep::WaitSeconds(0.2f), scenes::SolveStep::DragTo("Box", "Goal", 0.5f)};
  // Replaces the whole script, so the failure comes at step 1. The scene itself is unchanged and
  // could still be solved by hand.
  if (brokenSecond) drag = {scenes::SolveStep::TapOn("NoSuchThing")};
  g.levels.push_back({kLevelNames[1], BuildDragLevel, drag, "drag the box"});
  return g;
}

}  // namespace demo
