#pragma once
// A small physics world for tests: named objects with colliders made outside any scene build,
// fixed steps of exactly 0.02 s, and a shared record of the trigger notifications.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/Harness.h"

namespace physics_test {

// Writes "receiver:enter:other" (stay, exit) lines, and sums the step seen during stays.
class TriggerRecorder : public eng::Component {
 public:
  explicit TriggerRecorder(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
  float stayTime = 0;
  std::vector<float> stayDeltas;

  void OnTriggerEnter2D(eng::Collider2D& other) override { Write("enter", other); }
  void OnTriggerStay2D(eng::Collider2D& other) override {
    stayTime += engine().time().deltaTime;
    stayDeltas.push_back(engine().time().deltaTime);
    Write("stay", other);
  }
  void OnTriggerExit2D(eng::Collider2D& other) override { Write("exit", other); }

 private:
  void Write(const char* what, eng::Collider2D& other) { log_->push_back(name() + ":" + what + ":" + other.name()); }
  std::shared_ptr<std::vector<std::string>> log_;
};

class World {
 public:
  World() : log(std::make_shared<std::vector<std::string>>()) {}
  testing_support::Harness harness;
  std::shared_ptr<std::vector<std::string>> log;

  eng::Engine& engine() { return harness.engine(); }
  eng::PhysicsSystem& physics() { return engine().system<eng::PhysicsSystem>(); }

  // A 1x1 box at (x, y) with a recorder.
  eng::BoxCollider2D& Box(const std::string& name, float x, float y, bool trigger, eng::Vec2 size = {1, 1}) {
    eng::Object& o = engine().CreateObject(name);
    o.transform().SetPosition({x, y, 0});
    auto& c = o.AddComponent<eng::BoxCollider2D>(size);
    c.isTrigger = trigger;
    o.AddComponent<TriggerRecorder>(log);
    return c;
  }
  eng::Object& Get(const std::string& name) { return harness.Get(name); }
  void MoveTo(const std::string& name, float x, float y = 0) { Get(name).transform().SetPosition({x, y, 0}); }
  TriggerRecorder& Recorder(const std::string& name) { return *Get(name).GetComponent<TriggerRecorder>(); }

  // One frame holding exactly one fixed step; returns the notifications since the last call.
  std::vector<std::string> Step() {
    engine().RunFrame(engine().time().fixedDeltaTime);
    return Take();
  }
  std::vector<std::string> Take() {
    auto out = *log;
    log->clear();
    return out;
  }
};

inline std::vector<std::string> Names(const std::vector<eng::Collider2D*>& cols) {
  std::vector<std::string> out;
  for (auto* c : cols) out.push_back(c->name());
  return out;
}

}  // namespace physics_test
