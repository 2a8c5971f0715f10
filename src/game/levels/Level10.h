#pragma once
// A riddle on a plain component: it never calls the HUD, and a right answer ends with the
// level's own complete panel, whose Next leads on as the end screen's does.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

class Level10 : public eng::Component {
 public:
  Level10();

  float showAnsDelay = 1;
  eng::Handle<eng::Image> ansChecker;
  eng::Color wrongColor;
  eng::Color rightColor;
  eng::Color defaultColor;
  eng::Handle<eng::Object> question;
  std::vector<eng::Handle<eng::Button>> allAns;  // hidden at start
  std::vector<eng::SpriteRef> ansCheck;          // 0 the cross, 1 the tick
  eng::Handle<eng::Object> storeRef;
  eng::Handle<eng::Object> CompletePanel;

  void CheckAns(bool isTrue);
  void RemoveTick();

 protected:
  void OnStart() override;

 private:
  eng::Routine EnableCompletePanel();
};
