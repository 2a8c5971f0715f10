#include "game/levels/Level39_FeedDog.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"
#include "game/framework/Preferences.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr float kLane = 250;        // the switch's heights, reference pixels: up, centre, down
constexpr float kDogX = -400;       // reference pixels: at the left edge
constexpr float kFirstRowX = 450;   // in sight from the start, at the right edge
constexpr float kLaterRowX = 1000;  // waiting off the right edge, a few seconds away
constexpr float kReach = 0.45f;     // world units between the dog and what it takes
constexpr float kItemSize = 170;

enum Food { Fish, Water, Chicken };
constexpr const char* kGlyph[] = {"🐟", "💧", "🍗"};
constexpr const char* kFoodName[] = {"Fish", "Water", "Chicken"};
// Each row holds all three, one a lane (up, centre, down); only one is the row's.
constexpr Food kRows[3][3] = {{Fish, Water, Chicken}, {Chicken, Fish, Water}, {Water, Chicken, Fish}};
constexpr const char* kRowOperation[] = {"EatFish", "DrinkWater", "EatChicken"};

// A chomp: two short crunches of filtered noise.
eng::AudioClipRef DogMunch() {
  using namespace eng;
  auto crunch = [](uint32_t seed) {
    return Synth::Noise({.seconds = 0.09f, .gain = 0.45f,
                         .envelope = {.attack = 0.005f, .decay = 0.06f, .sustain = 0.2f, .release = 0.02f},
                         .filter = {.type = FilterType::BandPass, .cutoffStart = 1400, .q = 1.2f},
                         .seed = seed});
  };
  return Synth::Mix({{crunch(91)}, {crunch(92), 0.16f}}, "dogMunch");
}

// What the dog meets: an item in its lane within reach is eaten (or refused) at once. Once
// the level has an outcome, nothing more is met.
class DogMeetsFood : public eng::Component {
 public:
  struct Item {
    eng::Handle<eng::Object> object;
    std::string operation;
  };
  eng::Handle<eng::Object> dog;
  eng::Handle<Level39_FeedDog> level;
  std::vector<Item> items;

 protected:
  void OnUpdate() override {
    if (done_ || Preferences::isPause || !dog || !level) return;
    eng::Vec3 at = dog->transform().position();
    for (auto& item : items) {
      auto* o = item.object.get();
      if (!o || !o->activeInHierarchy()) continue;
      eng::Vec3 p = o->transform().position();
      if (std::abs(p.y - at.y) > 0.1f || std::abs(p.x - at.x) > kReach) continue;
      done_ = item.operation == "WrongSelection" || item.operation == "EatChicken";
      level->CallOperation(item.operation);
      return;
    }
  }

 private:
  bool done_ = false;
};

// The rows stand still while a panel has the game paused.
class PauseRows : public eng::Component {
 public:
  eng::Handle<Level39_FeedDog> level;

 protected:
  void OnUpdate() override {
    if (Preferences::isPause == paused_ || !level) return;
    paused_ = Preferences::isPause;
    if (paused_)
      level->PauseMovement();
    else
      level->ResumeMovement();
  }

 private:
  bool paused_ = false;
};

float LaneY(int lane) { return kLane - kLane * static_cast<float>(lane); }

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.background = eng::Color::Hex(0xe4f1d9), .verdictSize = 220, .verdictOffset = {0, 400}});
  auto& lanes = art::UiNode(*hud.levelUi, "Lanes", {1080, 900}, {0, 0});
  const char* laneNames[] = {"LaneMarkUp", "LaneMarkMid", "LaneMarkDown"};
  for (int lane = 0; lane < 3; ++lane) {
    art::Panel(lanes, "Lane", {.size = {1080, 190}, .pos = {0, LaneY(lane)}, .fill = {1, 1, 1, 0.55f}, .radius = 0,
                               .takesTouches = false});
    // Where a swipe to this lane ends, in front of the dog.
    art::UiNode(lanes, laneNames[lane], {10, 10}, {kDogX, LaneY(lane)});
  }

  auto& dog = art::Panel(lanes, "Dog", {.size = {230, 230}, .pos = {kDogX, 0}, .fill = eng::Color::Clear(), .radius = 0});
  auto& face = art::EmojiImage(dog, "DogPicture", "🐕", 200, {0, 0});
  face.transform().SetLocalScale({-1, 1, 1});  // facing the food
  art::EmojiImage(lanes, "SwipeCue", "↕️", 90, {kDogX, -kLane - 165});
  auto& slider = dog.AddComponent<UIPositionSliderInstant>();
  slider.uiImage = dog.GetComponent<eng::RectTransform>();
  slider.downY = -kLane;
  slider.upY = kLane;

  auto& script = hud.Script<Level39_FeedDog>();
  script.correctImage = hud.correct;
  script.slider = &slider;
  script.eatClip = hud.Clip("dogMunch");
  script.drinkClip = hud.Clip("gulp");
  script.dogClip = hud.Clip("bark");

  auto& meets = engine.CreateObject("DogMeetsFood").AddComponent<DogMeetsFood>();
  meets.dog = &dog;
  meets.level = &script;
  std::vector<eng::Handle<eng::Object>>* sets[] = {&script.set_1, &script.set_2, &script.set_3};
  for (int row = 0; row < 3; ++row)
    for (int lane = 0; lane < 3; ++lane) {
      Food food = kRows[row][lane];
      auto& item = art::EmojiImage(lanes, std::string(kFoodName[food]) + std::to_string(row + 1), kGlyph[food], kItemSize,
                                   {row == 0 ? kFirstRowX : kLaterRowX, LaneY(lane)});
      sets[row]->emplace_back(&item.object());
      meets.items.push_back({&item.object(), static_cast<int>(food) == row ? kRowOperation[row] : "WrongSelection"});
    }
  engine.CreateObject("PauseRows").AddComponent<PauseRows>().level = &script;
}

}  // namespace

SceneEntry Level39_FeedDogEntry() {
  return {.build = Build,
          .solve = {SolveStep::DragTo("Dog", "LaneMarkUp"), SolveStep::WaitSeconds(4.8f),  // the fish, up
                    SolveStep::DragTo("Dog", "LaneMarkMid"), SolveStep::DragTo("Dog", "LaneMarkDown"),
                    SolveStep::WaitSeconds(3.0f),                                           // the water, down
                    SolveStep::DragTo("Dog", "LaneMarkMid"), SolveStep::WaitSeconds(4.6f)},  // the chicken, centre
          .sounds = {{"dogMunch", [] { return DogMunch(); }}}};
}

}  // namespace scenes
