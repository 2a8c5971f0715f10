/*
 * Builds a slide puzzle in which an arrow that points right starts at the right end of a groove
 * and moves only along it. Track draws the groove and the goal, Arrow makes the sliding object,
 * and Build passes its drag and the goal's x to the script. All of them use the same constants, so
 * picture, drag limits and goal move together.
 */
#include "game/levels/Level25_SlideLeft.h"

#include "engine/physics/CircleCollider2D.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr float kTrackY = -0.6f;
constexpr float kArrowStartX = 1.9f;
constexpr float kTrackLeftX = -2.1f;
constexpr float kXLimit = -1.7f;  // where the flag stands: reaching it is far enough
constexpr eng::Color kTrack{0.78f, 0.8f, 0.86f, 1};

// The groove the arrow runs in, with the flag that marks how far left is far enough.
void Track(eng::Engine& engine) {
  // The width is 1.9 + 2.1 + 0.9 = 4.9 units around x = -0.1, which leaves 0.45 units of groove
  // beyond the arrow's centre at each end.
  float width = kArrowStartX - kTrackLeftX + 0.9f;
  float centre = (kArrowStartX + kTrackLeftX) / 2;
  art::ShapeSprite(engine, "Track",
                   eng::Sprite::MakeRoundedRect({art::Pixels(width), art::Pixels(0.9f)}, 40, kTrack,
                                                {0.55f, 0.58f, 0.66f, 1}, 5),
                   {centre, kTrackY, 0}, 5);
  art::ShapeSprite(engine, "GoalMark",
                   eng::Sprite::MakeCircle(art::Pixels(1.0f), {0.55f, 0.85f, 0.55f, 0.55f}, {0.25f, 0.6f, 0.3f, 1}, 5),
                   {kXLimit, kTrackY, 0}, 6);
  art::EmojiSprite(engine, "GoalFlag", "🏁", {kXLimit, kTrackY + 1.0f, 0}, 0.9f, 7);
}

FixedDrag& Arrow(eng::Engine& engine) {
  auto& arrow = art::EmojiSprite(engine, "Arrow", "➡️", {kArrowStartX, kTrackY, 0}, 1.1f, 20).object();
  arrow.AddComponent<eng::CircleCollider2D>(0.6f);
  auto& drag = arrow.AddComponent<FixedDrag>();
  drag.onlyX = true;
  // The left limit must stay left of kXLimit, or the goal could not be reached. At -2.1 against
  // -1.7 the arrow has 0.4 units to spare.
  drag.limits.minLimit = {kTrackLeftX, kTrackY, 0};
  drag.limits.maxLimit = {kArrowStartX, kTrackY, 0};
  drag.is_allowed_to_return = false;  // a half-way slide stays half-way
  return drag;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level25_SlideLeftSounds>(engine, {.background = eng::Color::Hex(0xe8eef8)});
  auto& sounds = hud.Sounds();

  Track(engine);
  art::EmojiSprite(engine, "Hand", "👈", {0, kTrackY - 1.4f, 0}, 0.9f, 4).color.a = 0.55f;
  auto& arrow = Arrow(engine);

  auto& script = hud.Script<Level25_SlideLeft>();
  script.arrowDrag = &arrow;
  script.xLimit = kXLimit;

  arrow.mouseDownEvent.AddListener(sounds, &Level25_SlideLeftSounds::PlayDrag);
}

}  // namespace

SceneEntry Level25_SlideLeftEntry() {
  return {.build = Build,
          .solve = {SolveStep::DragToPoint("Arrow", {kTrackLeftX, kTrackY, 0}), SolveStep::WaitSeconds(0.3f)}};
}

}  // namespace scenes
