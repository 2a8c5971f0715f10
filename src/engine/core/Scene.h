#pragma once
// A scene: a named tree of root objects. The engine holds the running scene and a
// persistent set for objects kept across scene loads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }
  // Root object by name, or an object by path "Root/Child/Grandchild".
  Object* Find(const std::string& path) const;
  // Depth-first walk over every object, in tree order.
  void ForEachObject(const std::function<void(Object&)>& fn) const;

 private:
  friend class Engine;
  friend class Transform;
  friend class Object;
  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
};

// Builds a scene's objects. Runs inside Engine::LoadScene with the new scene as the target
// of CreateObject; creation steps run after the builder returns.
using SceneBuilder = std::function<void(Engine&)>;

}  // namespace eng
