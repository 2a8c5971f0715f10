/*
 * Tracks a search in which the active state of each tick object is the record of what was found.
 * CheckTick turns on the tick of the item it is given, refreshes the counter and, once no tick is
 * left inactive, swaps the girl, locks the drags and completes the level. MoveCatInBox works apart
 * from that count: it makes one cat jump and then enables its collider.
 */
#include "game/levels/Level12_FindCats.h"

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

Level12_FindCatsSounds::Level12_FindCatsSounds() {
  DeclareSound("meow", meow, "PlayMeow");
  DeclareSound("drag", drag, "PlayDrag");
}

void Level12_FindCatsSounds::OnStart() { SoundManager::OnStart(); }
void Level12_FindCatsSounds::PlayMeow() { PlaySoundData(meow); }
void Level12_FindCatsSounds::PlayDrag() { PlaySoundData(drag); }

Level12_FindCats::Level12_FindCats() {
  Expose("MoveCatInBox", [this] { MoveCatInBox(); });
  Expose("StopAllDrags", [this] { StopAllDrags(); });
}

void Level12_FindCats::MoveCatInBox() {
  // The box may be dropped under the cat again; it is already in.
  if (catJumped) return;
  auto* cat = catInBox.get();
  if (!cat) return;
  catJumped = true;
  // The callback captures its own copy of the handle and looks it up again on landing, so it needs
  // neither this level nor a raw pointer.
  eng::Handle<eng::Collider2D> touch = catInBoxTouch;
  eng::Tweens::Jump(cat->transform(), catBoxPosition, 0.5f, 1, 0.5f).OnComplete([touch] {
    if (auto* c = touch.get()) c->SetEnabled(true);
  });
  if (auto* s = sound.get()) s->PlayDrag();
}

void Level12_FindCats::CheckTick(eng::Object& obj) {
  if (isEnd) return;
  for (auto& entry : itemTicks) {
    if (entry.item.get() != &obj) continue;
    auto* tick = entry.tick.get();
    // An item already ticked gets no second pulse or meow, so tapping it again cannot raise the
    // count.
    if (tick && !tick->activeSelf()) {
      tick->SetActive(true);
      auto& t = obj.transform();
      eng::Tweens::Scale(t, t.localScale() * 1.2f, 0.2f).SetEase(eng::Ease::InOutSine).SetLoops(2);
      if (auto* s = sound.get()) s->PlayMeow();
    }
    break;
  }
  ShowCount();
  // An entry without a tick counts as not found and holds back the win.
  for (auto& entry : itemTicks)
    if (!entry.tick || !entry.tick->activeSelf()) return;
  if (auto* o = girlHappy.get()) o->SetActive(true);
  if (auto* o = girl.get()) o->SetActive(false);
  StopAllDrags();
  CallCorrect(0.75f);
  CallLevelComplete();
}

void Level12_FindCats::StopAllDrags() {
  for (auto& d : drags)
    if (auto* drag = d.get()) drag->is_dragable = false;
}

void Level12_FindCats::ShowCount() {
  int found = 0;
  // Counted afresh from the ticks, so the text cannot drift from them: 3 active out of 10 gives "3
  // / 10".
  for (auto& entry : itemTicks)
    if (entry.tick && entry.tick->activeSelf()) ++found;
  if (auto* text = counterText.get())
    text->text = std::to_string(found) + " / " + std::to_string(itemTicks.size());
}
