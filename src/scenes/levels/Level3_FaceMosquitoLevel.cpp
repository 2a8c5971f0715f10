/*
 * Sets up a level in which three mosquitoes bother a face, and a cap hides the frog that can eat
 * them. The player can drag a spray, a racket or the cap; overlap zones report these to the script
 * as HitSpray, HitSward and ReachTop. The face's animator holds an itching loop and the clip in
 * which the frog eats the mosquitoes, and the end of that clip stops the buzz through an
 * AnimationEvents component. The solve step uses only the cap.
 */
#include "game/levels/Level3_FaceMosquitoLevel.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/kit/drag/BasicDrag2.h"
#include "game/kit/drag/FixedDrag2.h"
#include "game/kit/triggers/AnimationEvents.h"
#include "game/kit/triggers/CollisionDetection.h"
#include "scenes/LevelScene.h"
#include "scenes/levels/ClipController.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kFace{0, -0.4f, 0};
// Measured from kFace, so the cap rests at world y 0.55 and can rise to 1.85.
constexpr float kCapY = 0.95f;     // on his head, from the face's centre
constexpr float kCapLift = 1.3f;   // how far it slides up
constexpr eng::Vec3 kAround[] = {{-1.4f, 0.5f, 0}, {1.35f, 0.15f, 0}, {-1.0f, -1.2f, 0}};  // from the face
constexpr eng::Vec3 kFled[] = {{-2.3f, 2.6f, 0}, {2.3f, 2.4f, 0}, {-2.4f, -2.9f, 0}};      // world
constexpr eng::Vec3 kSprayStart{-1.7f, -3.2f, 0};
constexpr eng::Vec3 kRacketStart{1.7f, -3.2f, 0};
constexpr int kMosquitoes = 3;

// The face: bothered while the mosquitoes buzz around it; "FaceCapRemove" lifts the cap
// off the frog, whose tongue eats them one by one.
eng::Animator& Face(eng::Engine& engine, eng::Object& face, AnimationEvents*& events) {
  art::EmojiSprite(engine, "Bothered", "😖", {0, 0, 0}, 2.4f, 10, &face);
  auto& relieved = art::EmojiSprite(engine, "Relieved", "😌", {0, 0, 0}, 2.4f, 10, &face);
  relieved.object().SetActive(false);
  art::EmojiSprite(engine, "Frog", "🐸", {0, kCapY + 0.15f, 0}, 1.0f, 11, &face);
  auto& tongue = art::ShapeSprite(engine, "Tongue",
                                  eng::Sprite::MakeRoundedRect({art::Pixels(1.2f), art::Pixels(0.1f)}, 4,
                                                               {0.95f, 0.4f, 0.5f, 1}),
                                  {-0.6f, kCapY + 0.05f, 0}, 12, &face);
  // The tongue stays hidden until the clip shows it at 0.2 s. With the frog at draw order 11 and
  // the tongue at 12, both lie behind the cap at 14.
  tongue.object().SetActive(false);
  eng::AnimationClip itch("FaceItch", 0.8f, true);
  itch.RotationZKeys("Bothered", {{0, -5}, {0.4f, 5}, {0.8f, -5}});
  eng::AnimationClip gone("FaceCapRemove", 1.4f, false);
  gone.ActiveKeys("Tongue", {{0, false}, {0.2f, true}, {1.2f, false}});
  gone.RotationZKeys("Tongue", {{0.2f, 0}, {0.5f, -50}, {0.8f, 40}, {1.1f, -10}});
  // The mosquitoes vanish at 0.4, 0.7 and 1.0 s, while the tongue is out. The paths work only
  // because Build makes them children of the face under these same names.
  for (int i = 0; i < kMosquitoes; ++i)
    gone.ActiveKeys("Mosquito" + std::to_string(i), {{0, true}, {0.4f + 0.3f * static_cast<float>(i), false}});
  gone.ActiveKeys("Bothered", {{0, true}, {1.2f, false}});
  gone.ActiveKeys("Relieved", {{0, false}, {1.2f, true}});
  // Holds the bothered face upright, since the itching loop may have left it tilted by up to 5
  // degrees.
  gone.RotationZKeys("Bothered", {{0, 0}, {1.2f, 0}});
  gone.AddEvent(1.3f, "SceneEvent", 0);  // all eaten: the buzz stops
  auto& animator = face.AddComponent<eng::Animator>(ClipController({std::move(itch), std::move(gone)}));
  events = &face.AddComponent<AnimationEvents>();
  // The clip's event passes 0 as its index, so one slot has to exist before Build adds a listener
  // to sceneEvents[0].
  events->sceneEvents.resize(1);
  return animator;
}

