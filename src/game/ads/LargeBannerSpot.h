#pragma once
// A scene control for the large banner: it is shown while this component's object is shown
// and hidden again when the object goes (panel closed, scene left).
#include "engine/core/Component.h"

class LargeBannerSpot : public eng::Component {
 protected:
  void OnShow() override;
  void OnHide() override;
};
