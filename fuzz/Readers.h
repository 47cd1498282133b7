// The readers the fuzzers drive: each takes one input the way the game meets such a file (a file
// at a content path, loaded by its kind) on a fresh world, so an input behaves the same whenever
// it comes. The libFuzzer harnesses (fuzz/Harness.cpp) and the replay of kept cases
// (tests/fuzz/) go through this one table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Reader {
  const char* name;  // the harness is fuzz_<name>; its kept cases are in fuzz/regressions/<name>/
  void (*read)(const std::string& input);
};

const std::vector<Reader>& Readers();
// Null when there is no reader of that name.
const Reader* FindReader(std::string_view name);

}  // namespace fuzz
