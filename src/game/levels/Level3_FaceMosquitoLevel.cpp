/*
 * Runs the mosquito level, where a tool drives the mosquitoes off only for a moment and lifting
 * the cap wins. A tool's drop enters at HitSpray or HitSward, which lock the tools, send the
 * mosquitoes away and tween the tool to its aim; delayed steps then play the effect, put the tool
 * back and call the mosquitoes home. A tool's run does not lock the cap, so the later steps check
 * isEnd before they send a tool home, free the tools or switch the face back on.
 */
#include "game/levels/Level3_FaceMosquitoLevel.h"

#include "engine/tween/Tween.h"

Level3_FaceMosquitoSounds::Level3_FaceMosquitoSounds() {
  DeclareSound("buzz", buzz, "PlayBuzz", "StopBuzz");
  DeclareSound("slideUp", slideUp, "PlaySlideUp");
  DeclareSound("spray", spray, "PlaySpray");
  DeclareSound("swattHit", swattHit, "PlaySwat");
}

void Level3_FaceMosquitoSounds::OnStart() { SoundManager::OnStart(); }
void Level3_FaceMosquitoSounds::PlayBuzz() { PlaySoundData(buzz); }
void Level3_FaceMosquitoSounds::PlaySlideUp() { PlaySoundData(slideUp); }
void Level3_FaceMosquitoSounds::StopBuzz() { StopSoundData(buzz); }
void Level3_FaceMosquitoSounds::PlaySpray() { PlaySoundData(spray); }
void Level3_FaceMosquitoSounds::PlaySwat() { PlaySoundData(swattHit); }

namespace {
constexpr float kFleeTime = 1.0f;
constexpr float kReturnTime = 0.5f;
constexpr float kToolTime = 0.3f;
constexpr float kPuffGap = 0.5f;
constexpr float kSprayResetAfter = 1.0f;
constexpr float kSwatSoundAfter = 0.3f;
constexpr float kSwatResetAfter = 0.7f;
constexpr float kMosquitoReturnAfter = 0.2f;

// The spray's second child is its mist.
eng::Object* SprayMist(BasicDrag2* spray) {
  if (!spray || spray->transform().childCount() < 2) return nullptr;
  return &spray->transform().GetChild(1).object();
}

void MoveAndTurn(eng::Object& who, const eng::Object& to, float seconds, bool linear) {
  auto move = eng::Tweens::Move(who.transform(), to.transform().position(), seconds);
  auto turn = eng::Tweens::Rotate(who.transform(), to.transform().eulerAngles(), seconds, eng::RotateMode::Fast);
  if (linear) {
    move.SetEase(eng::Ease::Linear);
    turn.SetEase(eng::Ease::Linear);
  }
}
}  // namespace

Level3_FaceMosquitoLevel::Level3_FaceMosquitoLevel() {
  // Delayed steps are started by these strings, so a name here, such as RestSwat, must match its
  // Invoke call letter for letter.
  Expose("ReachTop", [this] { ReachTop(); });
  Expose("HitSpray", [this] { HitSpray(); });
  Expose("HitSward", [this] { HitSward(); });
  Expose("ResetAll", [this] { ResetAll(); });
  Expose("ResetSpray", [this] { ResetSpray(); });
  Expose("RestSwat", [this] { RestSwat(); });
  Expose("ReturnMosquitos", [this] { ReturnMosquitos(); });
  Expose("PlaySwatHit", [this] { PlaySwatHit(); });
  Expose("EnableFace", [this] { EnableFace(); });
}

void Level3_FaceMosquitoLevel::ReachTop() {
  if (sound) {
    sound->PlaySlideUp();
    sound->PlayBuzz();
  }
  if (faceAnimator) {
    // A tool in use may have switched the face off, so it is enabled before the cross-fade.
    faceAnimator->SetEnabled(true);
    faceAnimator->CrossFade("FaceCapRemove", 0.01f);
  }
  if (capDrag) capDrag->is_dragable = false;
  for (auto& d : drags)
    if (d) {
      d->is_dragable = false;
      d->is_allowed_to_return = false;
      d->isDragging = false;
    }
  CallCorrect(0.75f);
  CallLevelComplete();
}

// Shared start of both tools. The face stands still until EnableFace, and locking every entry of
// drags keeps the second tool from starting while the first is running.
void Level3_FaceMosquitoLevel::StartToolUse() {
  if (faceAnimator) faceAnimator->SetEnabled(false);
  for (auto& d : drags)
    if (d) {
      d->is_dragable = false;
      d->is_allowed_to_return = false;
      d->isDragging = false;
    }
  // The lists are paired by index; a mosquito without a target stays put.
  for (size_t i = 0; i < mosquito.size() && i < mosquitoPos.size(); ++i)
    if (mosquito[i] && mosquitoPos[i]) MoveAndTurn(*mosquito[i], *mosquitoPos[i], kFleeTime, false);
}

