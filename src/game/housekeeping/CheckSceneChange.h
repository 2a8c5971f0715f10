#pragma once
// Logs every scene load ("Scene changed to: <name>"). It survives scene loads; each one
// made adds another logger, as nothing looks for an earlier one.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class CheckSceneChange : public eng::Component {
 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  eng::Connection subscription_;
};
