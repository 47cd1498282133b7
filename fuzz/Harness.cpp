// The libFuzzer harness of every reader: one program, run under the name fuzz_<reader> (a link
// to it per reader), feeds each input to the reader its name says.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/Readers.h"

namespace {
const fuzz::Reader* gReader = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const std::string self = *argc > 0 ? (*argv)[0] : "";
  const std::string name = self.substr(self.find_last_of('/') + 1);
  if (name.rfind("fuzz_", 0) == 0) gReader = fuzz::FindReader(name.substr(5));
  if (!gReader) {
    std::fprintf(stderr, "run as fuzz_<reader> (the links beside this program); \"%s\" names no reader\n", name.c_str());
    std::exit(2);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gReader->read(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