void Level3_FaceMosquitoLevel::ReleaseTools() {
  if (isEnd) return;  // the cap went up meanwhile: the tools stay put
  for (auto& d : drags)
    if (d) {
      d->is_dragable = true;
      d->is_allowed_to_return = true;
    }
  // A swat frees the tools 1.0 s after the drop, so the return starts at 1.2 s, when the 1.0 s
  // flight away is over; an earlier start would set two moves on one mosquito.
  Invoke("ReturnMosquitos", kMosquitoReturnAfter);
}

void Level3_FaceMosquitoLevel::HitSpray() {
  if (isEnd || drags.size() < 2 || dragsPos.empty() || !drags[0] || !dragsPos[0]) return;
  StartToolUse();
  auto& spray = drags[0]->transform();
  auto& aim = dragsPos[0]->transform();
  eng::Tweens::Rotate(spray, aim.eulerAngles(), kToolTime, eng::RotateMode::Fast);
  eng::Tweens::Move(spray, aim.position(), kToolTime).SetEase(eng::Ease::Linear).OnComplete([this] {
    StartRoutine(SprayPuffs());
  });
}

// Puffs come 0.3 s and 0.8 s after the drop, and the reset at 1.8 s. The wait stands before the
// second puff only, so the first is immediate.
eng::Routine Level3_FaceMosquitoLevel::SprayPuffs() {
  for (int puff = 0; puff < 2; ++puff) {
    if (puff > 0) co_await eng::WaitSeconds{kPuffGap};
    if (sound) sound->PlaySpray();
    if (auto* mist = SprayMist(drags.empty() ? nullptr : drags[0].get())) {
      // The mist is still on from the first puff; switching it off first makes the second a new
      // activation.
      mist->SetActive(false);
      mist->SetActive(true);
    }
  }
  Invoke("ResetSpray", kSprayResetAfter);
}

void Level3_FaceMosquitoLevel::ResetSpray() {
  auto* spray = drags.empty() ? nullptr : drags[0].get();
  if (auto* mist = SprayMist(spray)) mist->SetActive(false);
  if (spray && !isEnd) spray->ResetPosition();
  ReleaseTools();
}

void Level3_FaceMosquitoLevel::HitSward() {
  if (isEnd || drags.size() < 2 || dragsPos.size() < 2 || !drags[1] || !dragsPos[1]) return;
  StartToolUse();
  auto& swatter = drags[1]->transform();
  auto& aim = dragsPos[1]->transform();
  eng::Tweens::Rotate(swatter, aim.eulerAngles(), kToolTime, eng::RotateMode::Fast).SetEase(eng::Ease::Linear);
  eng::Tweens::Move(swatter, aim.position(), kToolTime).SetEase(eng::Ease::Linear).OnComplete([this] {
    // The dragged swatter is swapped for the one that swings; RestSwat undoes the swap 0.7 s
    // later, after the hit sound at 0.3 s.
    if (drags.size() > 1 && drags[1]) drags[1]->object().SetActive(false);
    if (dragsPos.size() > 1 && dragsPos[1]) dragsPos[1]->SetActive(true);
    Invoke("PlaySwatHit", kSwatSoundAfter);
    Invoke("RestSwat", kSwatResetAfter);
  });
}

void Level3_FaceMosquitoLevel::PlaySwatHit() {
  if (sound) sound->PlaySwat();
}

void Level3_FaceMosquitoLevel::RestSwat() {
  if (dragsPos.size() > 1 && dragsPos[1]) {
    if (auto* swatting = dragsPos[1]->GetComponent<eng::Animator>()) swatting->Rebind();
    dragsPos[1]->SetActive(false);
  }
  if (drags.size() > 1 && drags[1]) {
    // Shown again even after the win, but sent home only while the level is still running.
    drags[1]->object().SetActive(true);
    if (!isEnd) drags[1]->ResetPosition();
  }
  ReleaseTools();
}

void Level3_FaceMosquitoLevel::ReturnMosquitos() {
  for (size_t i = 0; i < mosquitoReturnPos.size() && i < mosquito.size(); ++i)
    if (mosquito[i] && mosquitoReturnPos[i]) MoveAndTurn(*mosquito[i], *mosquitoReturnPos[i], kReturnTime, false);
  // The wait equals the flight back, so the face resumes once the mosquitoes have arrived.
  Invoke("EnableFace", kReturnTime);
}

void Level3_FaceMosquitoLevel::EnableFace() {
  if (faceAnimator && !isEnd) faceAnimator->SetEnabled(true);
}

void Level3_FaceMosquitoLevel::ResetAll() {
  CallWrong(0.5f);
  CallRestart(1.5f);
}
