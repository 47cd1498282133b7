// The kept cases: every input a fuzzer once broke a reader with (fuzz/regressions/<reader>/),
// fed to that reader again. Each must now be read or refused without a fault — in the sanitizer
// build an ASan or UBSan report ends the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/Readers.h"

namespace {

namespace fs = std::filesystem;
const fs::path kKept = fs::path(QUIBBO_FUZZ_DIR) / "regressions";

}  // namespace

namespace fuzz {
void PrintTo(const Reader& r, std::ostream* out) { *out << r.name; }
}  // namespace fuzz

namespace {

class KeptCases : public ::testing::TestWithParam<fuzz::Reader> {};

TEST_P(KeptCases, AreReadWithoutAFault) {
  const fs::path dir = kKept / GetParam().name;
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no kept cases for " << GetParam().name;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::stringstream bytes;
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    SCOPED_TRACE(entry.path().string());
    GetParam().read(bytes.str());
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, KeptCases, ::testing::ValuesIn(fuzz::Readers()),
                         [](const ::testing::TestParamInfo<fuzz::Reader>& i) { return std::string(i.param.name); });

TEST(KeptCases, EveryFolderNamesAReader) {
  if (!fs::is_directory(kKept)) return;
  for (const auto& entry : fs::directory_iterator(kKept)) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(fuzz::FindReader(entry.path().filename().string())) << entry.path() << " is no reader's";
  }
}

}  // namespace
