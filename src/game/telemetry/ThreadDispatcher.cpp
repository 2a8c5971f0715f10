/*
 * Carries actions to the main thread through a queue that the dispatcher owns and that ports and
 * the global sink hold only weakly, so both go stale once it is gone. OnCreate registers the
 * queue, Drain empties it, and Close, reached from OnDestroyed and again from the destructor,
 * unregisters and shuts it.
 */
#include "game/telemetry/ThreadDispatcher.h"

#include "engine/core/Engine.h"

namespace {

// The registered dispatcher's queue, for producers that know no dispatcher.
std::mutex g_sinkMutex;
std::weak_ptr<ThreadDispatcher::Port::Queue>& Sink() {
  static std::weak_ptr<ThreadDispatcher::Port::Queue> sink;
  return sink;
}

}  // namespace

bool ThreadDispatcher::Port::Post(Action action) const {
  auto q = queue_.lock();
  if (!q || !action) return false;
  std::lock_guard lock(q->mutex);
  // Tested under the lock: a post that got hold of the queue just before Close() must not add to
  // it afterwards.
  if (q->closed) return false;
  q->actions.push_back(std::move(action));
  q->hasActions.store(true, std::memory_order_release);
  return true;
}

ThreadDispatcher::ThreadDispatcher() : queue_(std::make_shared<Port::Queue>()) {}

ThreadDispatcher::~ThreadDispatcher() { Close(); }

bool ThreadDispatcher::RunOnMainThread(Action action) {
  std::weak_ptr<Port::Queue> q;
  {
    std::lock_guard lock(g_sinkMutex);
    q = Sink();
  }
  // Posts after g_sinkMutex is released, so the two locks are not nested.
  return Port(q).Post(std::move(action));
}

void ThreadDispatcher::OnCreate() {
  std::lock_guard lock(g_sinkMutex);
  Sink() = queue_;
}

void ThreadDispatcher::OnDestroyed() { Close(); }

void ThreadDispatcher::Close() {
  {
    std::lock_guard lock(g_sinkMutex);
    // Clears only its own registration; a later dispatcher may have replaced it.
    if (Sink().lock() == queue_) Sink().reset();
  }
  std::vector<Action> dropped;
  {
    std::lock_guard lock(queue_->mutex);
    queue_->closed = true;
    dropped.swap(queue_->actions);
    queue_->hasActions.store(false, std::memory_order_release);
  }
  // `dropped` is freed here, outside the lock: an action's captures may be big.
}

void ThreadDispatcher::Drain() {
  if (!queue_->hasActions.load(std::memory_order_acquire)) return;
  std::vector<Action> batch;
  {
    std::lock_guard lock(queue_->mutex);
    // Swapping lets actions run without the lock, so one may post again without deadlock.
    batch.swap(queue_->actions);
    queue_->hasActions.store(false, std::memory_order_relaxed);
  }
  for (auto& action : batch) {
    try {
      action();
    } catch (...) {
      engine().ReportException(Describe() + " action", std::current_exception());
    }
  }
}

size_t ThreadDispatcher::pendingCount() const {
  std::lock_guard lock(queue_->mutex);
  return queue_->actions.size();
}
