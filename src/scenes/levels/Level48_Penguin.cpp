#include "game/levels/Level48_Penguin.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/kit/drag/BasicDrag.h"
#include "game/levels/TriggerScript.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

// The fridge, reference pixels from the middle of the screen: it stands on the floor and
// grows upwards from there. Its picture is drawn at full size and starts shrunk.
constexpr eng::Vec2 kFridgeFloor{150, -380};
constexpr eng::Vec2 kFridgeSize{460, 720};
constexpr eng::Vec2 kHandleReach{190, 440};
constexpr float kStartScale = 0.4f;
constexpr float kMaxScale = Level48_Penguin::kOpenScaleLocked;  // zooming there locks it
constexpr eng::Vec3 kPenguinHome{-1.6f, -2.2f, 0};
constexpr float kPenguinSize = 2.2f;  // world units
// Where the level's move puts him, in his parent's units (reference pixels).
constexpr eng::Vec2 kPenguinInside{108.1f, 11.25f};
constexpr eng::Color kFridgeWhite{0.97f, 0.98f, 1, 1};
constexpr eng::Color kFridgeEdge{0.55f, 0.6f, 0.68f, 1};

// Shows the children of a picture only while the picture itself is drawn.
class DetailsFollowImage : public eng::Component {
 public:
  eng::Handle<eng::Image> image;
  eng::Handle<eng::Object> details;

 protected:
  void OnLateUpdate() override {
    if (image && details && details->activeSelf() != image->enabled()) details->SetActive(image->enabled());
  }
};

void StandOnFloor(eng::Object& o, float scale) {
  auto* rt = o.GetComponent<eng::RectTransform>();
  rt->pivot = {0.5f, 0};
  rt->SetAnchoredPosition(kFridgeFloor);
  o.transform().SetLocalScale({scale, scale, scale});
}

eng::Object& FridgeBody(eng::Object& parent, const std::string& name, eng::Color fill, float scale) {
  auto& body = art::Panel(parent, name, {.size = kFridgeSize, .fill = fill, .radius = 40, .outline = kFridgeEdge,
                                         .outlineWidth = 10});
  StandOnFloor(body, scale);
  return body;
}

// The closed door's look: the freezer line, a snowflake and the handle (a button when asked).
eng::Object& ClosedDoor(eng::Object& body, const std::string& name, eng::Button** handle) {
  auto& details = art::UiNode(body, name, kFridgeSize, {0, 0});
  art::Panel(details, "FreezerLine", {.size = {kFridgeSize.x - 20, 10}, .pos = {0, 130}, .fill = kFridgeEdge, .radius = 0,
                                      .takesTouches = false});
  art::EmojiImage(details, "Snow", "❄️", 120, {0, 240});
  if (handle) {
    // The handle takes a tap well around it (the right part of the door and past it), since
    // unzoomed the fridge is small; its picture is the handle alone.
    *handle = &art::MakeButton(details, "FridgeBtn", kHandleReach, {150, -60}, art::kBlue);
    if (auto* reach = (*handle)->object().GetComponent<eng::Image>()) reach->color.a = 0, reach->touchOutset = {.right = 140};
    art::Panel((*handle)->object(), "Handle", {.size = {70, 260}, .pos = {10, 0}, .fill = art::kBlue, .radius = 30,
                                               .takesTouches = false});
  } else {
    art::Panel(details, "Handle", {.size = {70, 260}, .pos = {160, -60}, .fill = art::kBlue, .radius = 30,
                                   .takesTouches = false});
  }
  return details;
}

