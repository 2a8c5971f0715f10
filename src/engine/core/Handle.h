#pragma once
// Weak handles to objects and components. The target owns a life token; a handle keeps a
// weak reference to that token, so it reads empty from the moment the target is freed,
// whoever freed it. Nothing but the owning scene keeps a target alive.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace eng {

struct LifeToken {};

// Thrown when code dereferences an empty handle; the frame loop logs it and goes on.
class MissingReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Base of everything a handle can point at.
class Trackable {
 public:
  Trackable() : token_(std::make_shared<LifeToken>()) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() = default;
  const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

 private:
  std::shared_ptr<LifeToken> token_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { Reset(target); }
  Handle(T& target) { Reset(&target); }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) {
    Reset(other.get());
  }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    if (target)
      token_ = static_cast<const Trackable*>(target)->lifeToken();
    else
      token_.reset();
  }

  // The target, or nullptr once it is gone.
  T* get() const { return token_.expired() ? nullptr : ptr_; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* p = get();
    if (!p) throw MissingReference("empty handle dereferenced");
    return *p;
  }
  // A handle that was set once and whose target has since gone.
  bool IsGone() const { return ptr_ != nullptr && token_.expired(); }

  template <class U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  std::weak_ptr<LifeToken> token_;
  T* ptr_ = nullptr;
};

}  // namespace eng
