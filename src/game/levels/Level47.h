#pragma once
// Find the crazy dogs: none of them is crazy until the word "crazy" is dragged onto it; then
// a tap on that dog shows it crazy, and the third crazy dog ends the level.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "game/kit/drag/DragComponent.h"
#include "game/levels/StagedLevel.h"

class Level47 : public StagedLevel {
 public:
  Level47();

  std::vector<eng::Handle<eng::Image>> normalDog;
  std::vector<eng::Handle<eng::Object>> crazyDog;
  eng::Handle<DragComponent> crazyWord;
  eng::Handle<eng::Image> dogImg;  // the dog the word touched last (written by Collision47)
  eng::AudioClipRef tapCrazy;
  int dogCount = 0;

  // Draws the picked-up word above the dogs.
  void SetSibling(eng::Object& obj);
  // Dog i was tapped once the word had touched it.
  void ChangeSprite(int index);
  void TapCrazyDog();
};

// Beside each dog: the word's arrival makes this dog tappable.
class Collision47 : public eng::Component {
 public:
  eng::Handle<eng::Object> colliderPos;  // the word
  eng::Handle<Level47> level47;
  eng::SceneEvent onCompleteEvent;

  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
