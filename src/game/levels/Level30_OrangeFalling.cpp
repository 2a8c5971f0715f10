/*
 * Counts down the oranges still to catch, driven by the fall manager's collect signal. OnStart
 * fills the count and subscribes; Collect lowers it for an orange, raises it for another item and
 * refreshes the text. At zero it stops the falling, reports the win and schedules the clearing of
 * what is left.
 */
#include "game/levels/Level30_OrangeFalling.h"

#include <algorithm>
#include <string>

Level30_OrangeFallSounds::Level30_OrangeFallSounds() {
  DeclareSound("answerPop", answerPop, "PlayAnswerPop");
}

void Level30_OrangeFallSounds::OnStart() { SoundManager::OnStart(); }
void Level30_OrangeFallSounds::PlayAnswerPop() { PlaySoundData(answerPop); }

Level30_OrangeFalling::Level30_OrangeFalling() {
  Expose("ExplodeRemaining", [this] { ExplodeRemaining(); });
}

void Level30_OrangeFalling::OnStart() {
  collect = maxCollect;
  ApplyText(collect);
  if (auto* fall = fallManager.get()) {
    // The callback holds a handle instead of `this`, so a signal that outlives the level finds
    // null and does nothing.
    eng::Handle<Level30_OrangeFalling> self = this;
    subscription = fall->OnCollectAction.Connect([self](CommonA::ItemFalling& item) {
      if (auto* level = self.get()) level->Collect(item);
    });
  }
}

void Level30_OrangeFalling::Collect(CommonA::ItemFalling& item) {
  if (item.tag != "orange") {
    item.object().SetActive(false);
    // A wrong catch adds one to the task, capped at the start value: with maxCollect 5, 3 becomes
    // 4 but 5 stays 5.
    collect = std::clamp(collect + 1, 0, maxCollect);
    ApplyText(collect);
    return;
  }
  collect = std::clamp(collect - 1, 0, maxCollect);
  ApplyText(collect);
  if (auto* pool = explosionPool.get()) pool->GetObject(item.transform().position());
  if (auto* s = sound.get()) s->PlayAnswerPop();
  if (collect != 0) return;
  // Disconnected before the report, so a later catch can neither raise the count again nor win
  // twice.
  subscription.Disconnect();
  if (auto* fall = fallManager.get()) fall->SetEnabled(false);
  CallCorrect(0.75f);
  CallLevelComplete();
  Invoke("ExplodeRemaining", 0.1f);
}

void Level30_OrangeFalling::ExplodeRemaining() {
  auto* fall = fallManager.get();
  if (!fall) return;
  // Hiding sends an item back to its pool, which may take it off the live list: walk a copy.
  auto items = fall->GetFallingItems();
  for (auto& item : items) {
    if (!item) continue;
    if (auto* pooled = item->pool.get()) pooled->DeactivateImmediate();
    else item->object().SetActive(false);
  }
}

void Level30_OrangeFalling::ApplyText(int count) {
  if (auto* text = question.get()) text->text = "Catch " + std::to_string(count) + " Falling Oranges!";
}
