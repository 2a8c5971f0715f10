#pragma once
// A canvas holds UI elements. A root canvas covers the screen: its rectangle is the
// reference size (1920 pixels high, width by the screen's aspect), and its object is placed
// at the main camera with a scale of 1 / kPixelsPerUnit, so UI local units are reference
// pixels and UI world positions are world units. Overlay canvases draw above the world;
// others sort with sprites by (sortingLayer, sortingOrder). A nested canvas with
// overrideSorting uses its own sorting values for its subtree.
#include "engine/core/Component.h"

namespace eng {

constexpr float kReferenceHeight = 1920.0f;
constexpr float kReferenceWidth = 1080.0f;

class Canvas : public Component {
 public:
  bool overlay = true;
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool overrideSorting = false;

  bool isRootCanvas() const;
  // The canvas whose sorting applies to this one (itself when root or overriding).
  const Canvas& sortingCanvas() const;
  // Reference size of a root canvas for the current screen.
  static Vec2 ReferenceSize(const Engine& engine);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnLateUpdate() override;

 public:
  // Places a root canvas over the main camera (run at creation and at every late update).
  void FitToScreen();
};

}  // namespace eng
