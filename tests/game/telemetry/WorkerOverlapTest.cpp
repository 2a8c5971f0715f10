// The services' worker hands its callbacks over in lock-step with the frame; a real client's
// thread does not wait. Here a thread of that kind really overlaps the game's frames: it
// appends to the event log and queues work for the main thread while the main thread runs
// frames that log as well. Run it under the thread sanitizer too (the tsan preset).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

#include "game/telemetry/ThreadDispatcher.h"
#include "services/EventLog.h"
#include "services/ServiceHub.h"
#include "support/Harness.h"

namespace {

constexpr int kFromWorker = 3000;

TEST(WorkerOverlap, CallbacksFromAnotherThreadDuringFramesLoseNothing) {
  testing_support::Harness h;
  h.Register("Scene", [](eng::Engine& e) { e.CreateObject("Dispatcher").AddComponent<ThreadDispatcher>(); });
  h.Load("Scene");
  h.Frame();
  auto& hub = svc::ServiceHub::Of(h.engine());
  auto& log = hub.events();
  const auto mainThread = std::this_thread::get_id();
  std::atomic<int> ranOnMain{0};
  std::atomic<bool> offMain{false};
  std::atomic<bool> started{false};
  std::thread client([&] {
    started = true;
    for (int i = 0; i < kFromWorker; ++i) {
      log.Append("worker", "callback", {{"i", i}}, 0);
      ThreadDispatcher::RunOnMainThread([&] {
        if (std::this_thread::get_id() != mainThread) offMain = true;
        ++ranOnMain;
      });
    }
  });
  // The main thread plays frames (and logs) until every queued callback has run, within a
  // minute of real time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  int frames = 0;
  while (!started || ranOnMain < kFromWorker) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << ranOnMain << " of " << kFromWorker << " ran";
    hub.Record("game", "frame", {{"n", frames++}});
    h.Frame();
  }
  client.join();
  EXPECT_FALSE(offMain) << "a queued callback ran off the main thread";
  EXPECT_EQ(log.Count("worker"), static_cast<size_t>(kFromWorker));
  EXPECT_EQ(log.Count("game", "frame"), static_cast<size_t>(frames));
  // On disk: every line whole, each sequence number once, in the order they were given.
  h.Frame();
  auto read = svc::ReadEventLog(log.file());
  EXPECT_EQ(read.badLines, 0u);
  EXPECT_FALSE(read.tornLastLine);
  std::set<uint64_t> seqs;
  uint64_t last = 0;
  size_t worker = 0;
  for (auto& e : read.events) {
    const auto seq = e["seq"].get<uint64_t>();
    EXPECT_GT(seq, last);
    last = seq;
    seqs.insert(seq);
    worker += e["service"] == "worker";
  }
  EXPECT_EQ(worker, static_cast<size_t>(kFromWorker));
  EXPECT_EQ(seqs.size(), read.events.size());
}

}  // namespace
