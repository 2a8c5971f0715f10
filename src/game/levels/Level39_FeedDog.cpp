/*
 * Sends three rows of food past one after another. OnStart launches the first; EatFish and
 * DrinkWater each hide the current row and launch the next, and EatChicken hides the last and
 * schedules the completion. They record progress in `counter`, from which PauseMovement and
 * ResumeMovement find the moving row.
 */
#include "game/levels/Level39_FeedDog.h"

#include "engine/tween/Tween.h"
#include "game/framework/SoundManager.h"

Level39_FeedDog::Level39_FeedDog() {
  Expose("EatFish", [this] { EatFish(); });
  Expose("DrinkWater", [this] { DrinkWater(); });
  Expose("EatChicken", [this] { EatChicken(); });
  Expose("WrongSelection", [this] { WrongSelection(); });
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
  Expose("PauseMovement", [this] { PauseMovement(); });
  Expose("ResumeMovement", [this] { ResumeMovement(); });
}

void Level39_FeedDog::OnStart() { StartLevel(); }

template <class Fn>
void Level39_FeedDog::ForRow(const std::vector<eng::Handle<eng::Object>>& row, Fn fn) {
  // Both bounds count: with 4 items in set_1, a row of 3 has 3 visited and a row of 5 has 4.
  for (size_t i = 0; i < set_1.size() && i < row.size(); ++i)
    if (auto* item = row[i].get()) fn(*item);
}

void Level39_FeedDog::MoveRow(const std::vector<eng::Handle<eng::Object>>& row, float delay) {
  ForRow(row, [&](eng::Object& item) {
    // Speed-based, so kRowSpeed is a rate and not a duration: an item 10 units from kRowEndX takes
    // 5 s. Equal speeds also keep the items' spacing while they all travel.
    eng::Tweens::MoveX(item.transform(), kRowEndX, kRowSpeed)
        .SetSpeedBased()
        .SetEase(eng::Ease::Linear)
        .SetDelay(delay);
  });
}

void Level39_FeedDog::HideRow(const std::vector<eng::Handle<eng::Object>>& row) {
  ForRow(row, [](eng::Object& item) { item.SetActive(false); });
}

void Level39_FeedDog::Play(const eng::AudioClipRef& clip) {
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(clip, 1);
}

void Level39_FeedDog::StartLevel() { MoveRow(set_1, kFirstRowDelay); }

void Level39_FeedDog::EatFish() {
  HideRow(set_1);
  MoveRow(set_2, 0);
  Play(eatClip);
  counter = 1;
}

void Level39_FeedDog::DrinkWater() {
  HideRow(set_2);
  MoveRow(set_3, 0);
  Play(drinkClip);
  counter = 2;
}

void Level39_FeedDog::EatChicken() {
  HideRow(set_3);
  Invoke("ShowCorrectImage", correctImageDelay);
  Play(eatClip);
  counter = 3;
}

void Level39_FeedDog::WrongSelection() {
  if (slider) slider->canMove = false;
  if (auto* verdict = correctImage.get()) verdict->CorrectState(false);
  // Stops all three rows without asking `counter` which one is moving.
  for (auto* row : {&set_1, &set_2, &set_3})
    ForRow(*row, [](eng::Object& item) { eng::Tweens::Kill(item.transform()); });
  Play(dogClip);
  LevelFailed();
}

void Level39_FeedDog::ShowCorrectImage() {
  if (slider) slider->canMove = false;
  if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
  LevelComplete();
}

// `counter` is the number of rows already passed, so 0 picks set_1 and 2 picks set_3. After the
// chicken it is 3, and the null makes pausing and resuming do nothing.
const std::vector<eng::Handle<eng::Object>>* Level39_FeedDog::MovingRow() const {
  switch (counter) {
    case 0: return &set_1;
    case 1: return &set_2;
    case 2: return &set_3;
    default: return nullptr;
  }
}

void Level39_FeedDog::PauseMovement() {
  // Pausing keeps the tweens, so ResumeMovement can carry on from the same place; killing them
  // would mean building new moves.
  if (auto* row = MovingRow()) ForRow(*row, [](eng::Object& item) { eng::Tweens::Pause(item.transform()); });
}

void Level39_FeedDog::ResumeMovement() {
  if (auto* row = MovingRow()) ForRow(*row, [](eng::Object& item) { eng::Tweens::Play(item.transform()); });
}
