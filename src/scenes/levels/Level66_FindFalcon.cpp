/*
 * Lays out a picture with three half-hidden falcons for the player to tap. Each falcon is a dark
 * outline with an unfilled coloured image and a button on top; a tap passes the falcon's index to
 * the level script. Creation order matters, because later images are drawn over earlier ones.
 */
#include "game/levels/Level66_FindFalcon.h"

#include <string>

#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr eng::Color kSky{0.72f, 0.86f, 0.98f, 1};
constexpr eng::Color kCamouflage{0.25f, 0.27f, 0.3f, 0.55f};

struct Spot {
  eng::Vec2 pos;
  float size;
};
// Places chosen so that each falcon half hides behind something, yet its outline shows.
constexpr Spot kFalcons[] = {{{-250, 330}, 140}, {{175, -105}, 130}, {{-60, 60}, 130}};

// Object names count from 1 while n counts from 0: n = 0 makes "Outline1" and "Falcon1", the name
// the solve steps tap.
eng::Button& Falcon(eng::Object& parent, int n, Spot spot) {
  // The dark outline a sharp eye can pick out; the coloured bird fills in over it when found.
  auto& shadow = art::EmojiImage(parent, "Outline" + std::to_string(n + 1), "🦅", spot.size, spot.pos);
  shadow.color = kCamouflage;
  auto& node = art::UiNode(parent, "Falcon" + std::to_string(n + 1), {spot.size, spot.size}, spot.pos);
  auto& bird = node.AddComponent<eng::Image>();
  bird.sprite = eng::Sprite::MakeEmoji("🦅", spot.size);
  bird.type = eng::ImageType::Filled;
  bird.fillMethod = eng::FillMethod::Vertical;
  // At zero fill none of the coloured bird shows, leaving just the outline, yet the button on the
  // same node is already there to be tapped.
  bird.SetFillAmount(0);
  return node.AddComponent<eng::Button>();
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine);
  auto& ui = *hud.levelUi;

  art::Panel(ui, "Sky", {.size = {1000, 1240}, .pos = {0, 0}, .fill = kSky, .radius = 40, .takesTouches = false});
  art::EmojiImage(ui, "Sun", "☀️", 150, {330, 470});
  art::EmojiImage(ui, "Mountain", "⛰️", 520, {-90, -20});
  art::EmojiImage(ui, "Meadow", "🌾", 260, {-300, -470});
  art::EmojiImage(ui, "Bird1", "🐦", 90, {120, 420});
  art::EmojiImage(ui, "Bird2", "🕊️", 100, {-330, -250});

  auto& script = hud.Script<Level66_FindFalcon>();
  eng::Handle<Level66_FindFalcon> level = &script;
  // The count of three is repeated in kFalcons, the "0 / 3" label and the solve steps, so they
  // must change together.
  for (int n = 0; n < 3; ++n) {
    auto& falcon = Falcon(ui, n, kFalcons[n]);
    // Captures n by value, since the loop variable is gone by the time of a tap. The handle is
    // tested in case the script no longer exists.
    falcon.onClick.AddListener([level, n] {
      if (level) level->FindFalcon(n);
    });
    // Pushed in loop order, so the n sent to FindFalcon is also this button's index in the list.
    script.falcons.push_back(&falcon);
  }
  // What hides them, drawn over the outlines (they let taps through to the falcons).
  art::EmojiImage(ui, "Cloud", "☁️", 260, {-160, 330});
  art::EmojiImage(ui, "Tree", "🌳", 330, {300, -180});

  auto& board = art::Panel(ui, "FoundBoard",
                           {.size = {420, 110}, .pos = {0, -560}, .fill = art::kCard, .radius = 30, .takesTouches = false});
  art::EmojiImage(board, "Icon", "🦅", 80, {-140, 0});
  auto& count = art::Label(board, "FoundCount",
                           {.text = "0 / 3", .fontSize = 64, .size = {240, 90}, .pos = {50, 0}, .bold = true});

  script.correctImage = hud.correct;
  script.falconClip = hud.Clip("chirp");
  script.counterText = &count;
}

}  // namespace

SceneEntry Level66_FindFalconEntry() {
  return {.build = Build,
          .solve = {SolveStep::TapOn("Falcon1"), SolveStep::TapOn("Falcon2"), SolveStep::TapOn("Falcon3"),
                    SolveStep::WaitSeconds(0.5f)}};
}

}  // namespace scenes
