/*
 * Checks the results and log lines of the Extensions helpers for arrays, lists, random picks,
 * vectors and child objects, with much of the weight on edge cases such as empty input, ties and
 * indexes out of range. Most checks call a helper directly and compare what it returns or leaves
 * in the container. The harness supplies the engine around those calls: its log shows the
 * messages, its scenes hold the children, and its clock can be pinned for the shuffle.
 */
#include <gtest/gtest.h>

#include "game/kit/util/Extensions.h"
#include "support/Harness.h"

using eng::Vec3;
using testing_support::Harness;

namespace {
struct ExtensionsFixture : ::testing::Test {
  Harness h;
};
}  // namespace

TEST_F(ExtensionsFixture, ArrayEditsAndTheirLogLines) {
  std::vector<int> a{1, 2, 3};
  // The helper returns a new array and leaves `a` alone, so the calls below start from {1, 2, 3}
  // again.
  EXPECT_EQ(Extensions::RemoveArrayElementAt(a, 1), (std::vector<int>{1, 3}));
  EXPECT_EQ(Extensions::RemoveArrayElementAt(a, 3), a);
  EXPECT_TRUE(h.log().Contains("Remove index is greater then array given"));
  // Index 3, the size, is allowed when adding and appends, while removing at 3 was refused. Index
  // 4 is refused here too and gives the input back.
  EXPECT_EQ(Extensions::AddArrayElementAt(a, 3, 9), (std::vector<int>{1, 2, 3, 9}));
  EXPECT_EQ(Extensions::AddArrayElementAt(a, 0, 9), (std::vector<int>{9, 1, 2, 3}));
  EXPECT_EQ(Extensions::AddArrayElementAt(a, 4, 9), a);
  std::vector<int> empty;
  // An empty array stays empty even at index 0, so this helper cannot be used to add a first
  // element.
  EXPECT_TRUE(Extensions::AddArrayElementAt(empty, 0, 9).empty());
  EXPECT_TRUE(h.log().Contains("Array is null or no elements found"));
  EXPECT_TRUE(Extensions::IsNullOrEmpty(empty));
  EXPECT_TRUE(Extensions::IsNullOrEmpty<int>(nullptr));

  std::vector<char> r{'a', 'b', 'c'};
  // The order counts from 1: {3, 1, 2} puts the third element first, which gives c, a, b.
  Extensions::ReorderArray(r, {3, 1, 2});
  EXPECT_EQ(r, (std::vector<char>{'c', 'a', 'b'}));
  Extensions::SetAllValues(r, 'z');
  EXPECT_EQ(r, (std::vector<char>{'z', 'z', 'z'}));
}

TEST_F(ExtensionsFixture, MoveItemCases) {
  struct Case {
    int from, to;
    List<int> expected;
  } cases[] = {
      {0, 3, {2, 3, 4, 1}}, {3, 0, {4, 1, 2, 3}}, {1, 1, {1, 2, 3, 4}}, {-1, 2, {1, 2, 3, 4}}, {0, 4, {1, 2, 3, 4}},
  };
  for (auto& c : cases) {
    List<int> l{1, 2, 3, 4};
    // `to` is the item's index in the finished list: moving 0 to 3 turns {1, 2, 3, 4} into {2, 3,
    // 4, 1}. An index outside the list on either side changes nothing.
    Extensions::MoveItem(l, c.from, c.to);
    EXPECT_EQ(l, c.expected) << c.from << "->" << c.to;
  }
}

