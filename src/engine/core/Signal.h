#pragma once
// Callback lists. SceneEvent is what a scene builder wires (raise calls each callback in
// order; an empty one does nothing). Signal is for code that subscribes and unsubscribes.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class SceneEvent {
 public:
  void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  // Calls target->operation while the target lives; once it is gone the listener does nothing.
  template <class T, class U>
    requires std::is_base_of_v<U, T>
  void AddListener(Handle<T> target, void (U::*operation)()) {
    AddListener([target, operation] {
      if (T* t = target.get()) (t->*operation)();
    });
  }
  template <class T, class U>
    requires std::is_base_of_v<U, T>
  void AddListener(T& target, void (U::*operation)()) {
    AddListener(Handle<T>(target), operation);
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t Count() const { return listeners_.size(); }
  void Raise() const {
    // Copy first: a listener may rewire the event while it runs.
    auto copy = listeners_;
    for (auto& fn : copy)
      if (fn) fn();
  }
  void Invoke() const { Raise(); }

 private:
  std::vector<std::function<void()>> listeners_;
};

// A subscription lasts until Disconnect() or until the signal is cleared.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
  void Disconnect() {
    if (auto a = alive_.lock()) *a = false;
    alive_.reset();
  }
  bool Connected() const {
    auto a = alive_.lock();
    return a && *a;
  }

 private:
  std::weak_ptr<bool> alive_;
};

template <class... Args>
class Signal {
 public:
  Connection Connect(std::function<void(Args...)> fn) {
    auto alive = std::make_shared<bool>(true);
    slots_.push_back({alive, std::move(fn)});
    return Connection(alive);
  }
  void Emit(Args... args) {
    auto copy = slots_;
    for (auto& s : copy)
      if (*s.alive) s.fn(args...);
    std::erase_if(slots_, [](const Slot& s) { return !*s.alive; });
  }
  size_t Count() const {
    size_t n = 0;
    for (auto& s : slots_) n += *s.alive ? 1 : 0;
    return n;
  }
  void Clear() { slots_.clear(); }

 private:
  struct Slot {
    std::shared_ptr<bool> alive;
    std::function<void(Args...)> fn;
  };
  std::vector<Slot> slots_;
};

}  // namespace eng
