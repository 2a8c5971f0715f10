#pragma once
// Defuse the bomb within 30 s: the red wire must be cut while the clock shows 21 to 31 s,
// the blue one after it. A cut at any other moment, or the clock running out, blows the
// bomb up and the scene reloads by itself. Once it has blown up, cuts do nothing. Which wire
// the scissors touch does not decide anything, but the wire touched is the one shown cut.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "game/framework/BaseLevel.h"
#include "game/kit/drag/BasicDrag4.h"

class level55 : public BaseLevel {
 public:
  level55();

  float totalTime = 30;
  float currentTime = 0;
  eng::Handle<eng::Text> timerText;
  eng::Handle<eng::Object> blueObjDisable, blueObjEnable;
  eng::Handle<eng::Object> redObjDisable, redObjEnable;
  eng::Handle<eng::Object> bombObjEnable;
  eng::Handle<eng::Object> clue;
  eng::Handle<eng::Object> bomb;
  eng::Handle<eng::Object> bombEffect;
  eng::Handle<eng::Object> seasor;
  eng::Handle<eng::Object> alert;
  bool isblue = false;
  bool isred = false;
  bool isblueCut = false;
  bool isredCut = false;
  bool timerRunning = true;
  eng::Handle<eng::Object> ansChecker;
  eng::Handle<eng::Object> CompletePanel;
  eng::AudioClipRef timeBeep, heartbeat, seasorSnap, bombBlast;
  int lastSecond = -1;

  // A clue card's button: the card (the clicked object) moves to the local position of `pos`.
  void TapClue(eng::Object& pos);
  // The scissors touched a wire.
  void OnWireCollide();
  // The scissors touched this wire (its whole picture): the same cut, shown on that wire.
  void OnWireCut(eng::Object& wire);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void UpdateTimerUI();
  void BombBlast();
  void GameFail();
  void Replay();
  void resetAnimator();
  eng::Routine Complete();
  void LockScissors();
  // Shows `whole` cut; with no wire named, the red one first, then the blue one.
  void ShowCut(eng::Object* whole);

  // The bomb has gone off (time out or a wrong cut): nothing cuts any more.
  bool exploded = false;
  eng::Handle<eng::Object> touchedWire;
};
