#pragma once
// Scene pieces of the category-sorting levels: two labelled frames at the bottom and the items to
// sort above them, each an EventDrag with its kind in an ItemTag. Every release asks the
// level to check the frames; every pick plays the sound set's drag sound.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/levels/CategoryLevel.h"
#include "scenes/LevelScene.h"

namespace scenes::category_scene {

struct Item {
  std::string name;
  std::string glyph;
  std::string kind;
};

// The frames sit between the items and the HUD's Hint and Skip bar, clear of both.
inline constexpr eng::Vec2 kFrameSize{2.5f, 2.4f};  // world units
inline constexpr eng::Vec3 kFrame1{-1.4f, -1.95f, 0};
inline constexpr eng::Vec3 kFrame2{1.4f, -1.95f, 0};
inline constexpr float kItemSize = 1.05f;
// Where an item's centre may be dragged: below the question card, above the Hint bar and a
// half item inside the screen's sides.
inline constexpr eng::Vec2 kPlayAreaMin{-2.45f, -3.2f};
inline constexpr eng::Vec2 kPlayAreaMax{2.45f, 2.45f};

// Three resting places per frame, well inside it.
eng::Vec3 PlaceInFrame(int frame, int slot);

eng::Collider2D& Frame(eng::Engine& engine, const std::string& name, eng::Vec3 at, const std::string& glyph);
EventDrag& ItemObject(eng::Engine& engine, const Item& item, eng::Vec3 at);

// The question and hint are the level's own, in the level list (levels/LevelList.txt).
struct Riddle {
  std::vector<Item> items;  // six: they sit in two rows of three above the frames
};

template <class Level, class Sounds>
Level& BuildCategoryLevel(eng::Engine& engine, const Riddle& riddle) {
  auto hud = BuildHud<Sounds>(engine);
  auto& sounds = hud.Sounds();
  auto& script = hud.template Script<Level>();
  script.frame1Collider = &Frame(engine, "Frame1", kFrame1, "📦");
  script.frame2Collider = &Frame(engine, "Frame2", kFrame2, "📦");
  for (size_t i = 0; i < riddle.items.size(); ++i) {
    const eng::Vec3 at{-1.8f + 1.8f * static_cast<float>(i % 3), 1.9f - 1.45f * static_cast<float>(i / 3), 0};
    auto& drag = ItemObject(engine, riddle.items[i], at);
    drag.OnUpEventWiring().AddListener(script, &CategoryLevel::CheckFrames);
    drag.OnDownEventWiring().AddListener(sounds, &Sounds::PlayDrag);
    script.drags.emplace_back(&drag);
    script.tags.emplace_back(drag.object().template GetComponent<CommonA::ItemTag>());
  }
  return script;
}

// Drags each item of `kind` into frame 1 and every other item into frame 2.
SolveScript SortInto(const std::vector<Item>& items, const std::string& kindForFrame1);

// A category riddle's whole level: the builder, and the solve script that puts the items of
// `kindForFrame1` in the first frame and the rest in the second.
template <class Level, class Sounds>
SceneEntry CategoryLevel(const Riddle& riddle, const std::string& kindForFrame1) {
  return {.build = [riddle](eng::Engine& engine) { BuildCategoryLevel<Level, Sounds>(engine, riddle); },
          .solve = SortInto(riddle.items, kindForFrame1)};
}

}  // namespace scenes::category_scene
