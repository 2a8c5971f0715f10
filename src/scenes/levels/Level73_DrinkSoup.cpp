/*
 * Builds a two-step puzzle: a hammer breaks the vase on a girl's head, then soup is brought to her
 * to drink. Both items are dropped on the same trigger zone. The hammer's drop is handled by a
 * small function here that plays the breaking clip, while the soup's drop goes to the script.
 * Clips swap pictures by switching child objects on and off, and their events fire the sounds, so
 * picture and sound keep the same clock.
 */
#include "game/levels/Level73_DrinkSoup.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/kit/triggers/AnimationEvents.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kGirl{-0.9f, -0.9f, 0};
constexpr eng::Vec3 kSoupStart{1.4f, -2.7f, 0};
constexpr eng::Vec3 kHammerStart{1.6f, 0.9f, 0};
constexpr float kBreakSeconds = 0.6f;

// The girl with the vase on her head; "GirlFree" breaks the vase and shows her after state.
eng::Animator& Girl(eng::Engine& engine, AnimationEvents*& events, eng::Object*& after) {
  // An empty parent whose children carry the pictures. The clips below address those children by
  // name, so the names are part of the animation.
  auto& girl = engine.CreateObject("Girl");
  girl.transform().SetPosition(kGirl);
  art::EmojiSprite(engine, "Body", "👗", {0, -0.9f, 0}, 1.5f, 10, &girl);
  art::EmojiSprite(engine, "GirlBefore", "😣", {0, 0.15f, 0}, 1.1f, 11, &girl);
  art::EmojiSprite(engine, "Vase", "🏺", {0, 0.45f, 0}, 1.5f, 12, &girl);
  auto& freed = art::EmojiSprite(engine, "GirlAfter", "😋", {0, 0.15f, 0}, 1.1f, 11, &girl);
  // Off until GirlFree switches it on. The pointer handed out lets the script tell by its active
  // state whether the vase is gone.
  freed.object().SetActive(false);
  after = &freed.object();
  auto& shards = art::EmojiSprite(engine, "Shards", "💥", {0, 0.6f, 0}, 1.2f, 13, &girl);
  shards.object().SetActive(false);
  eng::AnimationClip waiting("GirlStuck", 1.2f, true);
  // The vase rocks 4 degrees to either side, and equal first and last keys let the loop close
  // without a jump.
  waiting.RotationZKeys("Vase", {{0, -4}, {0.6f, 4}, {1.2f, -4}});
  eng::AnimationClip free("GirlFree", kBreakSeconds, false);
  // The burst shows from the first moment and grows from 0.6 to 1.4 of its size. The vase and both
  // faces change over at 0.1 seconds beneath it, as its order 13 puts it on top.
  free.ActiveKeys("Shards", {{0, true}, {kBreakSeconds, false}});
  free.ActiveKeys("Vase", {{0, true}, {0.1f, false}});
  free.ActiveKeys("GirlBefore", {{0, true}, {0.1f, false}});
  free.ActiveKeys("GirlAfter", {{0, false}, {0.1f, true}});
  free.ScaleKeys("Shards", {{0, {0.6f, 0.6f, 1}}, {kBreakSeconds, {1.4f, 1.4f, 1}}});
  // Index 0 of sceneEvents; Build ties it to the vase sound, so the crash is heard as the clip
  // begins.
  free.AddEvent(0, "SceneEvent", 0);
  auto& animator = girl.AddComponent<eng::Animator>(ClipController({std::move(waiting), std::move(free)}));
  events = &girl.AddComponent<AnimationEvents>();
  events->sceneEvents.resize(1);
  return animator;
}

