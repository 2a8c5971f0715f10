#pragma once
// The main-thread dispatcher: a queue of actions filled from any thread under one lock and
// emptied on the main thread by the dispatcher's per-frame step. An action queued while the
// queue is being emptied waits for the next frame; an action never runs inside the call
// that queued it. Once the dispatcher is gone its queue is closed and whatever is queued,
// or queued later, is dropped. Emptying a queue known to be empty takes no lock.
//
//   ThreadDispatcher::RunOnMainThread([self] { ... });   // from a client's worker thread
//   auto port = dispatcher.port();                        // or keep a port to one dispatcher
//   port.Post([...] { ... });
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Component.h"

class ThreadDispatcher : public eng::Component {
 public:
  using Action = std::function<void()>;

  class Port {
   public:
    Port() = default;
    // False when the dispatcher is gone (the action is dropped).
    bool Post(Action action) const;
    struct Queue;

   private:
    friend class ThreadDispatcher;
    explicit Port(std::weak_ptr<Queue> q) : queue_(std::move(q)) {}
    std::weak_ptr<Queue> queue_;
  };

  ThreadDispatcher();
  ~ThreadDispatcher() override;

  // Queues on the registered dispatcher, from any thread; false (dropped) when there is none.
  static bool RunOnMainThread(Action action);
  Port port() const { return Port(queue_); }
  // Runs what was queued before this call, on the calling (main) thread.
  void Drain();
  size_t pendingCount() const;

 protected:
  void OnCreate() override;
  void OnUpdate() override { Drain(); }
  void OnDestroyed() override;

 private:
  void Close();

  std::shared_ptr<Port::Queue> queue_;
};

struct ThreadDispatcher::Port::Queue {
  std::mutex mutex;
  std::vector<Action> actions;
  std::atomic<bool> hasActions{false};
  bool closed = false;
};