void Build(eng::Engine& engine) {
  auto hud =
      BuildHud(engine, {.background = eng::Color::Hex(0xdff3f7), .verdictSize = 220, .verdictOffset = {-300, 350}});
  // The kitchen sorts with the world, so the penguin is drawn in front of the fridge.
  auto& kitchen = art::MakeCanvas(engine, "Kitchen", art::kLevelLayer).object();
  art::Panel(kitchen, "Floor", {.size = {1200, 700}, .pos = {0, kFridgeFloor.y - 350}, .fill = {0.8f, 0.85f, 0.9f, 1},
                                .radius = 0, .takesTouches = false});
  // The size the fridge must reach.
  auto& mark = art::Panel(kitchen, "FridgeMaxMark", {.size = kFridgeSize, .fill = {0.3f, 0.4f, 0.5f, 0.35f}, .radius = 40,
                                                     .outline = {1, 1, 1, 1}, .outlineWidth = 6, .takesTouches = false});
  StandOnFloor(mark, kMaxScale);
  mark.GetComponent<eng::Image>()->sprite = eng::Sprite::MakeRoundedRect(kFridgeSize, 40, eng::Color::Clear(),
                                                                         eng::Color::White(), 8, "fridge outline");

  // What the door shut on the penguin looks like (under the others until then).
  auto& shut = FridgeBody(kitchen, "FridgeShut", kFridgeWhite, kStartScale);
  auto& shutDetails = ClosedDoor(shut, "FridgeShutDoor", nullptr);
  auto& follow = shut.AddComponent<DetailsFollowImage>();
  follow.image = shut.GetComponent<eng::Image>();
  follow.details = &shutDetails;

  // The fridge the player zooms and opens.
  auto& fridge = FridgeBody(kitchen, "Fridge", kFridgeWhite, kStartScale);
  eng::Button* handle = nullptr;
  ClosedDoor(fridge, "FridgeDoor", &handle);
  handle->interactable = false;
  fridge.GetComponent<eng::Image>()->touchOutset = {.left = 45};  // a finger's width left of the handle's reach, unzoomed
  // A tap on the door away from the handle knocks, and the handle wiggles: that is what
  // opens it. (The fridge itself keeps still: its scale is the zoom's.)
  auto& knock = fridge.AddComponent<eng::Button>();
  eng::Handle<eng::Object> handleObject = &handle->object();
  knock.onClick.AddListener([handleObject, clip = hud.Clip("knock")] {
    if (handleObject) Shrug(*handleObject, clip);
  });
  // The penguin dropped on the shut fridge bumps into its door.
  auto& shutZone = fridge.AddComponent<eng::BoxCollider2D>(kFridgeSize);
  shutZone.offset = {0, kFridgeSize.y / 2};  // the fridge stands on its pivot
  shutZone.isTrigger = true;
  auto& zoom = fridge.AddComponent<PinchAndMouseZoomUI>();
  zoom.maxScale = kMaxScale;
  zoom.minScale = 0.3f;

  // Open: the cold inside with its shelves, the door swung to the left.
  auto& open = FridgeBody(kitchen, "FridgeOpen", {0.78f, 0.9f, 0.98f, 1}, kMaxScale);
  for (float y : {-120.0f, 120.0f})
    art::Panel(open, "Shelf", {.size = {kFridgeSize.x - 40, 12}, .pos = {0, y}, .fill = {1, 1, 1, 0.9f}, .radius = 0,
                               .takesTouches = false});
  art::Panel(open, "OpenDoor", {.size = {90, kFridgeSize.y}, .pos = {-kFridgeSize.x / 2 - 45, 0}, .fill = kFridgeWhite,
                                .radius = 20, .outline = kFridgeEdge, .outlineWidth = 8, .takesTouches = false});
  auto& inside = art::UiNode(open, "FridgeInside", {kFridgeSize.x - 60, kFridgeSize.y - 60}, {0, 0});
  auto& insideZone = inside.AddComponent<eng::BoxCollider2D>(kFridgeSize - eng::Vec2{60, 60});
  insideZone.isTrigger = true;
  auto& trigger = inside.AddComponent<TriggerScript>();
  auto& zoomOpen = open.AddComponent<PinchAndMouseZoomUI>();
  zoomOpen.maxScale = kMaxScale;
  zoomOpen.minScale = 0.3f;
  open.SetActive(false);

  // The penguin, in a space of reference pixels placed so that his end point is the
  // middle of the open fridge.
  eng::Vec3 middle{art::WorldUnits(kFridgeFloor.x), art::WorldUnits(kFridgeFloor.y + kFridgeSize.y / 2 * kMaxScale), 0};
  auto& space = engine.CreateObject("PenguinSpace");
  space.transform().SetPosition(middle - eng::Vec3{art::WorldUnits(kPenguinInside.x), art::WorldUnits(kPenguinInside.y), 0});
  space.transform().SetLocalScale({art::WorldUnits(1), art::WorldUnits(1), 1});
  auto& penguin = engine.CreateObject("Penguin", &space);
  penguin.transform().SetPosition(kPenguinHome);
  // Wider than the fridge opened unzoomed, so that "won't fit" is plain to see; he shrinks
  // a little as he goes into the big one.
  auto& picture = art::EmojiSprite(engine, "PenguinPicture", "🐧", {0, 0, 0}, kPenguinSize, 30, &penguin);
  picture.object().transform().SetLocalScale({art::Pixels(1), art::Pixels(1), 1});
  penguin.AddComponent<eng::CircleCollider2D>(art::Pixels(kPenguinSize * 0.44f));
  auto& drag = penguin.AddComponent<BasicDrag>();
  drag.is_allowed_to_return = true;
  drag.SetItemPickSound(hud.Clip("pickup"));

  auto& script = hud.Script<Level48_Penguin>();
  script.correctImage = hud.correct;
  script.pinchZoom = &zoom;
  script.pinchZoomOpend = &zoomOpen;
  script.fridgeButton = handle;
  script.fridgeImage = shut.GetComponent<eng::Image>();
  script.fridgeOpened = &open;
  script.penguin = &drag;
  script.fridgeOpenClip = hud.Clip("clunk");
  script.fridgeCloseClip = hud.Clip("knock");

  ShrugOnDropOnto(drag, shutZone, hud.Clip("knock"));
  trigger.SetRefObj(penguin);
  trigger.SetLevel(script);
  trigger.triggerEventWiring().AddListener(script, &Level48_Penguin::CloseFridgeDoor);
  handle->onClick.AddListener(script, &Level48_Penguin::OpenFridgeDoor);
  script.EnableFridgeButton();  // the door opens from the start, zoomed or not
}

}  // namespace

SceneEntry Level48_PenguinEntry() {
  return {.build = Build,
          .solve = {SolveStep::WheelOn("Fridge", 10), SolveStep::WaitSeconds(0.2f), SolveStep::TapOn("FridgeBtn"),
                    SolveStep::WaitSeconds(0.3f), SolveStep::DragTo("Penguin", "FridgeInside"),
                    SolveStep::WaitSeconds(3.2f)}};
}

}  // namespace scenes