TEST_F(ExtensionsFixture, SmallestLargestAndDescending) {
  // On a tie the first index wins: the 1 at index 1, not the one at index 2.
  EXPECT_EQ(Extensions::SmallestIndexAndValueArray(std::vector<int>{3, 1, 1}), std::make_pair(1, 1));
  // An empty list gives index -1 with the type's largest value, so callers must look at the index
  // before using the value.
  EXPECT_EQ(Extensions::SmallestIndexAndValueList(List<float>{}).first, -1);
  EXPECT_EQ(Extensions::SmallestIndexAndValueList(List<float>{}).second, std::numeric_limits<float>::max());
  EXPECT_EQ(Extensions::LargestIndexAndValueArray(std::vector<int>{2, 7, 7}), std::make_pair(1, 7));
  EXPECT_EQ(Extensions::LargestIndexAndValueArray(std::vector<int>{}).second, std::numeric_limits<int>::min());
  // Equal values keep their array order, so index 0 comes before index 2 for the two fives.
  auto d = Extensions::DescendingIndexAndValueArray({5, 9, 5});
  EXPECT_EQ(d, (std::vector<std::pair<int, int>>{{1, 9}, {0, 5}, {2, 5}}));
  EXPECT_EQ(Extensions::SmallestValue({}), std::numeric_limits<double>::max());
  EXPECT_EQ(Extensions::LargestValue({}), -std::numeric_limits<double>::max());
  EXPECT_EQ(Extensions::LargestValue({1.5, -2, 4}), 4);
}

