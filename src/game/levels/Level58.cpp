/*
 * Counts the things brought to the uncle's mouth and opens the level step by step from that count.
 * EatObj locks the object in storeObj, shrinks it into the mouth and adds one to index; that count
 * decides when the plate and the table become draggable and when AfterEat is scheduled. AfterEat
 * swaps the scene to its fed state and finishes the level.
 */
#include "game/levels/Level58.h"

#include "engine/tween/Tween.h"

namespace {
constexpr float kBite = 0.3f;
constexpr int kBitesToFull = 5;
constexpr int kPlateAfterBite = 2;  // the old count at the third bite
constexpr int kTableAfterBite = 3;
constexpr float kToRelax = 0.5f;
constexpr float kRelaxToTick = 0.5f;
}  // namespace

Level58::Level58() {
  Expose("AfterEat", [this] { AfterEat(); });
  ExposeInt("EatParti", [this](int i) { EatParti(i); });
}

void Level58::EatObj() {
  auto* item = storeObj.get();
  if (!item) return;
  auto* drag = item->GetComponent<DragComponent>();
  // A thing already in his mouth is locked; touching it again is not another bite.
  if (drag && !drag->is_dragable) return;
  Lock(drag);
  if (auto* at = eatPos.get()) eng::Tweens::LocalMove(item->transform(), at->transform().localPosition(), kBite);
  eng::Tweens::Scale(item->transform(), 0.0f, kBite);
  if (auto* chew = mouth.get()) {
    chew->Rebind();
    chew->SetEnabled(true);
  }
  PlayClip(eating);

  // before is the count without this bite, index the count with it. On the third bite before is 2,
  // so the plate unlocks; on the fifth before is 4, neither equality holds, and index 5 reaches
  // kBitesToFull.
  const int before = index++;
  if (before == kPlateAfterBite) {
    if (auto* p = plate.get()) p->is_dragable = true;
  } else if (before == kTableAfterBite) {
    if (auto* t = table.get()) t->is_dragable = true;
  } else if (index >= kBitesToFull) {
    Invoke("AfterEat", kToRelax);
  }
}

void Level58::EatParti(int i) {
  if (i < 0 || i >= static_cast<int>(eatParti.size())) return;
  if (auto* o = eatParti[static_cast<size_t>(i)].get()) o->SetActive(true);
}

void Level58::AfterEat() {
  if (auto* chew = mouth.get()) chew->object().SetActive(false);
  if (kid.size() > 0 && kid[0]) kid[0]->SetActive(false);
  if (kid.size() > 1 && kid[1]) kid[1]->SetActive(true);
  if (auto* head = chachaHead.get()) head->sprite = head_Sprite;
  if (auto* uncle = chachaG.get()) uncle->Play("Chacha Relax");
  FinishAfter(kRelaxToTick);
}
