/*
 * Builds a family tree that is played from top to bottom: join the grandparents, join the parents,
 * then tap the three kids. People, hearts and spots hang under one Family object and are placed in
 * its local space. Build creates all generations at once but leaves the parents, hearts and kids
 * inactive, and passes them to the level script. Drops reach the script through JoinCouple and
 * taps through TapOnKid, so the scene itself keeps no progress.
 */
#include "game/levels/Level41_GrandKids.h"

#include <string>
#include <utility>

#include "engine/physics/CircleCollider2D.h"
#include "scenes/LevelScene.h"

namespace scenes {

namespace {

constexpr eng::Vec3 kFamily{0, 0.1f, 0};  // the family picture; everything below is local to it
constexpr float kPersonSize = 1.1f;
constexpr float kCoupleGap = 0.7f;  // a joined couple stands this far apart, side by side
constexpr eng::Vec3 kMan{-1.4f, -0.35f, 0};
constexpr eng::Vec3 kWoman{1.4f, -0.35f, 0};
// Spots and glyphs are paired by index, and the loops below count on three of them.
constexpr eng::Vec3 kKidSpots[] = {{-1.5f, -1.85f, 0}, {0, -1.85f, 0}, {1.5f, -1.85f, 0}};
constexpr const char* kKidGlyphs[] = {"👦", "👧", "👶"};

BasicDrag& Person(eng::Engine& engine, eng::Object& family, const std::string& name, const char* glyph, eng::Vec3 at,
                  const eng::AudioClipRef& pick) {
  auto& person = art::DraggableEmoji(engine, name, {.glyph = glyph, .pos = {}, .size = kPersonSize, .order = 10,
                                                    .pickSound = {}, .returns = false, .raiseOnPick = true});
  person.transform().SetParent(&family.transform(), false);
  person.transform().SetLocalPosition(at);
  person.SetItemPickSound(pick);
  return person;
}

// Either of a couple dropped onto the other joins them: they stand side by side in the middle
// of their row, the dropped one on the side it came from, and the level hears of it.
void JoinCouple(BasicDrag& a, BasicDrag& b, Level41_GrandKids& script, void (Level41_GrandKids::*joined)()) {
  eng::Handle<Level41_GrandKids> level = &script;
  // Hooks up both directions, so it doesn't matter which of the two is carried. The partner must
  // already have a collider, since it is dereferenced here.
  for (auto [dropped, partner] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    eng::Handle<BasicDrag> d = dropped;
    eng::Handle<BasicDrag> p = partner;
    OnDropOnto(*dropped, *partner->object().GetComponent<eng::Collider2D>(), [level, d, p, joined](eng::Object&) {
      // A drop counts only while both are alive and draggable; a locked person can neither join
      // nor be joined.
      if (!level || !d || !p || !d->is_dragable || !p->is_dragable) return;
      const eng::Vec3 at = p->transform().localPosition();
      // Grandma dropped at x -1.5 on Grandpa at -1.6 gives side 1: she goes to 0.35 and he to
      // -0.35. Equal x also counts as the right side. The height comes from the partner, which
      // puts the dropped one back on the row.
      const float side = d->transform().localPosition().x < at.x ? -1.0f : 1.0f;
      d->transform().SetLocalPosition({side * kCoupleGap / 2, at.y, 0});
      p->transform().SetLocalPosition({-side * kCoupleGap / 2, at.y, 0});
      (level.get()->*joined)();
    });
  }
}

// Where someone is still missing: a faint figure.
void Placeholder(eng::Engine& engine, eng::Object& family, eng::Vec3 at) {
  // Order 2 keeps the figure above the row strips (1) and behind the people (10) who take its
  // place.
  art::EmojiSprite(engine, "Missing", "👤", at, 0.9f, 2, &family).color = {1, 1, 1, 0.3f};
}

eng::Object& Heart(eng::Engine& engine, eng::Object& family, const std::string& name) {
  auto& heart = art::EmojiSprite(engine, name, "❤️", {}, 0.6f, 12, &family);
  heart.object().SetActive(false);
  return heart.object();
}

void Build(eng::Engine& engine) {
  auto hud = BuildHud(engine, {.background = eng::Color::Hex(0xf7ece1)});
  auto pick = hud.Clip("pickup");
  auto& family = engine.CreateObject("Family");
  family.transform().SetPosition(kFamily);
  // The family tree's lines: where each generation stands.
  for (float y : {1.0f, kMan.y, kKidSpots[0].y})
    art::ShapeSprite(engine, "Row", eng::Sprite::MakeRoundedRect({art::Pixels(4.9f), art::Pixels(0.9f)}, 40, {1, 1, 1, 0.55f}),
                     {0, y - 0.1f, 0}, 1, &family);

  for (auto at : kKidSpots) Placeholder(engine, family, at);
  auto& grandpa = Person(engine, family, "Grandpa", "👴", {-1.6f, 1.0f, 0}, pick);
  auto& grandma = Person(engine, family, "Grandma", "👵", {1.6f, 1.0f, 0}, pick);
  auto& man = Person(engine, family, "Man", "👨", kMan, pick);
  auto& woman = Person(engine, family, "Woman", "👩", kWoman, pick);
  // The parents are locked in three ways: no dragging, no collider, not active. All three have to
  // be undone before they can be joined. JoinCouple can still fetch the disabled colliders below.
  for (auto* parent : {&man, &woman}) {
    parent->is_dragable = false;
    parent->object().GetComponent<eng::Collider2D>()->SetEnabled(false);
    parent->object().SetActive(false);
  }
  woman.transform().SetLocalScale({0.2f, 0.2f, 1});  // she grows out of the grandparents' heart
  // Keeps the woman's final place apart from her own transform, which can then start elsewhere.
  auto& womenPos = engine.CreateObject("WomanSpot");
  womenPos.transform().SetParent(&family.transform(), false);
  womenPos.transform().SetLocalPosition(kWoman);

  auto& script = hud.Script<Level41_GrandKids>();
  script.Grands = {&grandpa, &grandma};
  script.Parents = {&man, &woman};
  // Same order as the couples: grandparents first, then parents.
  script.hearts = {&Heart(engine, family, "GrandsHeart"), &Heart(engine, family, "ParentsHeart")};
  script.womenPos = &womenPos;
  script.HeartAppearClip = hud.Clip("shine");
  script.tapClip = hud.Clip("pop");
  eng::Handle<Level41_GrandKids> level = &script;
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    auto& kid = art::EmojiSprite(engine, "Kid" + n, kKidGlyphs[i], {}, 0.95f, 14, &family);
    // Greeted: a tick beside the kid (its first child).
    art::EmojiSprite(engine, "Greeted" + n, "✅", {0.38f, 0.38f, 0}, 0.4f, 15, &kid.object()).object().SetActive(false);
    auto& button = kid.object().AddComponent<eng::CircleCollider2D>(0.5f);
    // The kid can't be tapped until this collider is enabled; making the kid active is not enough.
    button.SetEnabled(false);
    auto& tap = kid.object().AddComponent<BasicDrag>();  // a tap arrives as the release of a locked drag
    tap.is_dragable = false;
    tap.is_allowed_to_return = false;
    tap.mouseUpEvent.AddListener([level, i] {
      if (level) level->TapOnKid(i);
    });
    // Kids wait at the family's centre at a fifth of their size; their standing places are the
    // separate KidSpot objects.
    kid.transform().SetLocalScale({0.2f, 0.2f, 1});
    kid.object().SetActive(false);
    auto& spot = engine.CreateObject("KidSpot" + n);
    spot.transform().SetParent(&family.transform(), false);
    spot.transform().SetLocalPosition(kKidSpots[i]);
    // Both lists grow in the same turn, so the index sent to TapOnKid fits either: Kid1 is 0, Kid3
    // is 2.
    script.kids.push_back(&kid.object());
    script.kidsPos.push_back(&spot);
  }

