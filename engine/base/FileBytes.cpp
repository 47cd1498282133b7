// Reading a file whole: its size first, then one read.
#include "engine/base/FileBytes.h"

#include <fstream>

namespace engine {

bool ReadFileBytes(const std::filesystem::path& file, std::vector<char>& bytes) {
  bytes.clear();
  // A folder opens as a stream too, with a size that is no size.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  bytes.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(bytes.data(), size)) {
    bytes.clear();
    return false;
  }
  return true;
}

}  // namespace engine
