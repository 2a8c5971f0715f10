#pragma once
// The thread on which the simulated clients raise the callbacks that real clients raise off
// the main thread (initialisation completion, load failures, closes). The hub hands a batch
// over and waits for it, so the callbacks really run on another thread while a run stays
// deterministic: what they queue for the main thread is there before the frame goes on.
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace svc {

class ServiceWorker {
 public:
  ServiceWorker();
  ~ServiceWorker();
  ServiceWorker(const ServiceWorker&) = delete;
  ServiceWorker& operator=(const ServiceWorker&) = delete;

  // Runs the tasks on the worker thread in order and returns when all have run. What a
  // task throws is handed back, one per task that threw.
  std::vector<std::exception_ptr> RunAndWait(std::vector<std::function<void()>> tasks);
  // The thread the tasks run on (the caller's in a build without threads).
  std::thread::id id() const;

 private:
#if !OUTWIT_MAIN_THREAD_TASKS
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::function<void()>> tasks_;
  std::vector<std::exception_ptr> errors_;
  bool busy_ = false;
  bool quit_ = false;
  std::thread thread_;
#endif
};

}  // namespace svc
