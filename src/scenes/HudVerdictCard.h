#pragma once
// The HUD's place for the verdict: over the question card. While a tick or cross shows
// there, a plain card covers the question and the verdict stands in its middle, so the
// verdict never lands on the thing just solved, whatever the level put where. A level that
// gives its verdict a place of its own moves the holder off the card (RestoringHudVerdict,
// HudOptions::verdictOffset / verdictSize, or a script that sets its position); the card
// then stays hidden.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

namespace scenes {

// Tick and cross on the question card, reference pixels square.
inline constexpr float kVerdictBadge = 170;

class VerdictCard : public eng::Component {
 public:
  eng::Handle<eng::Object> card;  // the plain card over the question

  // Whether the holder is still on the question card: top-anchored there, and not moved
  // by a level script since the scene started.
  bool onQuestion() const;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  eng::Vec3 home_{};
  bool started_ = false;
};

}  // namespace scenes
