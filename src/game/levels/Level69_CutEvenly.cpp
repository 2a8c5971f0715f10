/*
 * Runs a two-stage haircut: the girl is first pulled up to her limit, then the scissors cut the
 * strands. OnUpdate watches for both goals, setting isGirlAtPoint and later comparing hairCount
 * with the number of strands to call Win. Scissors that enter before the girl is in place go
 * through ScissorEnter to Lose. isEnded is set before either result, so just one of them happens.
 */
#include "game/levels/Level69_CutEvenly.h"

#include <cmath>

#include "engine/tween/Tween.h"

Level69_CutEvenSounds::Level69_CutEvenSounds() {
  // The scissors are the one sound here with a stop operation, which Win and Lose call so that it
  // does not run on past the end.
  DeclareSound("scissors", scissors, "PlayScissor", "StopScissor");
  DeclareSound("girlWoho", girlWoho, "PlayGirlWoho");
}

void Level69_CutEvenSounds::OnStart() { SoundManager::OnStart(); }
void Level69_CutEvenSounds::PlayScissor() { PlaySoundData(scissors); }
void Level69_CutEvenSounds::PlayGirlWoho() { PlaySoundData(girlWoho); }
void Level69_CutEvenSounds::StopScissor() { StopSoundData(scissors); }

namespace {
constexpr float kReach = 0.1f;  // inclusive
constexpr float kShortHairDrop = 0.2f;
constexpr float kShortHairSettle = 1.0f;

void Lock(DragComponent* drag) {
  if (!drag) return;
  drag->is_dragable = false;
  drag->is_allowed_to_return = false;
  drag->isDragging = false;
}
}  // namespace

Level69_CutEvenly::Level69_CutEvenly() {
  Expose("ScissorEnter", [this] { ScissorEnter(); });
  Expose("ScissorExit", [this] { ScissorExit(); });
  ExposeInt("HairCut", [this](int i) { HairCut(i); });
  ExposeInt("HairParticle", [this](int i) { HairParticle(i); });
}

void Level69_CutEvenly::OnUpdate() {
  if (isEnded) return;
  if (!isGirlAtPoint) {
    // With her limit at y = 3, she is in place at 2.95 (0.05 away) but not at 2.8 (0.2 away).
    if (auto* girl = girlDrag.get();
        girl && std::abs(girl->transform().position().y - girl->limits.maxLimit.y) <= kReach) {
      isGirlAtPoint = true;
      Lock(girl);
    }
    return;
  }
  if (hairCount == static_cast<int>(hairs.size())) {
    isEnded = true;
    Win();
  }
}

void Level69_CutEvenly::ScissorEnter() {
  if (isGirlAtPoint || isEnded) return;
  // A wrong cut is decided once; the scissors stay where they stopped.
  isEnded = true;
  Lose();
  if (auto* o = shortHairBody.get()) o->SetActive(false);
  if (auto* o = angryBody.get()) o->SetActive(true);
}

void Level69_CutEvenly::HairCut(int index) {
  if (index < 0 || index >= static_cast<int>(hairs.size())) return;
  auto* strand = hairs[static_cast<size_t>(index)].get();
  // A strand is cut once, however often the scissors pass it again.
  if (!strand || strand->enabled()) return;
  // Enabled is the mark of a cut strand, so strands must start disabled or they would never be
  // counted.
  strand->SetEnabled(true);
  hairCount += 1;
}

void Level69_CutEvenly::HairParticle(int index) {
  if (index < 0 || index >= static_cast<int>(hairParticles.size())) return;
  auto* bits = hairParticles[static_cast<size_t>(index)].get();
  if (!bits || bits->activeSelf()) return;
  // Detached before they are shown, so the bits do not move along with their former parent.
  bits->transform().SetParent(nullptr, true);
  bits->SetActive(true);
}

void Level69_CutEvenly::StopDrags() {
  Lock(scissorDrag.get());
  Lock(girlDrag.get());
}

void Level69_CutEvenly::Lose() {
  StopDrags();
  if (auto* s = sound.get()) s->StopScissor();
  CallWrong(0.5f);
  CallRestart(1.5f);
}

void Level69_CutEvenly::Win() {
  if (auto* s = sound.get()) s->StopScissor();
  StopDrags();
  auto* hairLong = longHair.get();
  auto* hairShort = shortHair.get();
  if (hairLong) hairLong->SetActive(false);
  if (!hairShort) return;
  // Long hair at y = 5 puts the short hair at 4.8, from where it settles to its parent's origin in
  // 1 s. Without long hair it starts from its own position, lowered by 0.2.
  const eng::Vec3 from = hairLong ? hairLong->transform().position() : hairShort->transform().position();
  hairShort->transform().SetPosition(from - eng::Vec3{0, kShortHairDrop, 0});
  hairShort->SetActive(true);
  eng::Handle<Level69_CutEvenly> self(this);
  eng::Tweens::LocalMove(hairShort->transform(), {0, 0, 0}, kShortHairSettle).OnComplete([self] {
    if (!self) return;
    if (auto* s = self->sound.get()) s->PlayGirlWoho();
    if (auto* d = self->scissorDrag.get()) d->object().SetActive(false);
    if (auto* o = self->shortHair.get())
      if (auto* animator = o->GetComponent<eng::Animator>()) animator->SetEnabled(true);
    self->CallCorrect(0.75f);
    self->CallLevelComplete();
  });
}
