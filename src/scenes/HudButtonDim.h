#pragma once
// A HUD button that is switched off (its component disabled, or not interactable) looks it:
// its face, icon and label fade to kDimmedAlpha and come back when it works again. The HUD
// switches its buttons off once a level is solved; without this they looked pressable over
// the end screen and did nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace scenes {

class HudButtonDim : public eng::Component {
 public:
  static constexpr float kDimmedAlpha = 0.4f;
  eng::Handle<eng::Button> button;

  bool dimmed() const { return dimmed_; }

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  struct Shown {
    eng::Handle<eng::Graphic> graphic;
    float alpha = 1;  // its own alpha while the button works
  };
  std::vector<Shown> graphics_;
  bool dimmed_ = false;
};

// Puts a HudButtonDim on the button's object.
HudButtonDim& DimWhenOff(eng::Button& button);

}  // namespace scenes
