/*
 * Merges cookies on contact and ends the level after enough merges. The dragged cookie hides the
 * one it touches, grows and raises triggerEvent; MergedCookie counts a merge, refreshes the number
 * and on the fourth stops all dragging. The growth callback reads isLevelCompleted, so it must be
 * set before that callback can free a cookie.
 */
#include "game/levels/Level53_TapCookie.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/framework/SoundManager.h"

namespace {
constexpr int kMergesToWin = 3;  // the merge after the third wins
constexpr float kGrowth = 0.12f;
constexpr float kGrowTime = 0.25f;

void StopDrag(DragComponent& drag) {
  drag.is_dragable = false;
  drag.isDragging = false;
}
}  // namespace

Level53_TapCookie::Level53_TapCookie() {
  Expose("ShowCorrectImage", [this] { ShowCorrectImage(); });
  Expose("MergedCookie", [this] { MergedCookie(); });
}

void Level53_TapCookie::MergedCookie() {
  counter += 1;
  if (auto* sounds = SoundManager::Instance.get()) {
    sounds->PlaySoundEffect(mergeClip, 1);
    sounds->PlaySoundEffect(mergeSizeClip, 1);
  }
  ShowCount();
  // Counts 1 to 3 return here and 4 goes on. The flag turns back later calls, so the win is
  // scheduled once.
  if (counter <= kMergesToWin || isLevelCompleted) return;
  isLevelCompleted = true;
  for (auto& c : cookies)
    if (auto* drag = c.get()) {
      StopDrag(*drag);
      eng::Debug::Log("Cookies Drag False");
    }
  Invoke("ShowCorrectImage", correctImageDelay);
}

void Level53_TapCookie::ShowCorrectImage() {
  if (auto* verdict = correctImage.get()) verdict->CorrectState(true);
  LevelComplete();
}

void Level53_TapCookie::ShowCount() {
  // Each merge removes one cookie: five cookies after two merges show 3. The floor of 0 keeps
  // extra merges from showing a negative number.
  if (auto* text = counterText.get())
    text->text = std::to_string(std::max(0, static_cast<int>(cookies.size()) - counter));
}

void TriggerScriptCookies::OnTriggerEnter2D(eng::Collider2D& other) {
  auto* own = drag.get();
  if (!own || !own->isDragging) return;
  eng::Object& eaten = other.object();
  const bool known = std::any_of(refObj.begin(), refObj.end(), [&](const auto& r) { return r.get() == &eaten; });
  if (!known || !eaten.activeSelf()) return;

  eaten.SetActive(false);
  // Ending the drag also makes further contacts return at the top until the cookie is dragged
  // again.
  StopDrag(*own);
  auto& self = transform();
  const float a = self.localScale().x;
  const float b = eaten.transform().localScale().x;
  if (auto* puff = cloudParticle.get()) {
    puff->transform().SetLocalPosition(self.localPosition());
    puff->Play();
  }
  // Growth starts from the larger cookie, compared by x: scale 1.0 dragged onto 1.24 grows to
  // 1.36, not 1.12.
  const eng::Vec3 s = a > b ? self.localScale() : eaten.transform().localScale();
  eng::Handle<DragComponent> d = own;
  eng::Handle<Level53_TapCookie> level = level53;
  eng::Tweens::Scale(self, eng::Vec3{s.x + kGrowth, s.y + kGrowth, 1}, kGrowTime).OnComplete([d, level] {
    // After the last merge no cookie moves again, however late this growth ends.
    if (d && !(level && level->isLevelCompleted)) d->is_dragable = true;
  });
  triggerEvent.Raise();
}
