#include <gtest/gtest.h>

#include "support/Harness.h"

using testing_support::Harness;

// Systems skip objects whose transform version did not change, so every change anywhere up
// the chain must give a reading never seen before.
TEST(TransformVersion, EveryChangeUpTheChainGivesANewReading) {
  Harness h;
  eng::Object *a = nullptr, *b = nullptr, *child = nullptr;
  h.Register("S", [&](eng::Engine& e) {
    a = &e.CreateObject("A");
    b = &e.CreateObject("B");
    child = &e.CreateObject("Child", a);
  });
  h.Load("S");
  std::set<uint64_t> seen{child->transform().version()};
  auto expectNew = [&](const char* what) {
    EXPECT_TRUE(seen.insert(child->transform().version()).second) << what;
  };
  a->transform().SetLocalPosition({1, 0, 0});
  expectNew("parent moved");
  b->transform().SetLocalPosition({2, 0, 0});
  b->transform().SetLocalPosition({3, 0, 0});
  child->transform().SetParent(&b->transform());
  expectNew("re-parented under an object with its own history");
  child->transform().SetParent(&a->transform());
  expectNew("moved back");
  child->transform().SetLocalScale({2, 2, 1});
  expectNew("own scale");
}
