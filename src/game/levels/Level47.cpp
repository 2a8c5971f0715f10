#include "game/levels/Level47.h"

#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"

Level47::Level47() {
  Expose("TapCrazyDog", [this] { TapCrazyDog(); });
  ExposeInt("ChangeSprite", [this](int i) { ChangeSprite(i); });
}

void Level47::SetSibling(eng::Object& obj) { obj.transform().SetSiblingIndex(10); }

void Level47::ChangeSprite(int index) {
  if (index < 0 || index >= static_cast<int>(normalDog.size()) || index >= static_cast<int>(crazyDog.size())) return;
  // A dog counts once: tapping the same crazy dog again finds no new one.
  if (auto* crazy = crazyDog[index].get(); crazy && crazy->activeSelf()) return;
  if (auto* image = normalDog[index].get()) image->color = {1, 1, 1, 0.01f};
  Show(crazyDog[index], true);
  dogCount += 1;
  TapCrazyDog();
  PlayClip(tapCrazy);
}

void Level47::TapCrazyDog() {
  if (dogCount <= 2) return;
  Lock(crazyWord.get());
  // The puzzle freezes: a fourth dog the word has touched no longer answers a tap.
  for (auto& dog : normalDog)
    if (auto* image = dog.get())
      if (auto* button = image->object().GetComponent<eng::Button>()) button->interactable = false;
  Show(ansChecker, true);
  LevelComplete();
  PlayClip(tapCrazy);
}

void Collision47::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!colliderPos || &other.object() != colliderPos.get()) return;
  if (auto* level = level47.get()) level->dogImg = object().GetComponent<eng::Image>();
  if (auto* own = object().GetComponent<eng::Collider2D>()) own->SetEnabled(false);
  onCompleteEvent.Raise();
  if (auto* button = object().GetComponent<eng::Button>()) button->interactable = true;
}
