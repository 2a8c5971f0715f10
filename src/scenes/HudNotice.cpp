/*
 * Shows one reusable line of text and hides it after kSeconds; a new text replaces the old one and
 * restarts the wait.
 */
#include "scenes/HudNotice.h"

#include "scenes/GameArt.h"

namespace scenes {

void HudNotice::Say(const std::string& text) {
  if (line) line->text = text;
  object().SetActive(true);
  // Without this, an earlier text's pending hide would cut the new one short: said at 0 and again
  // at 2 seconds, the notice hides at 4.5.
  CancelInvoke("Hide");
  InvokeRealtime("Hide", kSeconds, [self = eng::Handle<HudNotice>(this)] {
    if (auto* me = self.get()) me->object().SetActive(false);
  });
}

bool HudNotice::saying() const { return object().activeSelf(); }

HudNotice& BuildNotice(eng::Object& canvas) {
  auto& pill = art::Panel(canvas, "Notice",
                          {.size = {940, 96}, .pos = {0, -625}, .fill = art::kPill, .radius = 48, .takesTouches = false});
  auto& notice = pill.AddComponent<HudNotice>();
  notice.line = &art::Label(pill, "Line", {.text = "", .fontSize = 44, .size = {890, 80}, .color = eng::Color::White(), .bold = true});
  pill.SetActive(false);
  return notice;
}

HudNotice* NoticeOf(eng::Object& canvas) {
  auto* pill = canvas.FindChild("Notice");
  return pill ? pill->GetComponent<HudNotice>() : nullptr;
}

}  // namespace scenes
