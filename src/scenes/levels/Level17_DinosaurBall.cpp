/*
 * Sets up a puzzle in which an exclamation mark and a hand are dragged onto a dinosaur that is
 * hugging a ball. The dinosaur's start and end poses hang under one object, which also carries the
 * trigger zone for both drops. The end pose, the exclamation above the dinosaur and the hand's own
 * ball are created hidden and handed to the level script. Each drop is wired twice, once to the
 * sounds and once to the script.
 */
#include "game/levels/Level17_DinosaurBall.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kDino{0.4f, -0.6f, 0};
// Both draggables start clear of the drop zone: it is 2.6 by 2.8 around kDino, so it spans x from
// -0.9 to 1.7 and y from -2.0 to 0.8.
constexpr eng::Vec3 kHandStart{-1.7f, -3.1f, 0};
constexpr eng::Vec3 kMarkStart{-1.9f, 1.9f, 0};
constexpr eng::Vec3 kHandPos{-1.5f, -1.9f, 0};  // where the hand dribbles the ball

// Clip paths are relative to the node that holds the animator: the empty path turns the whole
// pose, while "Body" and "HeldBall" must match the child names used here.
eng::Animator& StartingDinosaur(eng::Engine& engine, eng::Object& dino) {
  auto& start = engine.CreateObject("DinosaurStart", &dino);
  art::EmojiSprite(engine, "Body", "🦖", {0, 0, 0}, 2.8f, 10, &start);
  auto& ball = art::EmojiSprite(engine, "HeldBall", "🏀", {-0.75f, -0.1f, 0}, 0.75f, 11, &start);
  // Reached for while it is calm, the ball is held tight: it only squirms in its arms.
  ball.object().AddComponent<eng::CircleCollider2D>(0.4f);
  ShrugOnPress(ball.object(), sounds::Clip(engine, "huh"));
  eng::AnimationClip calm("DinosaurStart1", 1.6f, true);
  // The last key repeats the first, so the sway loops without a jump.
  calm.RotationZKeys("", {{0, -3}, {0.8f, 3}, {1.6f, -3}});
  calm.PositionKeys("HeldBall", {{0, {-0.75f, -0.1f, 0}}, {1.6f, {-0.75f, -0.1f, 0}}});
  // Startled: it jumps and throws its arms up, the ball up with them.
  eng::AnimationClip startled("DinosaurStart2", 0.5f, false);
  // Calm can be interrupted with up to 3 degrees of lean; keying zero here keeps the jump upright.
  startled.RotationZKeys("", {{0, 0}, {0.5f, 0}});
  // The body settles at 0.1, the same height at which the end pose is placed, so swapping poses
  // does not shift it.
  startled.PositionKeys("Body", {{0, {0, 0, 0}}, {0.2f, {0, 0.35f, 0}}, {0.5f, {0, 0.1f, 0}}});
  startled.PositionKeys("HeldBall", {{0, {-0.75f, -0.1f, 0}}, {0.2f, {-0.9f, 0.9f, 0}}, {0.5f, {-1.0f, 0.5f, 0}}});
  return start.AddComponent<eng::Animator>(ClipController({std::move(calm), std::move(startled)}));
}

eng::Animator& Dribble(eng::Object& hand) {
  eng::AnimationClip dribble("HandDribble", 0.6f, true);
  // The path needs a child of the hand named "Ball". It drops 0.45 and comes back within 0.6
  // seconds, starting from the offset at which Build places that child.
  dribble.PositionKeys("Ball", {{0, {0.05f, -0.55f, 0}}, {0.3f, {0.05f, -1.0f, 0}}, {0.6f, {0.05f, -0.55f, 0}}});
  auto& animator = hand.AddComponent<eng::Animator>(ClipController({std::move(dribble)}));
  // Starts disabled, so the hand can be carried about without the dribble running.
  animator.SetEnabled(false);
  return animator;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level17_DinosaurBallSounds>(engine, {.background = eng::Color::Hex(0xf3e3c3)});
  auto& sounds = hud.Sounds();
  sounds.tapR = hud.Once("tap");

  art::ShapeSprite(engine, "Ground",
                   eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(3.3f)}, {0.62f, 0.78f, 0.4f, 1}),
                   {0, -3.0f, 0}, 1);
  art::EmojiSprite(engine, "Palm", "🌴", {2.1f, 0.4f, 0}, 1.8f, 2);
  art::EmojiSprite(engine, "Volcano", "🌋", {-1.6f, 0.2f, 0}, 1.4f, 2);

  auto& dino = engine.CreateObject("Dinosaur");
  dino.transform().SetPosition(kDino);
  auto& dinoZone = dino.AddComponent<eng::BoxCollider2D>(eng::Vec2{2.6f, 2.8f});
  dinoZone.isTrigger = true;
  auto& starting = StartingDinosaur(engine, dino);
  auto& ending = art::EmojiSprite(engine, "DinosaurEnd", "🦖", {0, 0.1f, 0}, 2.8f, 10, &dino);
  art::EmojiSprite(engine, "Dizzy", "💫", {-0.3f, 1.3f, 0}, 0.7f, 12, &ending.object());
  ending.object().SetActive(false);
  // A child of the dinosaur rather than of either pose, so it can be shown whichever pose is
  // active.
  auto& surprised = art::EmojiSprite(engine, "ExclamDinosaur", "❗", {-0.2f, 1.7f, 0}, 0.8f, 12, &dino);
  surprised.object().SetActive(false);

  auto& mark = art::DraggableEmoji(engine, "ExclamMark", {.glyph = "❗", .pos = kMarkStart, .size = 0.9f, .radius = 0.5f});
  auto& hand = art::DraggableEmoji(engine, "Hand",
                                   {.glyph = "🫳", .pos = kHandStart, .size = 1.1f, .radius = 0.6f, .returns = false});
  auto& ball = art::EmojiSprite(engine, "Ball", "🏀", {0.05f, -0.55f, 0}, 0.7f, 19, &hand.object());
  ball.object().SetActive(false);
  auto& dribble = Dribble(hand.object());
  auto& handPos = engine.CreateObject("HandPos");
  handPos.transform().SetPosition(kHandPos);

  auto& script = hud.Script<Level17_DinosaurBall>();
  script.drags = {&mark, &hand};
  script.startDinosaur = &starting;
  script.endDinosaur = &ending.object();
  script.exclamDinosaur = &surprised.object();
  script.exclamMark = &mark.object();
  script.basketball = &ball.object();
  script.hand = &hand.object();
  script.handPos = &handPos;
  script.handAnimator = &dribble;

  OnDropOnto(mark, dinoZone, sounds, &Level17_DinosaurBallSounds::PlayTapR);
  OnDropOnto(mark, dinoZone, script, &Level17_DinosaurBall::ExclamDinosaurSet);
  // Nothing in this builder holds the hand back until the mark has been used, so CheckHand can run
  // before ExclamDinosaurSet.
  OnDropOnto(hand, dinoZone, sounds, &Level17_DinosaurBallSounds::PlayDrag);
  OnDropOnto(hand, dinoZone, script, &Level17_DinosaurBall::CheckHand);
}

}  // namespace

// Plays the mark first and the hand second, finding the objects by the names given in Build.
SceneEntry Level17_DinosaurBallEntry() {
  return {.build = Build,
          .solve = {SolveStep::DragTo("ExclamMark", "Dinosaur"), SolveStep::WaitSeconds(0.4f),
                    SolveStep::DragTo("Hand", "Dinosaur"), SolveStep::WaitSeconds(0.6f)}};
}

}  // namespace scenes
