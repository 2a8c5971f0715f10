/*
 * Runs the escape in two steps, each started by a drop. MoveInDrum sends the kid into the drum
 * and, on landing, caps the drum and makes it draggable, which allows the second drop.
 * MoveDrumOnCart then slides the drum into place, swaps the scene's objects and finishes the
 * level.
 */
#include "game/levels/Level57.h"

#include "engine/tween/Tween.h"

Level57::Level57() = default;

void Level57::SetSibling(eng::Object& obj) { obj.transform().SetSiblingIndex(7); }

void Level57::SetSiblingReturn(eng::Object& obj) { obj.transform().SetSiblingIndex(1); }

void Level57::MoveInDrum() {
  auto* k = kid.get();
  auto* d = drum.get();
  auto* spot = kidDrumPos.get();
  if (!k || !d || !spot) return;
  Lock(k);
  auto& t = k->transform();
  // In the air he is drawn in front of everything (the jump arcs over the cart); landed, he
  // goes into the drum, behind its barrel.
  t.SetAsLastSibling();
  PlayClip(jumInDrum);
  eng::Handle<Level57> self(this);
  eng::Tweens::Jump(t, spot->transform().position(), 2, 1, 0.5f).OnComplete([self] {
    auto* level = self.get();
    if (!level) return;
    if (auto* kidDrag = level->kid.get(); kidDrag && level->drum) {
      auto& landed = kidDrag->transform();
      // As a child of the drum the kid moves and is hidden with it. The parent is set first
      // because the sibling index counts within the new parent.
      landed.SetParent(&level->drum->transform());
      landed.SetSiblingIndex(0);
    }
    Show(level->drumCap, true);
    if (auto* barrel = level->drum.get()) {
      barrel->is_dragable = true;
      barrel->is_allowed_to_return = true;
    }
  });
  // Lasts as long as the jump, so he lands upright.
  eng::Tweens::Rotate(t, {0, 0, 0}, 0.5f);
}

void Level57::MoveDrumOnCart() {
  auto* d = drum.get();
  auto* spot = drumPos.get();
  if (!d || !spot) return;
  Lock(d);
  eng::Handle<Level57> self(this);
  eng::Tweens::Move(d->transform(), spot->transform().position(), 0.5f).OnComplete([self] {
    auto* level = self.get();
    if (!level) return;
    if (auto* barrel = level->drum.get()) barrel->object().SetActive(false);
    for (auto& o : level->disableObj) Show(o, false);
    for (auto& o : level->enableObj) Show(o, true);
    if (auto* tween = level->don.get()) tween->PlayTween();
    level->FinishAfter(1);
  });
}