FixedDrag2& Cap(eng::Engine& engine) {
  auto& cap = art::EmojiSprite(engine, "Cap", "🧢", kFace + eng::Vec3{0, kCapY, 0}, 1.5f, 14);
  cap.object().AddComponent<eng::BoxCollider2D>(eng::Vec2{1.5f, 0.9f});
  auto& drag = cap.object().AddComponent<FixedDrag2>();
  // The cap moves straight up and down, and its lower limit is its resting place, so it cannot be
  // pulled down over the face.
  drag.onlyY = true;
  drag.limits.minLimit = {0, kFace.y + kCapY, 0};
  drag.limits.maxLimit = {0, kFace.y + kCapY + kCapLift, 0};
  drag.is_allowed_to_return = false;  // it stays where it is pushed
  drag.SetItemPickSound(sounds::Clip(engine, "pickup"));
  return drag;
}

BasicDrag2& Tool(eng::Engine& engine, const char* name, const char* glyph, eng::Vec3 at) {
  auto& tool = art::EmojiSprite(engine, name, glyph, at, 1.1f, 30);
  // The circle's radius is half the picture's size of 1.1. The reach of this circle decides when a
  // tool touches the face zone.
  tool.object().AddComponent<eng::CircleCollider2D>(0.55f);
  auto& drag = tool.object().AddComponent<BasicDrag2>();
  drag.SetItemPickSound(sounds::Clip(engine, "pickup"));
  return drag;
}

