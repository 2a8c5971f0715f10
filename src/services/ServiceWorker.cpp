#include "services/ServiceWorker.h"

namespace svc {

namespace {
// Runs a batch in order; what a task throws is kept for the caller, and the batch goes on.
std::vector<std::exception_ptr> RunEach(std::vector<std::function<void()>>& tasks) {
  std::vector<std::exception_ptr> errors;
  for (auto& t : tasks) {
    try {
      t();
    } catch (...) {
      errors.push_back(std::current_exception());
    }
  }
  return errors;
}
}  // namespace

#if OUTWIT_MAIN_THREAD_TASKS
// A build without threads (the web build) runs each batch on the caller's thread, in the
// same order and with the same errors handed back: the hub waited for the batch anyway.
ServiceWorker::ServiceWorker() = default;
ServiceWorker::~ServiceWorker() = default;

std::vector<std::exception_ptr> ServiceWorker::RunAndWait(std::vector<std::function<void()>> tasks) {
  return RunEach(tasks);
}

std::thread::id ServiceWorker::id() const { return std::this_thread::get_id(); }
#else
ServiceWorker::ServiceWorker() : thread_([this] { Loop(); }) {}

std::thread::id ServiceWorker::id() const { return thread_.get_id(); }

ServiceWorker::~ServiceWorker() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

std::vector<std::exception_ptr> ServiceWorker::RunAndWait(std::vector<std::function<void()>> tasks) {
  if (tasks.empty()) return {};
  std::unique_lock lock(mutex_);
  tasks_ = std::move(tasks);
  errors_.clear();
  busy_ = true;
  wake_.notify_all();
  done_.wait(lock, [this] { return !busy_; });
  return std::move(errors_);
}

void ServiceWorker::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || busy_; });
    if (quit_) return;
    auto tasks = std::move(tasks_);
    tasks_.clear();
    lock.unlock();
    std::vector<std::exception_ptr> errors = RunEach(tasks);
    lock.lock();
    errors_ = std::move(errors);
    busy_ = false;
    done_.notify_all();
  }
}

#endif

}  // namespace svc
