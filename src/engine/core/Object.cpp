/*
 * Keeps the object tree and the values derived from it in step. Transforms store local values only
 * and compute world values by walking up the parents, while the active flag is cached on each
 * object and pushed down to its children. Setters end in Touch, which takes a new stamp from the
 * engine. Objects are owned by the list of their parent or scene, so re-parenting moves ownership
 * between lists, and activation calls go out only after tree and flags agree.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace eng {

// ---------------------------------------------------------------- Transform

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  Touch();
}

Vec3 Transform::localEulerAngles() const { return localRotation_.ToEuler(); }

void Transform::SetLocalEulerAngles(Vec3 e) {
  localRotation_ = Quat::FromEuler(e);
  Touch();
}

void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q;
  Touch();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  Touch();
}

Transform* Transform::parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

// Scale, then rotation, then position, then the same for each parent. With scale 2, a 90 degree
// turn about z and position (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and
// finally (5, 2, 0).
Vec3 Transform::TransformPoint(Vec3 local) const {
  // World placement of a point given in this transform's local space.
  Vec3 p = Vec3::Scale(local, localScale_);
  p = localRotation_.Rotate(p) + localPosition_;
  if (auto* par = parent()) return par->TransformPoint(p);
  return p;
}

// Undoes TransformPoint in the opposite order, outermost parent first. An axis scaled by 0 has
// lost its value, so it comes back as 0 rather than as a division by zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = world;
  if (auto* par = parent()) p = par->InverseTransformPoint(world);
  p = localRotation_.Inverse().Rotate(p - localPosition_);
  auto safeDiv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

Vec3 Transform::position() const {
  if (auto* par = parent()) return par->TransformPoint(localPosition_);
  return localPosition_;
}

void Transform::SetPosition(Vec3 p) {
  if (auto* par = parent())
    localPosition_ = par->InverseTransformPoint(p);
  else
    localPosition_ = p;
  Touch();
}

Quat Transform::rotation() const {
  if (auto* par = parent()) return par->rotation() * localRotation_;
  return localRotation_;
}

// World rotation is parent * local, so the parent's inverse has to be multiplied in from the left.
void Transform::SetRotation(Quat q) {
  if (auto* par = parent())
    localRotation_ = par->rotation().Inverse() * q;
  else
    localRotation_ = q;
  Touch();
}

// Ignores rotation between levels: under a parent scaled (2, 1, 1), a child turned 90 degrees
// about z is really stretched along its own y, yet this reports x.
Vec3 Transform::lossyScale() const {
  if (auto* par = parent()) return Vec3::Scale(par->lossyScale(), localScale_);
  return localScale_;
}

void Transform::Touch() { localVersion_ = owner_.engine_.NextTransformStamp(); }

// A moved parent writes nothing to its descendants; they see the newer stamp here. Own stamp 5
// under a parent stamped 9 reads 9.
uint64_t Transform::version() const {
  uint64_t v = localVersion_;
  for (Object* o = owner_.parent_; o; o = o->parent_) v = std::max(v, o->transform_.localVersion_);
  return v;
}

int Transform::childCount() const { return static_cast<int>(owner_.children_.size()); }

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) throw std::out_of_range("child index out of range");
  return owner_.children_[static_cast<size_t>(index)]->transform_;
}

namespace {
// The list that owns the object, made writable. The scene is used only for a root object and must
// not be null then.
std::vector<std::unique_ptr<Object>>& SiblingList(Object& o, Scene* scene) {
  if (o.parent()) return const_cast<std::vector<std::unique_ptr<Object>>&>(o.parent()->children());
  return const_cast<std::vector<std::unique_ptr<Object>>&>(scene->roots());
}
}  // namespace

int Transform::GetSiblingIndex() const {
  auto& list = SiblingList(owner_, owner_.scene());
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &owner_) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = SiblingList(owner_, owner_.scene());
  int from = GetSiblingIndex();
  // The index is the final place, counted after removal: moving A to 2 in [A, B, C] leaves [B, C],
  // then gives [B, C, A].
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == index) return;
  auto item = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(item));
  owner_.engine_.NoteHierarchyChange();  // look-ups by name take the first in tree order
  Touch();
}

// The huge index is clamped to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  Object* np = newParent ? &newParent->owner_ : nullptr;
  if (np == owner_.parent_) return;
  // Starts at the new parent itself and runs before any change, since a cycle would make every
  // walk up the parents endless.
  for (Object* a = np; a; a = a->parent_)
    if (a == &owner_) throw std::invalid_argument("cannot parent an object under itself");

  // World values, active state and scene all depend on parent_, so they are read before it
  // changes.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  bool wasActive = owner_.activeInHierarchy();
  Scene* fromScene = owner_.scene();

  auto& from = SiblingList(owner_, fromScene);
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &owner_; });
  // Keeps the object alive between the two lists; the erased slot is already empty.
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);

  owner_.parent_ = np;
  owner_.RefreshActiveInHierarchy();
  owner_.engine_.NoteHierarchyChange();
  if (np) {
    owner_.rootScene_ = nullptr;
    np->children_.push_back(std::move(self));
  } else {
    owner_.rootScene_ = fromScene;
    fromScene->roots_.push_back(std::move(self));
  }

  if (worldPositionStays) {
    // Both setters convert through the new parent, which is why they run after parent_ is set.
    SetPosition(wp);
    SetRotation(wr);
    Vec3 ps = newParent ? newParent->lossyScale() : Vec3::One();
    // World scale 6 under a parent scaled 2 gives local 3; a parent scale of 0 keeps the world
    // value as the local one.
    auto safeDiv = [](float v, float s) { return s == 0 ? v : v / s; };
    localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
  }
  Touch();

  bool nowActive = owner_.activeInHierarchy();
  if (!owner_.engine_.building() && wasActive != nowActive) {
    if (nowActive)
      owner_.engine_.ActivateSubtree(owner_);
    else
      owner_.engine_.DeactivateSubtree(owner_);
  }
}

Transform* Transform::Find(const std::string& path) const {
  const Object* cur = &owner_;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (!part.empty()) {
      cur = cur->FindChild(part);
      if (!cur) return nullptr;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(&cur->transform_);
}

// ---------------------------------------------------------------- Object

Object::Object(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

// By default components_, declared last, would be destroyed before children_.
Object::~Object() {
  // Children go first, then this object's own components.
  children_.clear();
  components_.clear();
}

void Object::RefreshActiveInHierarchy() {
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Children depend only on this flag and their own, so an unchanged flag ends the descent.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (auto& c : components_) engine_.NoteObjectActive(*c, now);
  for (auto& ch : children_) ch->RefreshActiveInHierarchy();
}

void Object::SetName(std::string n) {
  name_ = std::move(n);
  engine_.NoteHierarchyChange();
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  engine_.NoteHierarchyChange();
  bool now = activeInHierarchy();
  // Switching an object on under an inactive parent changes only activeSelf_, so nothing is
  // activated.
  if (engine_.building() || was == now) return;
  if (now)
    engine_.ActivateSubtree(*this);
  else
    engine_.DeactivateSubtree(*this);
}

Scene* Object::scene() const {
  const Object* o = this;
  while (o->parent_) o = o->parent_;
  return o->rootScene_;
}

bool Object::IsDying(const Component& c) { return c.dying_; }

const std::type_info& Object::TypeOf(const Component& c) { return typeid(c); }

void Object::AttachComponent(std::unique_ptr<Component> c) {
  // The owner is set before the engine is told about the component.
  c->object_ = this;
  Component& ref = *c;
  components_.push_back(std::move(c));
  engine_.OnComponentAttached(ref);
}

Object* Object::FindChild(const std::string& name) const {
  for (auto& ch : children_)
    if (ch->name_ == name) return ch.get();
  return nullptr;
}

std::string Object::Path() const {
  if (!parent_) return name_;
  return parent_->Path() + "/" + name_;
}

// ---------------------------------------------------------------- Scene

Object* Scene::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string root = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != root) continue;
    if (slash == std::string::npos) return r.get();
    // Roots can share a name, so a path that fails under one root is tried under the next.
    if (auto* t = r->transform().Find(path.substr(slash + 1))) return &t->object();
  }
  return nullptr;
}

namespace {
void Walk(Object& o, const std::function<void(Object&)>& fn) {
  fn(o);
  // Indexing afresh on each step lets fn append children, which are then visited too. Removing an
  // earlier sibling makes the walk skip one, and fn must not destroy the object it is given.
  for (size_t i = 0; i < o.children().size(); ++i) Walk(*o.children()[i], fn);
}
}  // namespace

void Scene::ForEachObject(const std::function<void(Object&)>& fn) const {
  for (size_t i = 0; i < roots_.size(); ++i) Walk(*roots_[i], fn);
}

}  // namespace eng