  JoinCouple(grandpa, grandma, script, &Level41_GrandKids::OnGrandMerged);
  JoinCouple(man, woman, script, &Level41_GrandKids::OnParentsMerged);

  auto& board = art::Panel(*hud.levelUi, "KidsBoard",
                           {.size = {420, 110}, .pos = {0, -560}, .fill = art::kCard, .radius = 30, .takesTouches = false});
  art::EmojiImage(board, "Icon", "👋", 80, {-140, 0});
  auto& done = art::EmojiImage(board, "AllGreeted", "✅", 70, {170, 0});
  done.object().SetActive(false);
  // The starting text has the total written in, so it must change along with the number of kids.
  script.counterText = &art::Label(board, "GreetedCount",
                                   {.text = "0 / 3", .fontSize = 64, .size = {200, 90}, .pos = {20, 0}, .bold = true});
  script.counterDone = &done.object();
}

}  // namespace

// The waits matter: the parents and then the kids start inactive, so the next drag or tap needs
// time for them to appear.
SceneEntry Level41_GrandKidsEntry() {
  return {.build = Build,
          .solve = {SolveStep::DragTo("Grandma", "Grandpa"), SolveStep::WaitSeconds(1.0f),
                    SolveStep::DragTo("Woman", "Man"), SolveStep::WaitSeconds(1.7f), SolveStep::TapOn("Kid1"),
                    SolveStep::TapOn("Kid2"), SolveStep::TapOn("Kid3"), SolveStep::WaitSeconds(0.3f)}};
}

}  // namespace scenes
