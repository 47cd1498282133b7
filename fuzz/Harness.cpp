// A libFuzzer harness: the reader named when it is built (QUIBBO_FUZZ_READER) takes every input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::Reader* reader = [] {
    const fuzz::Reader* r = fuzz::FindReader(QUIBBO_FUZZ_READER);
    if (!r) {
      std::fprintf(stderr, "no reader \"%s\"\n", QUIBBO_FUZZ_READER);
      std::abort();
    }
    return r;
  }();
  reader->read(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
