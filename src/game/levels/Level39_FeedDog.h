#pragma once
// Feed the dog in order: three rows of food travel towards it, and the dog, moved between
// lanes by a three-position switch, must meet the fish in the first, the water in the
// second and the chicken in the third.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/framework/BaseLevel.h"
#include "game/framework/CorrectImage.h"
#include "game/kit/drag/UIPositionSliderInstant.h"

class Level39_FeedDog : public BaseLevel {
 public:
  Level39_FeedDog();

  static constexpr float kRowEndX = -201;
  static constexpr float kRowSpeed = 2;       // units a second
  // A first-time player reads the question and finds the swipe before the first row
  // comes: it sets off after 2.5 s, from the right edge.
  static constexpr float kFirstRowDelay = 2.5f;

  eng::Handle<UIPositionSliderInstant> slider;  // moves the dog between the lanes
  std::vector<eng::Handle<eng::Object>> set_1;  // the row to meet with the fish
  std::vector<eng::Handle<eng::Object>> set_2;  // ... with the water
  std::vector<eng::Handle<eng::Object>> set_3;  // ... with the chicken
  eng::Handle<CorrectImage> correctImage;
  eng::AudioClipRef eatClip;
  eng::AudioClipRef drinkClip;
  eng::AudioClipRef dogClip;
  int counter = 0;

  void StartLevel() override;
  void EatFish();
  void DrinkWater();
  void EatChicken();
  void WrongSelection();
  void ShowCorrectImage();
  void PauseMovement();
  void ResumeMovement();

 protected:
  void OnStart() override;

 private:
  // Rows 2 and 3 are walked over the length of row 1.
  template <class Fn>
  void ForRow(const std::vector<eng::Handle<eng::Object>>& row, Fn fn);
  void MoveRow(const std::vector<eng::Handle<eng::Object>>& row, float delay);
  void HideRow(const std::vector<eng::Handle<eng::Object>>& row);
  const std::vector<eng::Handle<eng::Object>>* MovingRow() const;
  void Play(const eng::AudioClipRef& clip);
};
