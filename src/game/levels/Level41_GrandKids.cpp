/*
 * Builds a family in steps, each opened by the one before. Joining the grandparents shows the man
 * and brings the woman out of their heart; the end of her move makes the parents draggable;
 * joining them brings the kids, and tapping every kid completes the level. JoinCouple serves both
 * couples and leaves their midpoint in centerPoint, from which the kids later spread. The
 * is_dragable flags double as the record that a couple is already joined.
 */
#include "game/levels/Level41_GrandKids.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/framework/SoundManager.h"

namespace {
// The hearts' heights in the family picture, given in reference pixels.
constexpr float kGrandHeartY = 272.0f / eng::kPixelsPerUnit;
constexpr float kParentHeartY = 21.58f / eng::kPixelsPerUnit;
constexpr float kNextDelay = 0.3f;
constexpr float kGrowTime = 0.5f;
constexpr float kKidStagger = 0.1f;
// Kid 7 starts at 0.7 s and is full grown at 1.2 s, so up to eight kids are in place before taps
// count.
constexpr float kKidsClickable = 1.2f;
}  // namespace

Level41_GrandKids::Level41_GrandKids() {
  Expose("MoveWomenToPos", [this] { MoveWomenToPos(); });
  Expose("MoveKidsToPos", [this] { MoveKidsToPos(); });
  // The delayed call passes no argument, so the true is bound here.
  Expose("EnableKids", [this] { SetKidsClickable(true); });
}

// An empty pair or a missing member counts as not draggable, so such a couple never joins.
bool Level41_GrandKids::Draggable(const std::vector<eng::Handle<DragComponent>>& pair) {
  for (auto& d : pair)
    if (!d || !d->is_dragable) return false;
  return !pair.empty();
}

void Level41_GrandKids::SetDraggable(const std::vector<eng::Handle<DragComponent>>& pair, bool on) {
  for (auto& d : pair)
    if (auto* drag = d.get()) {
      drag->is_dragable = on;
      // Off whether locking or unlocking: a dropped person stays where they were let go.
      drag->is_allowed_to_return = false;
    }
}

// Averages the members present: x of -2 and 4 gives 1. With none present the sum is returned as
// zero, which avoids a division by zero.
eng::Vec3 Level41_GrandKids::Midpoint(const std::vector<eng::Handle<DragComponent>>& pair) const {
  eng::Vec3 sum{};
  int n = 0;
  for (auto& d : pair)
    if (d) {
      sum = sum + d->transform().localPosition();
      ++n;
    }
  return n ? sum * (1.0f / static_cast<float>(n)) : sum;
}

void Level41_GrandKids::PlayClip(const eng::AudioClipRef& clip) {
  if (auto* sounds = SoundManager::Instance.get()) sounds->PlaySoundEffect(clip, 1);
}

bool Level41_GrandKids::JoinCouple(const std::vector<eng::Handle<DragComponent>>& pair, size_t heartIndex,
                                   float heartY) {
  // Joined once: a second report finds them locked.
  if (!Draggable(pair)) return false;
  centerPoint = Midpoint(pair);
  if (auto* heart = heartIndex < hearts.size() ? hearts[heartIndex].get() : nullptr) {
    heart->transform().SetLocalPosition({centerPoint.x, heartY, 0});
    heart->SetActive(true);
  }
  SetDraggable(pair, false);
  PlayClip(HeartAppearClip);
  return true;
}

void Level41_GrandKids::OnGrandMerged() {
  if (!JoinCouple(Grands, 0, kGrandHeartY)) return;
  if (auto* man = Parents.size() > 0 ? Parents[0].get() : nullptr) man->object().SetActive(true);
  Invoke("MoveWomenToPos", kNextDelay);
}

void Level41_GrandKids::MoveWomenToPos() {
  auto* woman = Parents.size() > 1 ? Parents[1].get() : nullptr;
  auto* heart = hearts.size() > 0 ? hearts[0].get() : nullptr;
  if (!woman) return;
  auto& t = woman->transform();
  // JoinCouple has already placed this heart, so she grows out of it.
  if (heart) t.SetPosition(heart->transform().position());
  woman->object().SetActive(true);
  eng::Tweens::Scale(t, 1.0f, kGrowTime);
  const eng::Vec3 to = womenPos ? womenPos->transform().position() : t.position();
  eng::Handle<Level41_GrandKids> self(this);
  // Dragging is allowed only after the move, which would otherwise fight the player's hand for the
  // woman.
  eng::Tweens::Move(t, to, kGrowTime).OnComplete([self] {
    if (!self) return;
    SetDraggable(self->Parents, true);
    for (auto& p : self->Parents)
      if (p)
        if (auto* c = p->object().GetComponent<eng::Collider2D>()) c->SetEnabled(true);
  });
}

void Level41_GrandKids::OnParentsMerged() {
  if (!JoinCouple(Parents, 1, kParentHeartY)) return;
  Invoke("MoveKidsToPos", kNextDelay);
}

void Level41_GrandKids::MoveKidsToPos() {
  for (size_t i = 0; i < kids.size(); ++i) {
    auto* kid = kids[i].get();
    if (!kid) continue;
    auto& t = kid->transform();
    // The parents' join has overwritten the grandparents' midpoint, so the kids start between the
    // parents.
    t.SetLocalPosition(centerPoint);
    kid->SetActive(true);
    const float delay = static_cast<float>(i) * kKidStagger;
    eng::Tweens::Scale(t, 1.0f, kGrowTime).SetDelay(delay);
    if (i < kidsPos.size() && kidsPos[i])
      eng::Tweens::LocalMove(t, kidsPos[i]->transform().localPosition(), kGrowTime).SetDelay(delay);
  }
  ShowCount();
  Invoke("EnableKids", kKidsClickable);
}

void Level41_GrandKids::SetKidsClickable(bool on) {
  for (auto& k : kids)
    if (k)
      if (auto* c = k->GetComponent<eng::Collider2D>()) c->SetEnabled(on);
}

void Level41_GrandKids::TapOnKid(int n) {
  if (n < 0 || n >= static_cast<int>(kids.size())) return;
  auto* kid = kids[static_cast<size_t>(n)].get();
  auto* button = kid ? kid->GetComponent<eng::Collider2D>() : nullptr;
  // A kid counts once: its button is off after the first tap.
  if (!button || !button->enabled()) return;
  PlayClip(tapClip);
  button->SetEnabled(false);
  if (kid->transform().childCount() > 0) kid->transform().GetChild(0).object().SetActive(true);
  counter += 1;
  ShowCount();
  // The target is the list's size, so kids must hold no empty entries: one could not be tapped,
  // and the count would never get there.
  if (counter == static_cast<int>(kids.size())) {
    if (auto* done = counterDone.get()) done->SetActive(true);
    LevelComplete();
  }
}

void Level41_GrandKids::ShowCount() {
  if (auto* text = counterText.get()) text->text = std::to_string(counter) + " / " + std::to_string(kids.size());
}
