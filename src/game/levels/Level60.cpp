/*
 * Turns the scene from day to night once the sun is dragged off. MoveSun removes the sun, shows
 * the moon and cloud, and schedules CompleteLevel by its exposed name; that starts NightFalls,
 * which darkens and swaps the pictures and then finishes the level.
 */
#include "game/levels/Level60.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace {
constexpr int kSunSiblingIndex = 5;
constexpr float kToNight = 0.5f;
constexpr float kBeforeDarkening = 0.1f;
constexpr float kDarkening = 0.5f;
constexpr float kHowlToTick = 1.5f;
}  // namespace

Level60::Level60() { Expose("CompleteLevel", [this] { CompleteLevel(); }); }

void Level60::SetSiblingIndex(eng::Object& obj) { obj.transform().SetSiblingIndex(kSunSiblingIndex); }

void Level60::MoveSun() {
  if (auto* drag = sun.get()) {
    Lock(drag);
    drag->object().SetActive(false);
  }
  Show(moon, true);
  Show(nightCloud, true);
  Invoke("CompleteLevel", kToNight);
}

void Level60::CompleteLevel() { StartRoutine(NightFalls()); }

eng::Routine Level60::NightFalls() {
  co_await eng::WaitSeconds{kBeforeDarkening};
  for (auto& day : dayImg)
    if (auto* image = day ? day->GetComponent<eng::Image>() : nullptr) eng::Tweens::Color(*image, nightColor, kDarkening);
  // As long as the colour tween, so the darkening has run its course before sprites are switched
  // off. Counted from MoveSun, the swap comes after 0.5 + 0.1 + 0.5 = 1.1 s.
  co_await eng::WaitSeconds{kDarkening};
  for (auto& day : dayImg)
    if (day && day->GetComponent<eng::SpriteRenderer>()) day->SetActive(false);
  for (auto& night : nightImg) Show(night, true);
  PlayClip(wereWolf);
  FinishAfter(kHowlToTick);
}
