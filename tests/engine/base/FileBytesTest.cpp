// Reading a file whole: every byte as it is, and a clear no for what is not a readable file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/FileBytes.h"
#include "support/TempFolder.h"

namespace {

TEST(FileBytes, ReadsEveryByteOrSaysNo) {
  test::TempFolder folder("file_bytes");
  const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff", 17);
  folder.Write("picture.bin", binary);
  folder.Write("empty.txt", "");
  std::filesystem::create_directories(folder.root / "a folder");

  std::vector<char> bytes{'x'};
  ASSERT_TRUE(engine::ReadFileBytes(folder.root / "picture.bin", bytes));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary);
  EXPECT_TRUE(engine::ReadFileBytes(folder.root / "empty.txt", bytes));
  EXPECT_TRUE(bytes.empty());
  bytes = {'x'};
  EXPECT_FALSE(engine::ReadFileBytes(folder.root / "missing.svg", bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(engine::ReadFileBytes(folder.root / "a folder", bytes));
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
