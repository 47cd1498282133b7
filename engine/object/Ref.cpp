// The checked failure of a dereferenced empty or stale Ref.
#include "engine/object/Ref.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(__GNUC__)
#include <cxxabi.h>
#endif

namespace engine {
namespace {
std::string Readable(const std::type_info& type) {
#if defined(__GNUC__)
  int status = 0;
  char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  if (status == 0 && name) {
    std::string out = name;
    std::free(name);
    return out;
  }
#endif
  return type.name();
}
}  // namespace

void RefFault(const std::type_info& type, bool stale) {
  // Straight to stderr: a test's log sink may be the thing that is failing.
  const std::string what = "Ref<" + Readable(type) + "> " +
                           (stale ? "used after its target was destroyed" : "used without a target");
  std::fprintf(stderr, "fatal: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace engine
