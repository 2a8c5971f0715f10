// The main-thread dispatcher under load: many producer threads, one main thread running
// frames. Run it under the thread sanitizer too (the tsan preset).
#include "game/telemetry/ThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "support/Harness.h"

namespace {

using testing_support::Harness;

constexpr int kThreads = 16;
constexpr int kPerThread = 100000;

// Runs frames until `done` holds, for at most a minute of real time (the other threads set it).
template <class Done>
bool FramesUntil(Harness& h, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // Running frames while waiting keeps the main thread draining during the posts, so producers
    // and drain really compete for the queue.
    h.Frame();
  }
  return true;
}

// Each of the 16 threads posts the numbers 0 to 99,999 through one shared port. next[t] holds the
// number due next from thread t, so a lost, repeated or reordered action shows up as a mismatch.
TEST(ThreadDispatcher, EveryActionRunsOnceOnTheMainThreadInEachThreadsOrder) {
  Harness h;
  h.Register("Scene", [](eng::Engine& e) { e.CreateObject("Dispatcher").AddComponent<ThreadDispatcher>(); });
  h.Load("Scene");
  h.Frame();
  auto port = h->FindFirst<ThreadDispatcher>()->port();
  const auto mainThread = std::this_thread::get_id();
  // Written only by the actions, on the main thread.
  std::vector<int> next(kThreads, 0);
  // Plain integers suffice because the actions run on one thread. If one ran elsewhere, the
  // sanitizer could also report the unsynchronised access.
  int outOfOrder = 0, offMain = 0;
  long ran = 0;
  std::atomic<int> producersDone{0};
  std::vector<std::thread> producers;
  for (int t = 0; t < kThreads; ++t)
    producers.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i)
        port.Post([&, t, i] {
          if (std::this_thread::get_id() != mainThread) ++offMain;
          // If action 5 arrives while 4 is due, it counts once and 6 becomes due. Nothing here
          // asserts, so the run goes on and the totals are checked at the end.
          if (next[t] != i) ++outOfOrder;
          next[t] = i + 1;
          ++ran;
        });
      // Counted after the last Post has returned, so a count of 16 means that nothing more will be
      // queued.
      producersDone.fetch_add(1);
    });
  ASSERT_TRUE(FramesUntil(h, [&] { return producersDone.load() >= kThreads; })) << "the producers never finished";
  for (auto& p : producers) p.join();
  // The last posts may have come after the previous frame's drain, so one more frame is needed
  // before the total of 1,600,000 can be checked.
  h.Frame();
  EXPECT_EQ(ran, static_cast<long>(kThreads) * kPerThread);
  EXPECT_EQ(outOfOrder, 0);
  EXPECT_EQ(offMain, 0);
  h.Frames(3);
  EXPECT_EQ(ran, static_cast<long>(kThreads) * kPerThread);  // exactly once
}

TEST(ThreadDispatcher, NothingRunsOnceTheDispatcherIsGone) {
  Harness h;
  h.Register("Scene", [](eng::Engine& e) { e.CreateObject("Dispatcher").AddComponent<ThreadDispatcher>(); });
  h.Register("Other", [](eng::Engine& e) { e.CreateObject("Empty"); });
  h.Load("Scene");
  h.Frame();
  auto port = h->FindFirst<ThreadDispatcher>()->port();
  std::atomic<bool> stop{false};
  std::atomic<long> posted{0}, accepted{0};
  long ran = 0;
  std::vector<std::thread> producers;
  for (int t = 0; t < 4; ++t)
    producers.emplace_back([&] {
      while (!stop.load()) {
        posted.fetch_add(1);
        if (port.Post([&] { ++ran; })) accepted.fetch_add(1);
        if (ThreadDispatcher::RunOnMainThread([&] { ++ran; })) accepted.fetch_add(1);
      }
    });
  // Waits for 1000 accepted posts, through the port and the static call together, so that the
  // scene change happens under real traffic.
  ASSERT_TRUE(FramesUntil(h, [&] { return accepted.load() >= 1000; })) << "nothing was accepted";
  h.Frame();
  h->LoadScene("Other");  // the dispatcher goes at the end of this frame, with what is queued
  h.Frame();
  // Sampled while the producers are still posting. The next five frames would raise the count if a
  // late post still reached the main thread.
  long ranWhenGone = ran;
  h.Frames(5);
  stop = true;
  for (auto& p : producers) p.join();
  h.Frames(2);
  EXPECT_EQ(ran, ranWhenGone);
  EXPECT_GT(ranWhenGone, 0);
  // The port outlives its dispatcher, and a post through it must then report false, as must the
  // static call.
  EXPECT_FALSE(port.Post([] {}));
  EXPECT_FALSE(ThreadDispatcher::RunOnMainThread([] {}));
}

TEST(ThreadDispatcher, AnActionQueuedWhileDrainingWaitsForTheNextFrame) {
  Harness h;
  h.Register("Scene", [](eng::Engine& e) { e.CreateObject("Dispatcher").AddComponent<ThreadDispatcher>(); });
  h.Load("Scene");
  h.Frame();
  auto port = h->FindFirst<ThreadDispatcher>()->port();
  std::vector<uint64_t> frames;
  port.Post([&] {
    frames.push_back(h->time().frameCount);
    port.Post([&] { frames.push_back(h->time().frameCount); });
  });
  h.Frames(3);
  ASSERT_EQ(frames.size(), 2u);
  // Exactly one frame later: running in the same drain would give equal numbers, and an action
  // that keeps posting itself could then hold a frame forever.
  EXPECT_EQ(frames[1], frames[0] + 1);
}

}  // namespace
