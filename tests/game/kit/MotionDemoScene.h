#pragma once
// The second kit demo: a scene built only from kit pieces. A bird circles the sky (an endless
// path mover with mirrored turn markers) past a shuttling cloud; oranges and apples rain
// down (pooled falling items) and three caught oranges fill the basket counter; a boat sails
// inside its pond and never leaves it (a bounded viewport drag); the map grows by pinch or
// wheel until it locks (the zoom).
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Graphic.h"
#include "game/kit/drag/BoundingDragPositionViewport.h"
#include "game/kit/drag/PinchAndMouseZoomUI.h"
#include "game/kit/pool/ItemFallManager.h"
#include "game/kit/pool/ObjectPooler.h"
#include "game/kit/tween/InfinitePathMover.h"
#include "game/kit/tween/TweenPathMoveDefault.h"
#include "scenes/GameArt.h"

namespace motion_demo {

namespace art = scenes::art;

inline constexpr int kOrangesWanted = 3;
inline constexpr eng::Vec3 kPondAt{-1.15f, -2.75f, 0};
inline constexpr eng::Vec2 kPondSize{3.1f, 2.0f};
inline constexpr eng::Vec2 kWaterSize{kPondSize.x - 1.0f, kPondSize.y - 1.0f};
inline constexpr eng::Vec3 kBoatHome{-1.6f, -2.6f, 0};
inline constexpr float kMapMaxScale = 1.6f;

// What a level script would do with the kit's reports.
class MotionDemoScript : public eng::Component {
 public:
  eng::Handle<eng::Text> basketLabel;
  eng::Handle<eng::Object> mapTick;
  int oranges = 0;
  int apples = 0;

