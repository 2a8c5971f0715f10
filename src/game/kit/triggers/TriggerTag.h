#pragma once
// A labelled object that reports, once, which other labelled zone it was dropped on. The
// level compares the two tags and clears isCollided on the one that stays in play.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "game/kit/triggers/ITriggered.h"

class TriggerTag : public eng::Component, public CommonA::ITriggered {
 public:
  TriggerTag();

  std::string tag;
  // Set when this tag has reported a contact; blocks further reports until cleared.
  bool isCollided = false;
  // (sender, hit): this tag and the zone's tag.
  eng::Signal<TriggerTag&, TriggerTag&> OnTagsTriggerEnter;

  void TriggerEnter(eng::Collider2D& trigger) override;
  void TriggerExit(eng::Collider2D& trigger) override;
  void ResetCollided();
};
