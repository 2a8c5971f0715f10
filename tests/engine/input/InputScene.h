#pragma once
// Scene pieces for input and UI tests: a camera 10 units high on a 1080 x 1920 screen (so
// world (0, 0) is screen (540, 960) and a unit is 192 pixels), boxes with colliders, canvases
// and images, and a component that records every pointer step it gets.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace input_test {

using StepLog = std::vector<std::string>;

// Appends "<name>.<Step>" for each pointer step.
class PointerRecorder : public eng::Component {
 public:
  PointerRecorder(std::shared_ptr<StepLog> log, std::string name) : log_(std::move(log)), name_(std::move(name)) {}
  void OnPointerPress() override { Add("Press"); }
  void OnPointerHold() override { Add("Hold"); }
  void OnPointerRelease() override { Add("Release"); }
  void OnUiPointerDown(const eng::PointerEventData&) override { Add("Down"); }
  void OnUiPointerUp(const eng::PointerEventData&) override { Add("Up"); }
  void OnUiClick(const eng::PointerEventData&) override { Add("Click"); }
  void OnUiBeginDrag(const eng::PointerEventData&) override { Add("BeginDrag"); }
  void OnUiDrag(const eng::PointerEventData&) override { Add("Drag"); }
  void OnUiEndDrag(const eng::PointerEventData&) override { Add("EndDrag"); }

 private:
  void Add(const char* step) { log_->push_back(name_ + "." + step); }
  std::shared_ptr<StepLog> log_;
  std::string name_;
};

inline eng::Camera& MakeCamera(eng::Engine& e, eng::Vec3 at = {0, 0, -10}) {
  auto& o = e.CreateObject("Main Camera");
  o.transform().SetPosition(at);
  return o.AddComponent<eng::Camera>();
}

struct BoxSpec {
  std::string name;
  eng::Vec3 position;
  eng::Vec2 size{1, 1};
  bool renderer = true;
  int sortingLayer = 0;
  int sortingOrder = 0;
};

inline eng::Object& MakeBox(eng::Engine& e, const BoxSpec& spec, eng::Object* parent = nullptr) {
  auto& o = e.CreateObject(spec.name, parent);
  o.transform().SetPosition(spec.position);
  o.AddComponent<eng::BoxCollider2D>(spec.size);
  if (spec.renderer) {
    auto& sr = o.AddComponent<eng::SpriteRenderer>();
    sr.sprite = eng::Sprite::MakeRect(spec.size * eng::kPixelsPerUnit, eng::Color::White());
    sr.sortingLayer = spec.sortingLayer;
    sr.sortingOrder = spec.sortingOrder;
  }
  return o;
}

inline eng::Canvas& MakeCanvas(eng::Engine& e, const std::string& name, bool overlay = true, int order = 0,
                               eng::Object* parent = nullptr) {
  auto& o = e.CreateObject(name, parent);
  o.AddComponent<eng::RectTransform>();
  auto& c = o.AddComponent<eng::Canvas>();
  c.overlay = overlay;
  c.sortingOrder = order;
  return c;
}

// An image of `size` reference pixels at anchored position `at` (centre anchors).
inline eng::Image& MakeImage(eng::Engine& e, eng::Object& parent, const std::string& name, eng::Vec2 at,
                             eng::Vec2 size = {200, 200}) {
  auto& o = e.CreateObject(name, &parent);
  auto& rt = o.AddComponent<eng::RectTransform>();
  rt.sizeDelta = size;
  rt.SetAnchoredPosition(at);
  return o.AddComponent<eng::Image>();
}

// Screen pixel of a reference-pixel offset from the screen centre (1080 x 1920 screen).
inline eng::Vec2 ScreenOfReference(eng::Vec2 ref) { return {540 + ref.x, 960 + ref.y}; }

}  // namespace input_test
