/*
 * Sets up the rock-paper-scissors level: seven draggable emoji, a card showing the rules, and the
 * hidden broken parts that the level script is given. `Build` makes the pieces first and then
 * links them in ordered pairs, so a drop always has a sender and a receiver. The drop runs
 * `TriggerEnter` on the sender's tag with the receiver's collider, and the tags share one pointer
 * to the script. `Breaks` decides during the build which pairs also get a shrug.
 */
#include "game/levels/Level4_DestroyRockPaper.h"

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

// `rockIndex` tells the two rocks apart, 0 for RockA and 1 for RockB; pieces that are not rocks
// carry 0 as a filler.
struct Piece {
  const char* name;
  const char* glyph;
  const char* tag;
  eng::Vec3 pos;
  int rockIndex;
};
constexpr Piece kPieces[] = {{"RockA", "🪨", "rock", {-1.6f, 1.2f, 0}, 0},
                             {"RockB", "🪨", "rock", {1.6f, -1.9f, 0}, 1},
                             {"PaperA", "📄", "paper", {0.0f, 1.8f, 0}, 0},
                             {"PaperB", "📄", "paper", {-1.6f, -1.9f, 0}, 0},
                             {"ScissorsA", "✂️", "scissor", {1.6f, 1.2f, 0}, 0},
                             {"ScissorsB", "✂️", "scissor", {0.0f, -1.1f, 0}, 0},
                             {"Hammer", "🔨", "hammer", {0.0f, 0.35f, 0}, 0}};

// What is left of a broken piece: the same picture, small, grey and tipped over.
eng::Object& Broken(eng::Engine& engine, const std::string& name, const char* glyph) {
  // Built at the origin and switched off, so a part stays unseen until something activates it.
  auto& part = art::EmojiSprite(engine, name, glyph, {}, 0.7f, 4);
  part.color = {0.55f, 0.55f, 0.58f, 0.7f};
  part.transform().SetLocalEulerAngles({0, 0, 35});
  part.object().SetActive(false);
  return part.object();
}

// The rule card at the bottom: who beats whom, winner first.
void RuleCard(eng::Object& ui) {
  auto& card = art::Panel(ui, "Rules", {.size = {980, 130}, .pos = {0, -610}, .fill = art::kCard, .radius = 30,
                                        .takesTouches = false});
  struct Rule {
    const char* winner;
    const char* loser;
  };
  constexpr Rule kRules[] = {{"✂️", "📄"}, {"🪨", "✂️"}, {"📄", "🪨"}, {"🔨", "🪨"}};
  // The bound has to match the number of rows in `kRules`. The columns run from x = -368 to -368 +
  // 3 * 245 = 367, which centres the four rules on the card.
  for (int i = 0; i < 4; ++i) {
    float x = -368 + 245.0f * static_cast<float>(i);
    art::EmojiImage(card, "Winner" + std::to_string(i), kRules[i].winner, 72, {x - 70, 0});
    art::Label(card, "Beats" + std::to_string(i), {.text = ">", .fontSize = 60, .size = {50, 90}, .pos = {x, 0}, .bold = true});
    art::EmojiImage(card, "Loser" + std::to_string(i), kRules[i].loser, 72, {x + 70, 0});
  }
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud<Level4_RockPaperSounds>(engine);
  auto& sounds = hud.Sounds();
  sounds.metal = hud.Once("metal_clang");
  sounds.rock = hud.Once("rock_crunch");
  sounds.paper = hud.Once("paper_rustle");
  sounds.scissors = hud.Once("scissors_snip");
  RuleCard(*hud.levelUi);

  auto& script = hud.Script<Level4_DestroyRockPaper>();
  for (int i = 0; i < 2; ++i) {
    script.paperParts.push_back(&Broken(engine, "TornPaper" + std::to_string(i + 1), "📄"));
    script.scissorParts.push_back(&Broken(engine, "BrokenScissors" + std::to_string(i + 1), "✂️"));
    script.rockParts.push_back(&Broken(engine, "BrokenRock" + std::to_string(i + 1), "🪨"));
  }

  // Pairing needs both ends to exist, so the drags are collected here and linked only after the
  // last piece is made.
  std::vector<BasicDrag*> drags;
  for (const auto& p : kPieces) {
    auto& drag = art::DraggableEmoji(engine, p.name, {.glyph = p.glyph, .pos = p.pos, .size = 1.2f, .raiseOnPick = true});
    auto& tag = drag.object().AddComponent<RockPaperTag>();
    tag.tag = p.tag;
    tag.level = &script;
    tag.rockIndex = p.rockIndex;
    script.allTags.push_back(&tag);
    drags.push_back(&drag);
  }
  // A piece dropped onto another makes the contact: the dropped one is the sender.
  for (auto* sender : drags)
    for (auto* hit : drags) {
      // Seven pieces give 7 * 6 = 42 ordered pairs. Both directions are wired, because either
      // piece of a pair may be the one that is dropped.
      if (sender == hit) continue;
      // The listener keeps handles and tests them when the drop comes, so a drop after either end
      // is gone does nothing.
      eng::Handle<RockPaperTag> from = sender->object().GetComponent<RockPaperTag>();
      auto* zone = hit->object().GetComponent<eng::Collider2D>();
      OnDropOnto(*sender, *zone, [from, zone = eng::Handle<eng::Collider2D>(zone)](eng::Object&) {
        if (from && zone) from->TriggerEnter(*zone);
      });
      // A pair that breaks nothing (the hammer on paper or scissors, two of a kind) knocks
      // and bounces off.
      const auto* a = sender->object().GetComponent<RockPaperTag>();
      const auto* b = hit->object().GetComponent<RockPaperTag>();
      if (!Level4_DestroyRockPaper::Breaks(a->tag, b->tag))
        ShrugOnDropOnto(*sender, *zone, a->tag == "hammer" ? sounds.metal.clip : hud.Clip("knock"));
    }
}

}  // namespace

SceneEntry Level4_DestroyRockPaperEntry() {
  // Order matters here: the scissors cut both papers before a rock breaks them, and RockA breaks
  // both scissors before the hammer gets to it.
  return {.build = Build,
          .solve = {SolveStep::DragTo("ScissorsA", "PaperA"), SolveStep::WaitSeconds(1.0f),
                    SolveStep::DragTo("ScissorsA", "PaperB"), SolveStep::WaitSeconds(1.0f),
                    SolveStep::DragTo("RockA", "ScissorsA"), SolveStep::WaitSeconds(1.0f),
                    SolveStep::DragTo("RockA", "ScissorsB"), SolveStep::WaitSeconds(1.0f),
                    SolveStep::DragTo("Hammer", "RockA"), SolveStep::WaitSeconds(1.0f),
                    SolveStep::DragTo("Hammer", "RockB"), SolveStep::WaitSeconds(0.5f)}};
}

}  // namespace scenes
