#pragma once
// Scene objects: a name, an active flag, a transform, ordered children and components.
// An object owns its children and its components; a scene owns its root objects.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class Engine;
class Scene;
class Component;
class Object;

// Local position, rotation and scale of an object, and the world values derived through its
// parents. Rotations read back as Euler angles in 0..360 degrees.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  Object& object() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(Vec3 e);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const { return rotation().ToEuler(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::FromEuler(e)); }
  // World scale as the product of the local scales up the parent chain.
  Vec3 lossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  void Translate(Vec3 delta) { SetPosition(position() + delta); }
  void Rotate(Vec3 eulerDelta) { SetLocalRotation(localRotation_ * Quat::FromEuler(eulerDelta)); }

  Transform* parent() const;
  // Re-parents the object (nullptr: to the scene root). With worldPositionStays the world
  // position, rotation and scale are kept; otherwise the local values are.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Finds a descendant by a path of names separated by '/', e.g. "Panel/Button".
  Transform* Find(const std::string& path) const;

  // Changes on every change of this transform, an ancestor or the parent chain itself; lets
  // systems skip unmoved objects. Every change takes a fresh stamp from the engine, so the
  // newest stamp up the chain can never repeat an earlier reading.
  uint64_t version() const;

 private:
  friend class Object;
  void Touch();
  Object& owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  uint64_t localVersion_ = 1;
};

class Object : public Trackable {
 public:
  Object(Engine& engine, std::string name);
  ~Object() override;

  Engine& engine() const { return engine_; }
  const std::string& name() const { return name_; }
  void SetName(std::string n);
  std::string tag;
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  // Active in the scene: this object and all its parents are active. Kept up to date on
  // every change of an active flag or a parent, so reading it costs nothing.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // The scene whose tree holds this object (the persistent set for kept objects).
  Scene* scene() const;
  bool IsBeingDestroyed() const { return destroying_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    AttachComponent(std::move(c));
    return ref;
  }
  // First component that is a T (or derives from T).
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto p = dynamic_cast<T*>(c.get()); p && !IsDying(*c)) return p;
    return nullptr;
  }
  // First component whose type is exactly T.
  template <class T>
  T* GetComponentExact() const {
    for (auto& c : components_)
      if (TypeOf(*c) == typeid(T) && !IsDying(*c)) return static_cast<T*>(c.get());
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto p = dynamic_cast<T*>(c.get()); p && !IsDying(*c)) out.push_back(p);
    return out;
  }
  // Depth-first, this object first; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto p = GetComponent<T>()) return p;
    for (auto& ch : children_)
      if (auto p = ch->GetComponentInChildren<T>(includeInactive)) return p;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto p = o->GetComponent<T>()) return p;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  // Child by exact name (direct children only); nullptr when absent.
  Object* FindChild(const std::string& name) const;
  // Full path from the root, names joined by '/'.
  std::string Path() const;

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  friend class Component;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto p : GetComponents<T>()) out.push_back(p);
    for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }
  static bool IsDying(const Component& c);
  // The dynamic type of a component (Component is incomplete here, and clang checks typeid
  // in a template's body at once).
  static const std::type_info& TypeOf(const Component& c);
  // Recomputes the cached flag from the parent's, and the children's when it changed.
  void RefreshActiveInHierarchy();
  void AttachComponent(std::unique_ptr<Component> c);

  Engine& engine_;
  std::string name_;
  Transform transform_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  Object* parent_ = nullptr;
  Scene* rootScene_ = nullptr;  // set on root objects only
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

using ObjectHandle = Handle<Object>;

}  // namespace eng
