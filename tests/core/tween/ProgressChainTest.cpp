// The `_onProgress` chain: order, and callbacks that add to or clear the chain during a round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tween/ProgressChain.h"

namespace {

TEST(ProgressChain, RoundsSurviveCallbacksChangingTheChain) {
  struct Row {
    const char* what;
    std::vector<std::string> firstRound, secondRound;
  };
  const Row rows[] = {
      {"plain", {"a", "b"}, {"a", "b"}},
      {"b adds c", {"a", "b"}, {"a", "b", "c"}},  // the c added in the second round waits again
      {"a clears", {"a"}, {}},
  };
  for (const Row& row : rows) {
    const std::string what = row.what;
    quibbo::ProgressChain chain;
    std::vector<std::string> log;
    chain.Add([&](float) {
      log.push_back("a");
      if (what == "a clears") chain.Clear();
    });
    chain.Add([&](float) {
      log.push_back("b");
      if (what == "b adds c") chain.Add([&](float) { log.push_back("c"); });
    });
    chain.Invoke(0.5f);
    EXPECT_EQ(log, row.firstRound) << what;
    log.clear();
    chain.Invoke(0.5f);
    EXPECT_EQ(log, row.secondRound) << what;
  }
}

}  // namespace