  void Caught(CommonA::ItemFalling& item) {
    if (item.tag == "orange") ++oranges;
    else ++apples;
    if (basketLabel)
      basketLabel->text = std::to_string(std::min(oranges, kOrangesWanted)) + " / " + std::to_string(kOrangesWanted) +
                          (oranges >= kOrangesWanted ? "  done" : "");
  }
  void MapZoomed() {
    if (mapTick) mapTick->SetActive(true);
  }
};

inline Patterns::PoolObject& Fruit(eng::Engine& e, const std::string& name, const std::string& glyph,
                                   const std::string& tag) {
  auto& sprite = art::EmojiSprite(e, name, glyph, {}, 0.85f, 4);
  sprite.object().AddComponent<eng::CircleCollider2D>().radius = 0.45f;
  auto& pooled = sprite.object().AddComponent<Patterns::PoolObject>();
  pooled.SetDisableTime(2.6f);
  sprite.object().AddComponent<CommonA::ItemFalling>().tag = tag;
  return pooled;
}

inline void BuildMotionDemo(eng::Engine& e) {
  art::MakeCamera(e, eng::Color::Hex(0xdff1ff));
  auto& canvas = art::MakeCanvas(e, "Canvas").object();
  art::Label(canvas, "Question",
             {.text = "Catch 3 oranges, sail the boat, zoom the map", .fontSize = 54, .size = {1000, 150}, .pos = {0, 800}});
  auto& script = e.CreateObject("MotionDemo").AddComponent<MotionDemoScript>();
  eng::Handle<MotionDemoScript> self(&script);

  // The sky: a bird on an endless circuit; the left waypoint is mirrored, so from there on
  // the bird (drawn facing left) faces right, and the right one turns it back.
  auto& p0 = e.CreateObject("BirdWaypointLeft");
  p0.transform().SetPosition({-2.1f, 3.7f, 0});
  p0.transform().SetLocalScale({-1, 1, 1});
  auto& p1 = e.CreateObject("BirdWaypointRight");
  p1.transform().SetPosition({2.1f, 3.3f, 0});
  auto& bird = art::EmojiSprite(e, "Bird", "🐦", {0.4f, 3.5f, 0}, 0.9f, 3).object();
  auto& flight = e.CreateObject("Flight").AddComponent<InfinitePathMover>();
  flight.objectToMove = &bird;
  flight.points = {&p0, &p1};
  flight.speed = 1.6f;
  auto& cloud = art::EmojiSprite(e, "Cloud", "☁️", {-1.3f, 2.95f, 0}, 1.2f, 1).object();
  auto& drift = cloud.AddComponent<TweenPathMoveDefault>();
  drift.targetPos = {2.4f, 0, 0};
  drift.moveTime = 3;
  drift.stayTime = 0.6f;
  drift.easeType = eng::Ease::InOutSine;

  // The orchard rain: two pools, one spawn line under the clouds.
  auto& rain = e.CreateObject("Rain");
  auto& oranges = e.CreateObject("Oranges").AddComponent<Patterns::ObjectPooler>();
  oranges.SetObjectTemplate([](eng::Engine& en) -> Patterns::PoolObject& { return Fruit(en, "Orange", "🍊", "orange"); });
  auto& apples = e.CreateObject("Apples").AddComponent<Patterns::ObjectPooler>();
  apples.SetObjectTemplate([](eng::Engine& en) -> Patterns::PoolObject& { return Fruit(en, "Apple", "🍎", "apple"); });
  auto& left = e.CreateObject("RainFrom");
  left.transform().SetPosition({-2.1f, 2.3f, 0});
  auto& right = e.CreateObject("RainTo");
  right.transform().SetPosition({2.1f, 2.3f, 0});
  auto& fall = rain.AddComponent<CommonA::ItemFallManager>();
  fall.AddItemPool(oranges);
  fall.AddItemPool(apples);
  fall.SetMaxCount(4);
  fall.SetSpawnTime(0.6f);
  fall.SetSpawnLine(left, right);
  fall.SetSpeed(1.1f);
  fall.OnCollectAction.Connect([self](CommonA::ItemFalling& item) {
    if (auto* s = self.get()) s->Caught(item);
  });
  art::EmojiImage(canvas, "BasketPicture", "🧺", 110, {-400, -810});
  auto& basket = art::Label(canvas, "Basket",
                            {.text = "0 / 3", .fontSize = 64, .size = {340, 110}, .pos = {-170, -810},
                             .align = eng::TextAlign::MiddleLeft});
  script.basketLabel = &basket;

  // The pond and its boat.
  auto& pond = art::ShapeSprite(e, "Pond",
                                eng::Sprite::MakeRoundedRect({art::Pixels(kPondSize.x), art::Pixels(kPondSize.y)}, 60,
                                                             art::kBlue, eng::Color::White(), 10),
                                kPondAt, 0)
                   .object();
  // The boat's centre keeps half a boat away from the shore.
  auto& water = pond.AddComponent<eng::BoxCollider2D>(kWaterSize);
  water.isTrigger = true;
  auto& boat = art::EmojiSprite(e, "Boat", "⛵", kBoatHome, 0.9f, 2).object();
  boat.AddComponent<eng::CircleCollider2D>().radius = 0.45f;
  auto& sail = boat.AddComponent<BoundingDragPositionViewport>();
  sail.isDragable = true;
  sail.startInCollider = true;
  sail.boundingCollider = &water;
  sail.useViewportLimits = true;

  // The map: zoom it up to its limit.
  auto& map = art::Panel(canvas, "Map",
                         {.size = {260, 260}, .pos = {300, -560}, .radius = 30, .outline = art::kCardEdge, .outlineWidth = 6});
  art::EmojiImage(map, "MapPicture", "🗺️", 200, {0, 0});
  auto& zoom = map.AddComponent<PinchAndMouseZoomUI>();
  zoom.maxScale = kMapMaxScale;
  zoom.minScale = 0.8f;
  zoom.onMaxScaleReached.AddListener([self] {
    if (auto* s = self.get()) s->MapZoomed();
  });
  art::Label(canvas, "MapHint",
             {.text = "wheel or pinch", .fontSize = 40, .size = {360, 70}, .pos = {300, -800}, .color = art::kInkSoft});
  auto& tick = art::EmojiImage(canvas, "MapTick", "✅", 90, {300, -250}).object();
  tick.SetActive(false);
  script.mapTick = &tick;
}

}  // namespace motion_demo
