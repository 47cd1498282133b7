// The inline callable: its target's copies and destructions balance through every copy, move and
// reset, calls reach the right copy, and every empty form reads and calls as empty.
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/InlineFunction.h"

namespace {

using Fn = engine::InlineFunction<int(int)>;

// A capture that counts how many of it are alive.
struct Counted {
  int* alive;
  int add;
  Counted(int* a, int n) : alive(a), add(n) { ++*alive; }
  Counted(const Counted& o) : alive(o.alive), add(o.add) { ++*alive; }
  ~Counted() { --*alive; }
  int operator()(int x) const { return x + add; }
};

TEST(InlineFunction, TargetsAreCopiedMovedAndDestroyedInBalance) {
  int alive = 0;
  {
    Fn a = Counted(&alive, 1);
    EXPECT_EQ(alive, 1);
    Fn b = a;  // a copy of its own
    EXPECT_EQ(alive, 2);
    Fn c = std::move(a);
    EXPECT_FALSE(a);
    EXPECT_EQ(alive, 2);
    EXPECT_EQ(c(1), 2);
    b = Fn(Counted(&alive, 10));  // the old target goes
    EXPECT_EQ(alive, 2);
    EXPECT_EQ(b(1), 11);
    c = b;
    EXPECT_EQ(c(1), 11);
    EXPECT_EQ(alive, 2);
    const Fn& same = c;
    c = same;  // assigning itself keeps it
    EXPECT_EQ(c(2), 12);
    b = nullptr;
    EXPECT_FALSE(b);
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
}

TEST(InlineFunction, EveryEmptyFormIsEmptyAndThrowsWhenCalled) {
  int (*none)(int) = nullptr;
  const Fn forms[] = {Fn(), Fn(nullptr), Fn(none), Fn(std::function<int(int)>())};
  for (const Fn& f : forms) {
    EXPECT_FALSE(f);
    EXPECT_THROW(f(0), std::bad_function_call);
  }
  EXPECT_EQ(Fn(std::function<int(int)>([](int x) { return x * 3; }))(2), 6);
  EXPECT_EQ(Fn(+[](int x) { return -x; })(2), -2);
}

}  // namespace
