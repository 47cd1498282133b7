// FileBytes: a whole file read into memory in one go (art and fonts are read whole before they
// are decoded).
#pragma once

#include <filesystem>
#include <vector>

namespace engine {

// The bytes of `file`; false (and `bytes` empty) when it cannot be opened or read to its end.
bool ReadFileBytes(const std::filesystem::path& file, std::vector<char>& bytes);

}  // namespace engine
