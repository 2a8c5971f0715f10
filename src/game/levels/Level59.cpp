#include "game/levels/Level59.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace {
constexpr float kResize = 0.5f;
constexpr float kToPlate = 0.5f;
constexpr float kServedToTick = 0.1f;
constexpr eng::Vec3 kFullSize{1, 1, 0};
constexpr eng::Vec3 kHalfSize{0.5f, 0.5f, 0};

// The button on the pizza's object, with the picture that takes its presses.
void SetServable(eng::Object& pizza, bool on) {
  if (auto* button = pizza.GetComponent<eng::Button>()) button->interactable = on;
  if (auto* picture = pizza.GetComponent<eng::Graphic>()) picture->raycastTarget = on;
}
}  // namespace

void Level59::ShowFace(size_t index) {
  if (auto* face = motabhaiface.get(); face && index < motabhaiSprite.size()) face->sprite = motabhaiSprite[index];
}

void Level59::SizeUp(eng::Object& obj) {
  eng::Tweens::Scale(obj.transform(), kFullSize, kResize);
  ShowFace(1);
}

void Level59::SizeDown(eng::Object& obj) {
  eng::Handle<Level59> self(this);
  eng::Tweens::Scale(obj.transform(), kHalfSize, kResize).OnComplete([self] {
    if (auto* level = self.get()) level->ShowFace(0);
  });
}

void Level59::MovePizza() {
  auto* drag = BigPizza.get();
  if (!drag) return;
  Lock(drag);  // also ends the shrink and the glide home that the release began
  auto& pizza = drag->object();
  eng::Tweens::Scale(pizza.transform(), kFullSize, kResize);
  ShowFace(1);
  if (!pizzaPos) return;
  eng::Handle<eng::Object> served(pizza);
  eng::Tweens::LocalMove(pizza.transform(), pizzaPos->transform().localPosition(), kToPlate)
      .SetEase(eng::Ease::Linear)
      .OnComplete([served] {
        if (auto* p = served.get()) SetServable(*p, true);
      });
}

void Level59::TapBigPizza() {
  // One serving: the button stops taking clicks before the win is reported.
  if (auto* drag = BigPizza.get()) SetServable(drag->object(), false);
  PlayClip(tapPizza);
  FinishAfter(kServedToTick);
}
