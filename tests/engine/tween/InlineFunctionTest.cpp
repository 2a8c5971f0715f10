/*
 * Checks a move-only style of use for a callable wrapper: where the callable is stored, how
 * ownership passes on a move, and what an empty wrapper does when called.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/tween/InlineFunction.h"

using eng::InlineFunction;

namespace {

TEST(InlineFunction, SmallCallablesLiveInlineLargeOnesOnTheHeapAndBothRun) {
  int hits = 0;
  InlineFunction<void()> small = [&hits] { ++hits; };
  std::array<char, 200> big{};
  big[0] = 3;
  // Capturing the 200-byte array by value makes the closure too big for the inline buffer.
  InlineFunction<void()> large = [&hits, big] { hits += big[0]; };
  EXPECT_TRUE(small.IsInline());
  EXPECT_FALSE(large.IsInline());
  small();
  large();
  EXPECT_EQ(hits, 4);
}

TEST(InlineFunction, MovingCarriesTheCallableAndItsCapturesDieOnce) {
  auto alive = std::make_shared<int>(7);
  std::weak_ptr<int> watch = alive;
  {
    InlineFunction<int()> a = [p = std::move(alive)] { return *p; };
    InlineFunction<int()> b = std::move(a);
    // A moved-from wrapper must read as empty, since its callable now belongs to b.
    EXPECT_FALSE(a);
    EXPECT_EQ(b(), 7);
    InlineFunction<int()> c;
    c = std::move(b);
    EXPECT_EQ(c(), 7);
    EXPECT_FALSE(watch.expired());
  }
  EXPECT_TRUE(watch.expired());
}

TEST(InlineFunction, EmptyStandardFunctionsAndNullStayEmptyAndCallingEmptyIsHarmless) {
  // An empty std::function is itself an object that could be wrapped, so the wrapper has to look
  // inside it to stay empty.
  InlineFunction<float()> fromEmpty = std::function<float()>{};
  InlineFunction<void(float)> fromNull = nullptr;
  EXPECT_FALSE(fromEmpty);
  EXPECT_FALSE(fromNull);
  // Calling an empty wrapper yields a zero result, where std::function would throw.
  EXPECT_EQ(fromEmpty(), 0.0f);
  fromNull(1);
  InlineFunction<int(int)> twice = std::function<int(int)>([](int v) { return 2 * v; });
  EXPECT_EQ(twice(21), 42);
}

}  // namespace
