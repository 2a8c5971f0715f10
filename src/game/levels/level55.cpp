/*
 * Runs a bomb countdown that the player beats with two cuts in the right order. Each update lowers
 * the clock, and redrawing it also opens and closes the cutting windows, so a cut is judged by the
 * flags the last redraw left. A good first cut moves the clock to the second window, and a good
 * second cut starts the win routine. A timeout and a wrong cut meet in the same failure step,
 * which schedules the scene reload.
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
  UpdateTimerUI();
}

void level55::OnUpdate() {
  if (!timerRunning) return;
  currentTime -= engine().time().deltaTime;
  if (currentTime <= 0) {
    // Clamped so that the final redraw shows 00  00; floor would turn a slightly negative time
    // into -1.
    currentTime = 0;
    BombBlast();
  }
  UpdateTimerUI();
}

void level55::UpdateTimerUI() {
  const int minutes = static_cast<int>(std::floor(currentTime / 60));
  const int s = static_cast<int>(std::floor(std::fmod(currentTime, 60.0f)));
  if (timerText) {
    char shown[16];
    std::snprintf(shown, sizeof shown, "%02d  %02d", minutes, s);
    timerText->text = shown;
  }
  // The redraw runs every update but beeps once per new second; lastSecond starts at -1, so the
  // first draw beeps too.
  if (s != lastSecond) {
    lastSecond = s;
    PlayAt(timeBeep, 0.5f);
  }
  // The windows follow the whole second shown: 21.0 still counts as red, while 20.9 gives s = 20
  // and closes it.
  if (s >= 21 && s <= 31) {
    isred = true;
  } else if (s >= 0 && s <= 20) {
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
  eng::Tweens::LocalMove(card->transform(), pos.transform().localPosition(), 0.5f).SetEase(eng::Ease::OutBack);
}

void level55::OnWireCut(eng::Object& wire) {
  // Held only for this call, so a direct OnWireCollide names no wire and ShowCut picks one itself.
  touchedWire = &wire;
  OnWireCollide();
  touchedWire = nullptr;
}

void level55::OnWireCollide() {
  if (exploded) return;  // a cut after the blast is too late
  auto snip = [this] {
    PlayAt(seasorSnap, 1);
    if (seasor)
      if (auto* animator = seasor->GetComponent<eng::Animator>()) animator->SetEnabled(true);
    Invoke("resetAnimator", 0.5f);
  };
  if (isred && !isredCut) {
    snip();
    ShowCut(touchedWire.get());
    isredCut = true;
    // The next redraw then sees s at 20 or less, which sets isblue and clears isred; at most 20
    // seconds remain for the blue cut.
    currentTime = 20;
  } else if (isblue && isredCut) {
    snip();
    ShowCut(touchedWire.get());
    StartRoutine(Complete());
  } else {
    GameFail();
  }
}

void level55::ShowCut(eng::Object* whole) {
  // The wire the scissors touched, if it is still whole; else the first whole one.
  const bool redWhole = redObjDisable && redObjDisable->activeSelf();
  const bool blueWhole = blueObjDisable && blueObjDisable->activeSelf();
  bool red = redWhole;
  // If the blue wire is touched twice, the second touch finds it no longer whole, so red keeps its
  // value and the red wire is shown cut.
  if (whole && whole == blueObjDisable.get() && blueWhole) red = false;
  if (whole && whole == redObjDisable.get() && redWhole) red = true;
  if (!red && !blueWhole) return;
  Show(red ? redObjDisable : blueObjDisable, false);
  Show(red ? redObjEnable : blueObjEnable, true);
}

void level55::LockScissors() {
  if (!seasor) return;
  if (auto* drag = seasor->GetComponent<BasicDrag4>()) {
    drag->is_dragable = false;
    drag->is_allowed_to_return = false;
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
  LockScissors();
  if (auto* sounds = SoundManager::Instance.get()) sounds->StopLoopingSoundEffect(heartbeat);
  Show(alert, false);
  // Stopped before the wait, or the clock could run out during the 0.3 s and blow up a defused
  // bomb.
  timerRunning = false;
  co_await eng::WaitSeconds{0.3f};
  Show(ansChecker, true);
  LevelComplete();
}

void level55::BombBlast() {
  PlayAt(bombBlast, 1);
  timerRunning = false;
  exploded = true;
  LockScissors();
  // The blast shows at 0, not a live bomb that invites a late cut.
  Show(bomb, false);
  Show(bombObjEnable, true);
  if (bomb)
    if (auto* animator = bomb->GetComponent<eng::Animator>()) animator->SetEnabled(true);
  Invoke("GameFail", 0.7f);
}

void level55::GameFail() {
  exploded = true;
  LockScissors();
  // Drops a GameFail still scheduled, so the failure does not run again. After a timeout the
  // reload comes 0.7 + 2.25 = 2.95 s after zero.
  CancelInvoke("GameFail");
  Show(clue, false);
  Show(bomb, false);
  Show(bombEffect, true);
  timerRunning = false;
  Show(bombObjEnable, true);
  // The blast cuts both wires: their halves, not the whole wires under them.
  Show(redObjDisable, false);
  Show(blueObjDisable, false);
  Show(redObjEnable, true);
  Show(blueObjEnable, true);
  if (!IsInvoking("Replay")) Invoke("Replay", 2.25f);
  PlayAt(bombBlast, 1);
}

void level55::Replay() { engine().LoadScene(engine().activeSceneName()); }
