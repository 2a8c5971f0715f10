#pragma once
// A generic pool of reusable objects, driven by four hooks: create (a new element when none
// is free), get (an element is handed out), release (an element comes back) and destroy (an
// element is dropped because maxSize free elements are already kept).
//
// Elements are weak handles: the pool owns nothing, so an element destroyed while it sat in
// the free list (its scene went away, or game code destroyed it) is skipped and never handed
// out again. Taking and returning an element allocates nothing once the free list has grown.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace eng {

template <class T>
class ObjectPool : public Trackable {
 public:
  struct Hooks {
    std::function<T*()> create;
    std::function<void(T&)> onGet;
    std::function<void(T&)> onRelease;
    std::function<void(T&)> onDestroy;
  };

  // collectionCheck: releasing an element that is already free is refused and logged. The
  // pool refuses it without the check too (a second copy in the free list would be handed
  // out twice); the check only makes it loud.
  ObjectPool(Hooks hooks, bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000)
      : hooks_(std::move(hooks)),
        collectionCheck_(collectionCheck),
        maxSize_(maxSize < 1 ? 1 : maxSize) {
    free_.reserve(static_cast<size_t>(defaultCapacity < 0 ? 0 : defaultCapacity));
  }

  // A free element, or a new one from the create hook; nullptr only when create gives none.
  T* Get() {
    T* element = nullptr;
    while (!free_.empty() && !element) {
      element = free_.back().get();
      free_.pop_back();
      if (element && !Usable(*element)) element = nullptr;
    }
    if (!element) {
      if (!hooks_.create) return nullptr;
      element = hooks_.create();
      if (!element) return nullptr;
      ++countAll_;
    }
    if (hooks_.onGet) hooks_.onGet(*element);
    return element;
  }

  // Gives the element back: release hook, then kept free, or destroyed when maxSize are free.
  void Release(T& element) {
    for (auto& f : free_)
      if (f.get() == &element) {
        if (collectionCheck_) Debug::LogError("Trying to release an object that has already been released to the pool.");
        return;
      }
    if (hooks_.onRelease) hooks_.onRelease(element);
    // Dead entries only matter when they would crowd out a live one.
    if (static_cast<int>(free_.size()) >= maxSize_) PruneDead();
    if (static_cast<int>(free_.size()) < maxSize_) {
      free_.emplace_back(&element);
    } else {
      --countAll_;
      if (hooks_.onDestroy) hooks_.onDestroy(element);
    }
  }

  // Destroys every free element.
  void Clear() {
    auto drained = std::move(free_);
    free_.clear();
    for (auto& f : drained)
      if (T* e = f.get()) {
        --countAll_;
        if (hooks_.onDestroy) hooks_.onDestroy(*e);
      }
  }

  // Elements made by this pool and not destroyed by it (those destroyed elsewhere count
  // until the pool notices them).
  int CountAll() const { return countAll_; }
  int CountInactive() const {
    int n = 0;
    for (auto& f : free_)
      if (f) ++n;
    return n;
  }
  int CountActive() const { return countAll_ - CountInactive(); }
  int maxSize() const { return maxSize_; }

 private:
  // An element whose object is going away at the end of the frame must not be reused.
  static bool Usable(const T& element) {
    if constexpr (requires { element.object().parent(); }) {
      for (const auto* o = &element.object(); o; o = o->parent())
        if (o->IsBeingDestroyed()) return false;
      return true;
    } else {
      return true;
    }
  }
  void PruneDead() {
    for (size_t i = 0; i < free_.size();) {
      if (!free_[i]) {
        free_[i] = free_.back();
        free_.pop_back();
        --countAll_;
      } else {
        ++i;
      }
    }
  }

  Hooks hooks_;
  bool collectionCheck_;
  int maxSize_;
  int countAll_ = 0;
  std::vector<Handle<T>> free_;
};

}  // namespace eng
