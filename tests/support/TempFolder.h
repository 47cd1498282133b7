// TempFolder: a folder of its own under the system's temporary folder for one test, removed
// with it; Write() puts a text file in it (folders made as needed).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace test {

class TempFolder {
 public:
  explicit TempFolder(const std::string& what)
      : root(std::filesystem::temp_directory_path() / ("quibbo_" + what + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
  }
  ~TempFolder() { std::filesystem::remove_all(root); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  void Write(const std::filesystem::path& path, const std::string& bytes) const {
    std::filesystem::create_directories((root / path).parent_path());
    std::ofstream(root / path, std::ios::binary) << bytes;
  }

  std::filesystem::path root;
};

}  // namespace test
