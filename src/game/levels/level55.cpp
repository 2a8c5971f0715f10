/*
 * Runs a countdown that decides which wire may be cut. Every running frame OnUpdate lowers
 * currentTime, and UpdateTimerUI turns the displayed second into the isred and isblue flags that
 * OnWireCollide reads. Two correct cuts lead to Complete; a mistimed one goes straight to
 * GameFail, and a clock at zero gets there through BombBlast. timerRunning is the shared stop
 * switch, cleared on each of these endings. Delayed steps are started by the names exposed in the
 * constructor, so the strings must match.
 */
#include "game/levels/level55.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/framework/SoundManager.h"
#include "game/levels/AnswerChoice.h"

namespace {
void PlayAt(const eng::AudioClipRef& clip, float volume) {
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(clip, volume);
}
void Show(const eng::Handle<eng::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

level55::level55() {
  Expose("resetAnimator", [this] { resetAnimator(); });
  Expose("GameFail", [this] { GameFail(); });
  Expose("Replay", [this] { Replay(); });
}

void level55::OnStart() {
  currentTime = totalTime;
  // Drawing the clock here also sets isred for the starting 30 s, so a red cut counts before the
  // first update.
  UpdateTimerUI();
}

void level55::OnUpdate() {
  if (!timerRunning) return;
  currentTime -= engine().time().deltaTime;
  if (currentTime <= 0) {
    // Clamping keeps the display at "00  00" rather than a negative time. BombBlast clears
    // timerRunning, so this branch is not entered again on the next frame.
    currentTime = 0;
    BombBlast();
  }
  UpdateTimerUI();
}

void level55::UpdateTimerUI() {
  const int minutes = static_cast<int>(std::floor(currentTime / 60));
  // Seconds within the minute, rounded down: 90 gives "01  30" and 20.9 gives 20. The wire windows
  // below test this value, which equals the whole time left only while the clock is under a
  // minute.
  const int s = static_cast<int>(std::floor(std::fmod(currentTime, 60.0f)));
  if (timerText) {
    char shown[16];
    std::snprintf(shown, sizeof shown, "%02d  %02d", minutes, s);
    timerText->text = shown;
  }
  // The clock is redrawn every frame but beeps only when the second changes. lastSecond starts at
  // -1, which no clamped time can give, so the first draw beeps too.
  if (s != lastSecond) {
    lastSecond = s;
    PlayAt(timeBeep, 0.5f);
  }
  if (s >= 21 && s <= 31) {
    isred = true;
  } else if (s >= 0 && s <= 20) {
    // isblue stays true once set, while isred is dropped, so a player who reaches 20 without the
    // red cut can no longer make it.
    isblue = true;
    isred = false;
    if (s <= 10) {
      if (auto* sounds = SoundManager::Instance.get()) sounds->PlayLoopingSoundEffect(heartbeat, 1);
      Show(alert, true);
    }
  }
}

void level55::TapClue(eng::Object& pos) {
  auto* card = answer_choice::ClickedObject(engine());
  if (!card) return;
  if (auto* button = card->GetComponent<eng::Button>()) button->interactable = false;
  // The target is a local position, so the card lands on pos only if both are placed in the same
  // parent space. The button was switched off first, so a second click cannot start the move
  // again.
  eng::Tweens::LocalMove(card->transform(), pos.transform().localPosition(), 0.5f).SetEase(eng::Ease::OutBack);
}

// The call does not say which wire was touched; the flags alone decide what the cut means. The red
// cut must come first, because the blue branch requires isredCut.
void level55::OnWireCollide() {
  auto snip = [this] {
    PlayAt(seasorSnap, 1);
    if (seasor)
      if (auto* animator = seasor->GetComponent<eng::Animator>()) animator->SetEnabled(true);
    Invoke("resetAnimator", 0.5f);
  };
  if (isred && !isredCut) {
    snip();
    Show(redObjDisable, false);
    Show(redObjEnable, true);
    isredCut = true;
    // Skips the rest of the red window. A cut at 27.4 sets the clock to 20, and the next update
    // shows 19, which clears isred and sets isblue.
    currentTime = 20;
  } else if (isblue && isredCut) {
    snip();
    Show(blueObjDisable, false);
    Show(blueObjEnable, true);
    StartRoutine(Complete());
  } else {
    GameFail();
  }
}

void level55::resetAnimator() {
  if (!seasor) return;
  if (auto* animator = seasor->GetComponent<eng::Animator>()) {
    animator->Rebind();
    animator->SetEnabled(false);
  }
}

eng::Routine level55::Complete() {
  if (seasor)
    if (auto* drag = seasor->GetComponent<BasicDrag4>()) {
      drag->is_dragable = false;
      drag->is_allowed_to_return = false;
    }
  if (auto* sounds = SoundManager::Instance.get()) sounds->StopLoopingSoundEffect(heartbeat);
  Show(alert, false);
  // Stopped before the wait, so the clock cannot run out and set off the bomb during the last 0.3
  // s.
  timerRunning = false;
  co_await eng::WaitSeconds{0.3f};
  Show(ansChecker, true);
  LevelComplete();
}

void level55::BombBlast() {
  PlayAt(bombBlast, 1);
  timerRunning = false;
  if (bomb)
    if (auto* animator = bomb->GetComponent<eng::Animator>()) animator->SetEnabled(true);
  Invoke("GameFail", 0.7f);
}

void level55::GameFail() {
  Show(clue, false);
  Show(bomb, false);
  Show(bombEffect, true);
  timerRunning = false;
  Show(bombObjEnable, true);
  Show(redObjEnable, true);
  Show(blueObjEnable, true);
  Invoke("Replay", 2.25f);
  PlayAt(bombBlast, 1);
}

void level55::Replay() { engine().LoadScene(engine().activeSceneName()); }