TEST_F(ExtensionsFixture, RandomPicks) {
  int zeroHits = 0, overHits = 0;
  for (int i = 0; i < 10000; ++i) {
    zeroHits += Extensions::PercentChance(0) ? 1 : 0;
    overHits += Extensions::PercentChance(150) ? 1 : 0;
  }
  // With 10000 draws at 1 in 100 the spread is about 10, so a margin of 45 makes a chance failure
  // very rare.
  EXPECT_NEAR(zeroHits, 100, 45) << "0 % still gives 1 in 100";
  EXPECT_EQ(overHits, 10000);

  std::vector<int> src{1, 2, 3, 4, 5};
  auto picked = Extensions::RandomElementsArray(src, 5);
  std::sort(picked.begin(), picked.end());
  EXPECT_EQ(picked, src) << "no repetition when the source is large enough";
  // Eight picks from five elements must repeat some; the requested count is kept all the same.
  EXPECT_EQ(Extensions::RandomElementsArray(src, 8).size(), 8u);

  List<int> l{1, 2, 3};
  EXPECT_EQ(Extensions::RandomElementsOnce(l, 3), l);
  EXPECT_TRUE(h.log().Contains("list count is same or less"));
  auto two = Extensions::RandomElementsOnce(l, 2);
  EXPECT_EQ(two.size(), 2u);
  EXPECT_NE(two[0], two[1]);

  int taken = Extensions::RandomElementAndRemove(l);
  EXPECT_EQ(l.size(), 2u);
  // The values in the list are distinct, so a count of 0 shows that the returned element is the
  // one that was removed.
  EXPECT_EQ(std::count(l.begin(), l.end(), taken), 0);

  std::vector<int> s{1, 2, 3, 4, 5, 6};
  Extensions::Shuffle(s);
  std::vector<int> sorted = s;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(ExtensionsFixture, VectorsAndNumbers) {
  EXPECT_EQ(Extensions::NearestPointOnFiniteLine({0, 0, 0}, {2, 0, 0}, {5, 1, 0}), Vec3(2, 0, 0));
  EXPECT_EQ(Extensions::NearestPointOnFiniteLine({0, 0, 0}, {2, 0, 0}, {1, 3, 0}), Vec3(1, 0, 0));
  // Both ends are the same point, so the line has no direction to project on; the result is that
  // point.
  EXPECT_EQ(Extensions::NearestPointOnFiniteLine({1, 1, 0}, {1, 1, 0}, {5, 5, 0}), Vec3(1, 1, 0));
  EXPECT_EQ(Extensions::Clamp({-1, 5, 0.5f}, {0, 0, 0}, {1, 1, 1}), Vec3(0, 1, 0.5f));
  EXPECT_FLOAT_EQ(Extensions::Vector3SquaredDistance({0, 0, 0}, {1, 2, 2}), 9);
  EXPECT_EQ(Extensions::Midpoint(std::vector<Vec3>{{0, 0, 0}, {2, 4, 0}}), Vec3(1, 2, 0));
  EXPECT_TRUE(eng::NearlyEqual(Extensions::RotateVectorToAngle({1, 0, 0}, {0, 0, 90}), {0, 1, 0}));
  // Digits are cut off, not rounded: rounding would give 2.79. The negative case shows that the
  // cut goes towards zero.
  EXPECT_FLOAT_EQ(Extensions::GetWithDecimalPlaces(2.789f, 2), 2.78f);
  EXPECT_FLOAT_EQ(Extensions::GetWithDecimalPlaces(-2.789f, 2), -2.78f);
  for (int i = 0; i < 100; ++i) {
    Vec3 p = Extensions::GetRandomPointBetweenPoints({0, 0, 0}, {4, 2, 0});
    // All axes must share one random fraction to stay on the line y = x / 2; separate draws would
    // scatter over the rectangle.
    EXPECT_NEAR(p.y, p.x / 2, 1e-5);
    EXPECT_GE(p.x, 0);
    EXPECT_LE(p.x, 4);
  }
}

// Each entry of `exceptions` sets every child once more, so the last entry decides.
TEST_F(ExtensionsFixture, ChildrenStateLetsTheLastExceptionDecide) {
  struct Case {
    const char* what;
    bool state;
    std::vector<int> exceptions;
    std::vector<bool> expected;  // children start active, inactive, active
  };
  const Case cases[] = {
      {"no exceptions change nothing", false, {}, {true, false, true}},
      {"hide all but child 1", false, {1}, {false, true, false}},
      {"show all but child 1", true, {1}, {true, false, true}},
      {"last entry wins", false, {0, 2}, {false, false, true}},
      {"entry outside the children", false, {7}, {false, false, false}},
  };
  h.Register("Children", [](eng::Engine& e) {
    auto& parent = e.CreateObject("Parent");
    // Child 1 starts hidden so that the case without exceptions can show that `state` is not
    // applied at all.
    for (int i = 0; i < 3; ++i) e.CreateObject("Child" + std::to_string(i), &parent).SetActive(i != 1);
  });
  for (const auto& c : cases) {
    h.Load("Children");
    auto& parent = h->Find("Parent")->transform();
    // With state false and {0, 2}, entry 0 shows child 0 and hides the others, then entry 2 shows
    // child 2 and hides child 0 again.
    Extensions::ChildrenState(parent, c.state, c.exceptions);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(parent.GetChild(i).object().activeSelf(), c.expected[static_cast<size_t>(i)]) << c.what << ", child " << i;
  }
}

// The array shuffle draws j below i - 1, so short arrays come out in one fixed order.
TEST_F(ExtensionsFixture, ArrayShuffleOfShortArraysIsItsOneReachableOrder) {
  const std::vector<std::pair<std::vector<int>, std::vector<int>>> cases = {
      {{}, {}}, {{1}, {1}}, {{1, 2}, {2, 1}}, {{1, 2, 3}, {2, 3, 1}}};
  for (auto [in, expected] : cases)
    for (int run = 0; run < 20; ++run) {
      std::vector<int> a = in;
      EXPECT_EQ(Extensions::Shuffle(a), expected) << in.size() << " elements";
    }
}

// Seeded from the engine's clock: with the clock pinned (a recorded or replayed run) the
// same moment gives the same order.
TEST_F(ExtensionsFixture, ArrayShuffleFollowsTheEnginesClock) {
  h->platform().clock.SetFixed(std::chrono::system_clock::time_point(std::chrono::seconds(1798034193)));
  // Ten elements make it very unlikely that two differently seeded shuffles would agree by chance.
  std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, b = a;
  EXPECT_EQ(Extensions::Shuffle(a), Extensions::Shuffle(b));
}
