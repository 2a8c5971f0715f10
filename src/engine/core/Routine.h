#pragma once
// Routines: C++20 coroutines that a component starts and owns. A routine runs at once up to
// its first wait, then resumes in the routine phase of a later frame:
//   co_await WaitSeconds{1.5f};      game seconds (scaled time)
//   co_await WaitRealSeconds{0.5f};  real seconds
//   co_await NextFrame{};            the next frame
//   co_await WaitUntil{[&]{ return done; }};  the first frame the condition holds
//   co_await OtherRoutine();         a child routine of the same owner, until it ends
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace eng {

class Component;
class Engine;
class Routine;

enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, Child };

struct RoutineState {
  std::coroutine_handle<> frame;
  Engine* engine = nullptr;
  Handle<Component> owner;
  WaitKind wait = WaitKind::None;
  double until = 0;         // game or real time the wait ends
  uint64_t waitFrame = 0;   // frame in which the wait began; resumption needs a later frame
  std::function<bool()> condition;
  std::shared_ptr<RoutineState> child;
  bool done = false;
  bool stopped = false;
  bool running = false;
  std::exception_ptr error;

  ~RoutineState();
  // "Path (Type)" of the owner for a report; built only then, as starting a routine is common
  // and a report rare (the owner outlives its routines' steps).
  std::string OwnerLabel() const;
  void DestroyFrame();
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  // Still running: neither finished nor stopped.
  bool Running() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
  }
  std::shared_ptr<RoutineState> state() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

namespace detail {
// Records what the suspended routine waits for.
void BeginWait(RoutineState& s, WaitKind kind, double seconds, std::function<bool()> cond);
// Starts `child` under the same owner as `parent`; false when it already finished.
bool StartChild(RoutineState& parent, Routine&& child);
// Runs the routine up to its next wait; logs an escaped exception with the owner.
void ResumeRoutine(RoutineState& s);
// Marks the routine stopped; its frame is freed once it is not running.
void StopRoutineState(RoutineState& s);
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
      if (state) state->error = std::current_exception();
    }
  };
  using handle_type = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(handle_type h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  // Hands the coroutine frame over to its new owner.
  handle_type Release() {
    auto h = h_;
    h_ = {};
    return h;
  }
  bool valid() const { return static_cast<bool>(h_); }

  // Awaiting a routine runs it as a child of the awaiting one.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  handle_type h_{};
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return false; }
  template <class P>
  bool await_suspend(std::coroutine_handle<P> parent) {
    return detail::StartChild(*parent.promise().state, std::move(child));
  }
  void await_resume() const noexcept {}
};
inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};

struct WaitSeconds : WaitBase {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::BeginWait(*h.promise().state, WaitKind::GameTime, seconds, {});
  }
};

struct WaitRealSeconds : WaitBase {
  float seconds;
  explicit WaitRealSeconds(float s) : seconds(s) {}
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::BeginWait(*h.promise().state, WaitKind::RealTime, seconds, {});
  }
};

struct NextFrame : WaitBase {
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::BeginWait(*h.promise().state, WaitKind::NextFrame, 0, {});
  }
};

// Game or real seconds, chosen by a flag when the routine runs: one awaitable for both, so a
// routine that can run on either clock needs no branch around its co_await (clang 14, the web
// build's compiler, crashes splitting such a coroutine).
struct WaitSecondsOn : WaitBase {
  float seconds;
  bool realTime;
  WaitSecondsOn(float s, bool real) : seconds(s), realTime(real) {}
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::BeginWait(*h.promise().state, realTime ? WaitKind::RealTime : WaitKind::GameTime, seconds, {});
  }
};

struct WaitUntil : WaitBase {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    detail::BeginWait(*h.promise().state, WaitKind::Until, 0, condition);
  }
};

}  // namespace eng