// The racket mid-swing, shown while it swats.
eng::Object& SwattingRacket(eng::Engine& engine) {
  auto& swat = engine.CreateObject("Swatting");
  swat.transform().SetPosition(kFace + eng::Vec3{1.3f, 0.9f, 0});  // beside the face zone, not in it
  // The clip's path "Racket" is looked up from the Swatting object, so it means this child and not
  // the draggable tool of the same name.
  art::EmojiSprite(engine, "Racket", "🏸", {0, 0, 0}, 1.2f, 31, &swat);
  eng::AnimationClip swing("Swat", 0.35f, true);
  swing.RotationZKeys("Racket", {{0, 0}, {0.17f, 45}, {0.35f, 0}});
  swat.AddComponent<eng::Animator>(ClipController({std::move(swing)}));
  swat.SetActive(false);
  return swat;
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level3_FaceMosquitoSounds>(engine, {.background = eng::Color::Hex(0xdff0e4)});
  auto& sounds = hud.Sounds();
  sounds.buzz = hud.Loop("buzz", 0.6f);
  sounds.slideUp = hud.Once("slide_up");
  sounds.swattHit = hud.Once("slap");
  sounds.spray = hud.Once("spray", 0.8f);

  auto& face = engine.CreateObject("Face");
  face.transform().SetPosition(kFace);
  // Face fills this pointer in; it is needed at the end of Build, once the sounds can be wired to
  // it.
  AnimationEvents* faceEvents = nullptr;
  auto& faceAnimator = Face(engine, face, faceEvents);
  auto& faceZone = engine.CreateObject("FaceZone");
  faceZone.transform().SetPosition(kFace);
  // A trigger reports overlaps without pushing the tools away from the face.
  faceZone.AddComponent<eng::CircleCollider2D>(0.9f).isTrigger = true;

  auto& script = hud.Script<Level3_FaceMosquitoLevel>();
  script.faceAnimator = &faceAnimator;
  for (int i = 0; i < kMosquitoes; ++i) {
    auto& m = art::EmojiSprite(engine, "Mosquito" + std::to_string(i), "🦟", kFace + kAround[i], 0.6f, 20, &face);
    // Sets the place in world space, because positions given along with a parent are otherwise
    // offsets from it. Mosquito 0 ends up at (-1.4, 0.1).
    m.transform().SetPosition(kFace + kAround[i]);
    auto& fled = engine.CreateObject("MosquitoFled" + std::to_string(i));
    fled.transform().SetPosition(kFled[i]);
    fled.transform().SetLocalEulerAngles({0, 0, i % 2 ? 30.0f : -30.0f});
    auto& home = engine.CreateObject("MosquitoHome" + std::to_string(i));
    home.transform().SetPosition(kFace + kAround[i]);
    // The three lists are filled in step, so one index gives a mosquito, its place away from the
    // face and its place around it.
    script.mosquito.emplace_back(&m.object());
    script.mosquitoPos.emplace_back(&fled);
    script.mosquitoReturnPos.emplace_back(&home);
  }

  auto& cap = Cap(engine);
  auto& top = engine.CreateObject("CapTop");
  // A thin line just above the cap's top edge at full lift: touched only once it is all the way up.
  top.transform().SetPosition(kFace + eng::Vec3{0, kCapY + kCapLift + 0.4f, 0});
  // The strip spans y 2.2 to 2.3. The cap's collider reaches 0.45 above its centre, so it touches
  // the strip once the cap is at 1.75, in the last 0.1 of its travel.
  top.AddComponent<eng::BoxCollider2D>(eng::Vec2{1.0f, 0.1f}).isTrigger = true;

  auto& spray = Tool(engine, "Spray", "🧴", kSprayStart);
  art::ShapeSprite(engine, "Nozzle", eng::Sprite::MakeRect({art::Pixels(0.2f), art::Pixels(0.1f)}, {0.3f, 0.3f, 0.3f, 1}),
                   {0.05f, 0.55f, 0}, 31, &spray.object());
  auto& mist = art::EmojiSprite(engine, "Mist", "💨", {0.6f, 0.75f, 0}, 0.9f, 32, &spray.object());
  mist.object().SetActive(false);
  auto& racket = Tool(engine, "Racket", "🏸", kRacketStart);
  auto& sprayAim = engine.CreateObject("SprayAim");
  // About 1.58 from the face's centre, more than the zone's 0.9 and the tool's 0.55 together, so a
  // spray placed here does not touch the zone.
  sprayAim.transform().SetPosition(kFace + eng::Vec3{-1.5f, -0.5f, 0});
  sprayAim.transform().SetLocalEulerAngles({0, 0, -35});
  auto& swatting = SwattingRacket(engine);

  script.capDrag = &cap;
  script.drags = {&spray, &racket};
  script.dragsPos = {&sprayAim, &swatting};

  OnHeldOver(faceZone, spray.object(), script, &Level3_FaceMosquitoLevel::HitSpray);
  OnHeldOver(faceZone, racket.object(), script, &Level3_FaceMosquitoLevel::HitSward);
  OnHeldOver(top, cap.object(), script, &Level3_FaceMosquitoLevel::ReachTop);
  faceEvents->sceneEvents[0].AddListener(sounds, &Level3_FaceMosquitoSounds::StopBuzz);
}

}  // namespace

SceneEntry Level3_FaceMosquitoLevelEntry() {
  // The target is 0.2 above the cap's upper limit, so the drag takes the cap all the way up and
  // into the strip.
  return {.build = Build,
          .solve = {SolveStep::DragToPoint("Cap", kFace + eng::Vec3{0, kCapY + kCapLift + 0.2f, 0}),
                    SolveStep::WaitSeconds(0.5f)}};
}

}  // namespace scenes