// The soup: its lid comes off and she drinks, with the sounds at their moments.
eng::Animator& SoupDrinking(eng::Object& soup, AnimationEvents*& events) {
  // Lid and Steam are found by name beneath the soup, where Build creates them.
  eng::AnimationClip drinking("SoupDrink", 2.0f, false);
  drinking.ActiveKeys("Lid", {{0, true}, {0.2f, false}});
  drinking.ActiveKeys("Steam", {{0, true}, {1.8f, false}});
  drinking.AddEvent(0, "SceneEvent", 0);     // lid unscrewed
  drinking.AddEvent(0.3f, "SceneEvent", 1);  // drinking
  drinking.AddEvent(1.9f, "SceneEvent", 2);  // done
  auto& animator = soup.AddComponent<eng::Animator>(ClipController({std::move(drinking)}));
  // Off until wanted; otherwise the soup would be drunk as soon as the scene starts.
  animator.SetEnabled(false);
  events = &soup.AddComponent<AnimationEvents>();
  // One slot for each index used by the clip's events, 0 to 2. Adding an event with a new index
  // means raising this number as well.
  events->sceneEvents.resize(3);
  return animator;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level73_DrinkSoupSounds>(engine, {.background = eng::Color::Hex(0xf5e7d8)});
  auto& sounds = hud.Sounds();
  sounds.screwOpen = hud.Once("screw_open");
  sounds.vaseHit = hud.Once("vase_hit");
  // A loop, unlike the other two sounds, so something has to end it: the event at 1.9 seconds
  // does. Started at 0.3, it plays for 1.6 seconds.
  sounds.drink = hud.Loop("gulp");

  art::ShapeSprite(engine, "Floor", eng::Sprite::MakeRect({art::Pixels(5.8f), art::Pixels(2.6f)}, {0.7f, 0.55f, 0.42f, 1}),
                   {0, -3.3f, 0}, 1);
  art::ShapeSprite(engine, "Table", eng::Sprite::MakeRoundedRect({art::Pixels(2.0f), art::Pixels(0.22f)}, 8, {0.5f, 0.33f, 0.2f, 1}),
                   {1.4f, -3.15f, 0}, 2);
  art::ShapeSprite(engine, "Shelf", eng::Sprite::MakeRoundedRect({art::Pixels(1.6f), art::Pixels(0.16f)}, 6, {0.5f, 0.33f, 0.2f, 1}),
                   {1.6f, 0.45f, 0}, 2);

  AnimationEvents* girlEvents = nullptr;
  eng::Object* girlAfter = nullptr;
  auto& girl = Girl(engine, girlEvents, girlAfter);
  auto& girlZone = girl.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{1.8f, 2.8f});
  // The zone reaches over x -1.8 to 0 and y -2.6 to 0.2, from her dress up to the vase. Hammer and
  // soup both start to the right of it.
  girlZone.offset = {0, -0.3f};
  girlZone.isTrigger = true;

  auto& hammer = art::DraggableEmoji(engine, "Hammer", {.glyph = "🔨", .pos = kHammerStart, .size = 1.0f, .order = 30});
  auto& soup = art::DraggableEmoji(engine, "Soup", {.glyph = "🍲", .pos = kSoupStart, .size = 1.0f, .order = 31});
  art::ShapeSprite(engine, "Lid",
                               eng::Sprite::MakeRoundedRect({art::Pixels(0.8f), art::Pixels(0.14f)}, 6, {0.6f, 0.6f, 0.65f, 1}),
                               {0, 0.3f, 0}, 32, &soup.object());
  art::EmojiSprite(engine, "Steam", "♨️", {0, 0.7f, 0}, 0.5f, 32, &soup.object());
  AnimationEvents* soupEvents = nullptr;
  auto& drinking = SoupDrinking(soup.object(), soupEvents);
  auto& target = engine.CreateObject("SoupTarget");
  // Where the soup is to be held, at (-0.35, -0.9): a little right of her middle, so it does not
  // cover her face.
  target.transform().SetPosition(kGirl + eng::Vec3{0.55f, 0.0f, 0});

  auto& script = hud.Script<Level73_DrinkSoup>();
  script.soup = &soup;
  script.girlAfter = girlAfter;
  script.target = &target;
  script.soupAnimator = &drinking;

  // The hammer frees her: it is used up in the blow.
  OnDropOnto(hammer, girlZone, [girlAnim = eng::Handle<eng::Animator>(&girl), blow = eng::Handle<BasicDrag>(&hammer)](eng::Object&) {
    auto* g = girlAnim.get();
    auto* h = blow.get();
    if (!g || !h) return;
    // Dragging is turned off and the hammer hidden before the clip starts, so a second blow cannot
    // restart it.
    h->is_dragable = false;
    h->object().SetActive(false);
    g->CrossFade("GirlFree", 0.01f);
  });
  girlEvents->sceneEvents[0].AddListener(sounds, &Level73_DrinkSoupSounds::PlayVaseHit);
  OnDropOnto(soup, girlZone, script, &Level73_DrinkSoup::SoupToGirl);
  soupEvents->sceneEvents[0].AddListener(sounds, &Level73_DrinkSoupSounds::PlayScrewOpen);
  soupEvents->sceneEvents[1].AddListener(sounds, &Level73_DrinkSoupSounds::PlayDrinking);
  soupEvents->sceneEvents[2].AddListener(sounds, &Level73_DrinkSoupSounds::StopDrink);
}

}  // namespace

SceneEntry Level73_DrinkSoupEntry() {
  // The first wait of 0.7 seconds outlasts the 0.6 second breaking clip, so the girl is free
  // before the soup arrives.
  return {.build = Build,
          .solve = {SolveStep::DragTo("Hammer", "Girl"), SolveStep::WaitSeconds(0.7f),
                    SolveStep::DragTo("Soup", "Girl"), SolveStep::WaitSeconds(1.8f)}};
}

}  // namespace scenes
