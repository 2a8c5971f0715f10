#pragma once
// The level analytics reports. They take no arguments: they read the stored level number.
#include "engine/core/Component.h"

class StaticsForEvents : public eng::Component {
 public:
  static void EventLevelStart();
  static void EventLevelComplete();
};
